#include "platform/fs/directory_events.h"

#include "support/hanging_mount.h"
#include "support/event_loop_stalls.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "support/watch_wait.h"

#include <QLoggingCategory>
#include <QSignalSpy>

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitForWatch;

static int openDescriptorCount()
{
    int count = 0;
    if (DIR *dir = ::opendir("/proc/self/fd")) {
        while (::readdir(dir))
            ++count;
        ::closedir(dir);
    }
    return count;
}

TEST(DirectoryEvents, ReportsEntriesOfTheFolderOnly)
{
    TestDir dir;
    const FilePath sub = dir.createDir("sub");
    DirectoryEvents events;
    events.watch(dir.path());
    ASSERT_TRUE(waitForWatch(events));
    QSignalSpy spy(&events, &DirectoryEvents::changed);

    dir.createFile("sub/inner");
    // The kernel queued any event of the change before createFile returned.
    qb::test::processReadyEvents();
    EXPECT_EQ(spy.count(), 0);

    dir.createFile("new");
    EXPECT_TRUE(spy.wait(2000));
}

TEST(DirectoryEvents, EachWatchReleasesTheDescriptorOfTheOneBefore)
{
    TestDir dir;
    const FilePath a = dir.createDir("a");
    const FilePath b = dir.createDir("b");
    DirectoryEvents events;
    const int before = openDescriptorCount();
    events.watch(a);
    ASSERT_TRUE(waitForWatch(events));
    const int watchingOne = openDescriptorCount();
    events.watch(b);
    ASSERT_TRUE(waitForWatch(events));
    EXPECT_EQ(openDescriptorCount(), watchingOne);
    events.watch(dir / "missing");
    EXPECT_FALSE(waitForWatch(events));
    EXPECT_FALSE(events.isWatching());
    EXPECT_EQ(openDescriptorCount(), before);
}

// A folder that leaves its path, deleted or moved away, ends the watch: a watch that
// followed the moved node would stay blind to whatever takes the path next.
TEST(DirectoryEvents, AFolderThatLeavesItsPathEndsTheWatchAfterOneLastSignal)
{
    const struct {
        const char *how;
        std::function<void(const TestDir &, const FilePath &)> leave;
    } cases[] = {
        {"deleted", [](const TestDir &, const FilePath &folder) { ASSERT_EQ(::rmdir(folder.c_str()), 0); }},
        {"moved away",
            [](const TestDir &dir, const FilePath &folder) {
                ASSERT_EQ(::rename(folder.c_str(), (dir / "moved").c_str()), 0);
            }},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.how);
        TestDir dir;
        const FilePath folder = dir.createDir("doomed");
        DirectoryEvents events;
        events.watch(folder);
        ASSERT_TRUE(waitForWatch(events));
        QSignalSpy spy(&events, &DirectoryEvents::changed);
        row.leave(dir, folder);
        ASSERT_TRUE(qb::test::waitUntil([&] { return !events.isWatching(); }));
        EXPECT_GE(spy.count(), 1);

        // The same path, made again, can be watched again.
        dir.createDir("doomed");
        events.watch(folder);
        ASSERT_TRUE(waitForWatch(events));
        spy.clear();
        dir.createFile("doomed/x");
        EXPECT_TRUE(spy.wait(2000));
    }
}

namespace {

QStringList recorded; // "category: message" of every message while the recorder is on

void record(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    recorded.append(QString::fromLatin1(context.category) + QStringLiteral(": ") + message);
}

} // namespace

// A watch that fails is not the user's business, but must be findable: recorded in the
// platform's category, which stays silent unless turned on.
TEST(DirectoryEvents, AWatchThatFailsIsRecordedOnlyWhenAskedFor)
{
    TestDir dir;
    const FilePath missing = dir / "missing";
    const FilePath file = dir.createFile("file");
    const struct {
        const char *rules;
        bool heard;
    } cases[] = {
        {"", false},
        {"quillbrook.platform.warning=true", true},
        {"quillbrook.*.warning=true", true},
        {"quillbrook.thumbnails.warning=true", false},
    };
    const QtMessageHandler previous = qInstallMessageHandler(record);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rules);
        QLoggingCategory::setFilterRules(QString::fromLatin1(c.rules));
        recorded.clear();
        for (const FilePath &folder : {missing, file}) {
            DirectoryEvents events;
            events.watch(folder);
            EXPECT_FALSE(waitForWatch(events));
        }
        if (c.heard) {
            const auto line = [](const FilePath &path, int error) {
                return QStringLiteral("quillbrook.platform: cannot watch %1: %2")
                    .arg(path.toString(), QString::fromLocal8Bit(std::strerror(error)));
            };
            EXPECT_EQ(recorded, QStringList({line(missing, ENOENT), line(file, ENOTDIR)}));
        } else {
            EXPECT_TRUE(recorded.isEmpty()) << recorded.join(u'\n').toStdString();
        }
    }
    QLoggingCategory::setFilterRules({});
    qInstallMessageHandler(previous);
}

// Watching again before the first watch took: only the last one asked for counts, and
// the folder left is not followed.
TEST(DirectoryEvents, AWatchReplacedBeforeItTookIsDropped)
{
    TestDir dir;
    const FilePath left = dir.createDir("left");
    const FilePath shown = dir.createDir("shown");
    DirectoryEvents events;
    QSignalSpy started(&events, &DirectoryEvents::started);
    QSignalSpy changed(&events, &DirectoryEvents::changed);
    events.watch(left);
    events.watch(shown);
    ASSERT_TRUE(waitForWatch(events));
    ASSERT_TRUE(qb::test::waitForPostedCall());
    ASSERT_EQ(started.count(), 1);
    EXPECT_TRUE(started.front().front().toBool());

    dir.createFile("left/ignored");
    dir.createFile("shown/seen");
    ASSERT_TRUE(changed.wait(2000));
    qb::test::processReadyEvents();
    EXPECT_EQ(changed.count(), 1);

    // Stopped while being added: no answer comes, and nothing is watched.
    events.watch(left);
    events.stop();
    started.clear();
    ASSERT_TRUE(qb::test::waitForPostedCall());
    qb::test::letTimePass(50);
    EXPECT_EQ(started.count(), 0);
    EXPECT_FALSE(events.isWatching());
}

// Adding a watch looks the folder up, which waits as long as its mount does not answer:
// the event loop goes on meanwhile, and once the mount answers the watch works as one
// added at once would.
TEST(DirectoryEvents, AWatchOnAHungMountHoldsNoEventLoopAndTakesOnceItAnswers)
{
    TestDir dir;
    qb::test::HangingMount mount(dir.createDir("share"), {"Fotos"});
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    const FilePath folder = mount.path().child(QByteArrayLiteral("Fotos"));

    mount.hang();
    qb::test::EventLoopStalls stalls;
    DirectoryEvents events;
    events.watch(folder);
    EXPECT_TRUE(events.isWatching());
    ASSERT_TRUE(qb::test::waitUntil([&] { return mount.blockedCalls() > 0; }));
    qb::test::letTimePass(300);
    EXPECT_TRUE(events.isStarting());
    EXPECT_LT(stalls.longestMs(), 100);

    mount.release();
    EXPECT_TRUE(waitForWatch(events));
}
