// Transfers out of a folder that stops answering, as a sleeping share does: the job
// and its card come at once, the event loop keeps turning while the sources are looked
// at, a cancel holds once the hung call returns, and quitting does not wait.
#include "operations/file_job.h"
#include "operations/file_operations.h"
#include "operations/operations_helpers.h"
#include "platform/fs/directory_listing.h"
#include "platform/fs/file_status.h"
#include "support/event_loop_stalls.h"
#include "support/hanging_mount.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::operations;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

constexpr qint64 stallLimitMs = 100;

std::vector<QByteArray> namesIn(const FilePath &folder)
{
    std::vector<QByteArray> names;
    for (const auto &entry : listDirectory(folder).entries)
        names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    return names;
}

// A FUSE folder "from" holding "file", whose calls hang when asked, and two empty local
// folders to paste into.
class TransferFromAHungFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!mount.isMounted())
            GTEST_SKIP() << mount.reason().toStdString();
    }

    // Starts a copy of the hung file into `folder` and checks that it came back at once
    // with its job, still preparing.
    FileJob *startHungCopy(const FilePath &folder, std::optional<TransferResult> &result)
    {
        const qsizetype before = operations().jobs().size();
        QElapsedTimer call;
        call.start();
        operations().transfer({source}, folder, false, QUuid::createUuid(), nullptr,
            [&result](const TransferResult &done) { result = done; });
        EXPECT_LT(call.elapsed(), stallLimitMs) << "the paste waited for the hung folder";
        EXPECT_EQ(operations().jobs().size(), before + 1) << "no job at once";
        FileJob *job = operations().jobs().isEmpty() ? nullptr : operations().jobs().last();
        if (job) {
            EXPECT_TRUE(job->isPreparing());
            EXPECT_EQ(job->statusText(), QStringLiteral("Calculando…"));
        }
        return job;
    }

    TestDir dir;
    qb::test::HangingMount mount{dir.createDir("mount"), {"from"}, {"from/file"}};
    const FilePath source = mount.path().child(QByteArray("from")).child(QByteArray("file"));
    const FilePath to = dir.createDir("to");
    const FilePath unhungTo = dir.createDir("unhung-to");
};

} // namespace

TEST_F(TransferFromAHungFolder, TheCardComesAtOnceAndItsCancelHoldsOnceTheCallReturns)
{
    mount.hang();
    const qsizetype undoEntries = operations().undoStack().size();
    qb::test::EventLoopStalls stalls;
    std::optional<TransferResult> result;
    QPointer<FileJob> job = startHungCopy(to, result);
    ASSERT_TRUE(job);
    // The card shows after its usual delay, while the sources are still being looked at.
    ASSERT_TRUE(waitUntil([&] { return job && job->isVisible(); }));
    EXPECT_GE(mount.blockedCalls(), 1) << "the sizing really reached the hung folder";
    EXPECT_TRUE(job->isPreparing());
    EXPECT_LT(stalls.longestMs(), stallLimitMs);

    job->cancel();
    mount.release();
    QElapsedTimer sinceRelease;
    sinceRelease.start();
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    // Loose against the promise of a tenth of a second: sanitizers and shared cores.
    EXPECT_LT(sinceRelease.elapsed(), 1000);
    EXPECT_TRUE(result->destinations.isEmpty());
    EXPECT_EQ(result->errors, QStringList{QStringLiteral("Operação cancelada.")});
    ASSERT_TRUE(qb::test::waitForFileOperations());
    EXPECT_TRUE(operations().jobs().isEmpty());
    EXPECT_TRUE(namesIn(to).empty()) << "a cancelled paste copied once the folder answered";
    EXPECT_EQ(operations().undoStack().size(), undoEntries);
}

TEST_F(TransferFromAHungFolder, OnceReleasedItEndsAsAPasteOfAnAnsweringFolder)
{
    mount.hang();
    qb::test::EventLoopStalls stalls;
    std::optional<TransferResult> result;
    QPointer<FileJob> job = startHungCopy(to, result);
    ASSERT_TRUE(job);
    ASSERT_TRUE(waitUntil([&] { return mount.blockedCalls() >= 1; }));
    EXPECT_FALSE(result.has_value());
    EXPECT_LT(stalls.longestMs(), stallLimitMs);
    mount.release();
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(qb::test::waitForFileOperations());

    // The same paste from the folder answering at once.
    const TransferResult unhung = qb::test::runTransfer({source}, unhungTo, false);
    EXPECT_EQ(result->errors, unhung.errors);
    ASSERT_EQ(result->destinations.size(), unhung.destinations.size());
    EXPECT_EQ(namesIn(to), namesIn(unhungTo));
    EXPECT_FALSE(namesIn(to).empty());
}

// The child's half of the quit test below: a paste out of the hung folder, then the
// application's end once the parent says so.
TEST(QuitWhileASizingHangs, ChildSide)
{
    const QByteArray source = qgetenv("QB_HUNG_SOURCE");
    if (source.isEmpty())
        GTEST_SKIP() << "only run as the child of QuitWhileASizingHangs.ExitsAtOnceAndTouchesNothingLater";
    const FilePath quitNow(qgetenv("QB_QUIT_NOW"));
    operations().transfer({FilePath(source)}, FilePath(qgetenv("QB_HUNG_DESTINATION")), false, QUuid::createUuid(),
        nullptr, [](const TransferResult &) { ADD_FAILURE() << "the paste ended while its folder hung"; });
    ASSERT_EQ(operations().jobs().size(), 1);
    ASSERT_TRUE(waitUntil([&] { return pathExists(quitNow); }, 60000));
    // Returning ends the test program as quitting ends the application: the
    // application object goes, and the service of transfers with it.
}

TEST(QuitWhileASizingHangs, ExitsAtOnceAndTouchesNothingLater)
{
    TestDir dir;
    qb::test::HangingMount mount(dir.createDir("mount"), {"from"}, {"from/file"});
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    const FilePath to = dir.createDir("to");
    const FilePath quitNow = dir / "quit-now";
    const FilePath source = mount.path().child(QByteArray("from")).child(QByteArray("file"));
    mount.hang();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QB_HUNG_SOURCE"), source.toString());
    environment.insert(QStringLiteral("QB_HUNG_DESTINATION"), to.toString());
    environment.insert(QStringLiteral("QB_QUIT_NOW"), quitNow.toString());
    // The leak check stops every thread at exit, which one blocked in a hung call never
    // allows: the child would never end, for the check's sake alone.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
        environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(
        QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=QuitWhileASizingHangs.ChildSide")});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(waitUntil([&] { return mount.blockedCalls() >= 1; }, 60000)) << "the child's paste never hung";

    dir.createFile("quit-now", "");
    QElapsedTimer quitting;
    quitting.start();
    ASSERT_TRUE(child.waitForFinished(10000));
    // The call stays hung until the mount is released below, so any bound well short of
    // the wait above tells "quit at once" from "waited"; a loaded machine needs the room
    // to start and stop a sanitized process.
    EXPECT_LT(quitting.elapsed(), 5000) << "quitting waited for the hung call";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);

    mount.release();
    ASSERT_TRUE(waitUntil([&] { return mount.blockedCalls() == 0; }));
    EXPECT_TRUE(namesIn(to).empty());
}
