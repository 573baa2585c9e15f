// Rewrites in place reported through inotify, with watches added away from the main
// thread.
#include "platform/fs/file_write_events.h"

#include "support/event_loop_stalls.h"
#include "support/hanging_mount.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

namespace {

QList<bool> answers(const QSignalSpy &spy)
{
    QList<bool> taken;
    for (const QList<QVariant> &call : spy)
        taken.append(call.at(0).toBool());
    return taken;
}

} // namespace

// Each watch answers once, in the order asked; a watched file rewritten in place is
// reported once it is closed.
TEST(FileWriteEvents, EachWatchAnswersInOrderAndARewriteInPlaceIsReported)
{
    TestDir dir;
    const FilePath list = dir.createFile("lista.xbel", "antes");
    FileWriteEvents events;
    QSignalSpy started(&events, &FileWriteEvents::started);
    QSignalSpy written(&events, &FileWriteEvents::written);
    events.watch(dir / "ausente.xbel");
    events.watch(list);
    EXPECT_TRUE(started.isEmpty()) << "the answers come from the event loop";
    ASSERT_TRUE(qb::test::waitUntil([&] { return started.size() == 2; }));
    EXPECT_EQ(answers(started), (QList<bool>{false, true}));

    QFile file(list.toString());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("depois");
    EXPECT_FALSE(written.wait(200)) << "not before it is closed";
    file.close();
    EXPECT_TRUE(written.wait(5000));
}

// Adding a watch looks the file up: on a mount that hangs it holds no event loop, and
// takes once the mount answers; the answer of a watch stopped meanwhile is dropped.
TEST(FileWriteEvents, AWatchOnAHungMountHoldsNoEventLoopAndTakesOnceItAnswers)
{
    TestDir dir;
    qb::test::HangingMount mount(dir.createDir("share"), {}, {"lista.xbel"});
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    const FilePath list = mount.path().child(QByteArrayLiteral("lista.xbel"));

    mount.hang();
    qb::test::EventLoopStalls stalls;
    FileWriteEvents events;
    FileWriteEvents stopped;
    QSignalSpy started(&events, &FileWriteEvents::started);
    QSignalSpy stoppedStarted(&stopped, &FileWriteEvents::started);
    events.watch(list);
    stopped.watch(list);
    // The second lookup of the same name waits in the kernel behind the first.
    ASSERT_TRUE(qb::test::waitUntil([&] { return mount.blockedCalls() > 0; }));
    stopped.stop();
    qb::test::letTimePass(300);
    EXPECT_LT(stalls.longestMs(), 100);
    EXPECT_TRUE(started.isEmpty());

    mount.release();
    ASSERT_TRUE(qb::test::waitUntil([&] { return !started.isEmpty(); }));
    EXPECT_EQ(answers(started), QList<bool>{true});
    ASSERT_TRUE(qb::test::waitUntil([&] { return mount.blockedCalls() == 0; }));
    qb::test::letTimePass(100);
    EXPECT_TRUE(stoppedStarted.isEmpty());
}
