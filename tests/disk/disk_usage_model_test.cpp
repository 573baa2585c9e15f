// The disk-usage model's states: opening folders, scanning, cancelling, snapshots.
#include "disk/disk_usage_model.h"

#include "disk_test_support.h"
#include "support/event_loop_stalls.h"
#include "support/hanging_mount.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace qb;
using qb::test::settleDiskUsage;
using qb::test::storedSnapshot;
using qb::test::TestDir;
using qb::test::waitForScanEnd;
using State = DiskUsageModel::State;

namespace {

// A model that has analysed `root` and stored the analysis.
std::unique_ptr<DiskUsageModel> analysed(const FilePath &root)
{
    auto model = std::make_unique<DiskUsageModel>(root);
    model->open(root, false);
    EXPECT_TRUE(waitForScanEnd(*model));
    EXPECT_EQ(model->state(), State::done);
    return model;
}

} // namespace

TEST(DiskUsageModel, TheFirstOpenScansThenKeepsWhatItShows)
{
    TestDir dir;
    const FilePath root = qb::test::makeAnalysedTree(dir, "tree");
    DiskUsageModel model(dir.path().child(QByteArrayLiteral("tree/../tree")));
    EXPECT_EQ(model.root(), root);
    EXPECT_EQ(model.state(), State::idle) << "creating the model scans nothing";
    EXPECT_FALSE(model.result());

    model.open(root, false);
    EXPECT_EQ(model.state(), State::scanning);
    // Opening the same folder while its first scan runs lets that scan go on.
    QSignalSpy progressResets(&model, &DiskUsageModel::progressChanged);
    model.open(root, false);
    EXPECT_EQ(model.state(), State::scanning);
    EXPECT_EQ(progressResets.count(), 0) << "no second scan started";
    ASSERT_TRUE(waitForScanEnd(model));
    EXPECT_EQ(model.state(), State::done);
    ASSERT_TRUE(model.result());
    EXPECT_EQ(model.current(), model.result()->root.get());
    EXPECT_GE(model.result()->root->size, 40960);
    EXPECT_EQ(model.result()->root->fileCount, 3);
    EXPECT_TRUE(model.scannedAt());
    EXPECT_EQ(model.progress().files, 3) << "the last report holds the totals";
    EXPECT_FALSE(storedSnapshot(root).isEmpty());

    // With a result on screen, opening the folder again scans nothing.
    const DiskNode *shown = model.result()->root.get();
    QSignalSpy states(&model, &DiskUsageModel::stateChanged);
    model.open(root, false);
    EXPECT_EQ(model.state(), State::done);
    EXPECT_EQ(states.count(), 0);
    EXPECT_EQ(model.result()->root.get(), shown);
}

TEST(DiskUsageModel, AStoredAnalysisIsShownAtOnce)
{
    TestDir dir;
    const FilePath first = qb::test::makeAnalysedTree(dir, "first");
    const FilePath second = qb::test::makeAnalysedTree(dir, "second");
    const qint64 firstSize = analysed(first)->result()->root->size;
    analysed(second);
    settleDiskUsage();

    // A new model reads the snapshot of its folder and scans nothing.
    DiskUsageModel model(first);
    EXPECT_EQ(model.state(), State::done);
    ASSERT_TRUE(model.result());
    EXPECT_EQ(model.result()->root->size, firstSize);
    EXPECT_EQ(model.current(), model.result()->root.get());
    ASSERT_TRUE(model.scannedAt());

    // Another folder with a snapshot, no rescan: shown, done, nothing scanned.
    model.open(second, false);
    EXPECT_EQ(model.state(), State::done);
    EXPECT_EQ(model.result()->root->url, second);
    // With a rescan, the snapshot stays on screen while the scan runs.
    model.open(first, true);
    EXPECT_EQ(model.state(), State::scanning);
    ASSERT_TRUE(model.result());
    EXPECT_EQ(model.result()->root->url, first);
    ASSERT_TRUE(waitForScanEnd(model));
    EXPECT_EQ(model.state(), State::done);
}

TEST(DiskUsageModel, AScanOfAFolderLeftBehindIsNeverShown)
{
    TestDir dir;
    const FilePath old = qb::test::makeWideTree(dir, "old", 8);
    const FilePath fresh = qb::test::makeAnalysedTree(dir, "fresh");

    DiskUsageModel model(old);
    QList<FilePath> shownRoots;
    QList<FilePath> reportedFolders;
    QObject::connect(&model, &DiskUsageModel::resultChanged, [&] {
        if (model.result())
            shownRoots << model.result()->root->url;
    });
    QObject::connect(&model, &DiskUsageModel::progressChanged, [&] {
        if (!model.progress().currentPath.isEmpty())
            reportedFolders << model.progress().currentPath;
    });
    model.open(old, false);
    model.open(fresh, false);
    ASSERT_TRUE(waitForScanEnd(model));
    EXPECT_EQ(shownRoots, QList<FilePath>{fresh});
    for (const FilePath &folder : std::as_const(reportedFolders))
        EXPECT_TRUE(folder.isSameOrInside(fresh)) << folder.toString().toStdString();
    EXPECT_EQ(model.progress().files, 3);
    EXPECT_TRUE(storedSnapshot(old).isEmpty()) << "a cancelled scan stores nothing";
}

TEST(DiskUsageModel, OnlyTheLatestScanIsApplied)
{
    TestDir dir;
    const FilePath root = qb::test::makeAnalysedTree(dir, "tree");
    DiskUsageModel model(root);
    QSignalSpy results(&model, &DiskUsageModel::resultChanged);
    model.startScan();
    model.startScan();
    ASSERT_TRUE(waitForScanEnd(model));
    EXPECT_EQ(results.count(), 1);
    EXPECT_EQ(model.state(), State::done);
}

TEST(DiskUsageModel, CancellingKeepsWhatWasShown)
{
    TestDir dir;
    const FilePath root = qb::test::makeAnalysedTree(dir, "tree");

    // A first scan cancelled: nothing to show.
    DiskUsageModel fresh(root);
    fresh.startScan();
    fresh.cancelScan();
    EXPECT_EQ(fresh.state(), State::cancelled);
    settleDiskUsage();
    EXPECT_EQ(fresh.state(), State::cancelled);
    EXPECT_FALSE(fresh.result());
    EXPECT_TRUE(storedSnapshot(root).isEmpty());

    // A rescan cancelled: the previous analysis stays, and so does its snapshot.
    const std::unique_ptr<DiskUsageModel> model = analysed(root);
    const DiskNode *shown = model->result()->root.get();
    const QByteArray snapshot = storedSnapshot(root);
    model->startScan();
    model->cancelScan();
    EXPECT_EQ(model->state(), State::done);
    settleDiskUsage();
    EXPECT_EQ(model->state(), State::done);
    EXPECT_EQ(model->result()->root.get(), shown);
    EXPECT_EQ(storedSnapshot(root), snapshot);
}

TEST(DiskUsageModel, AFolderThatCannotBeReadIsAnErrorAndReplacesNothing)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every folder";
    TestDir dir;
    const FilePath root = qb::test::makeAnalysedTree(dir, "tree");
    const std::unique_ptr<DiskUsageModel> model = analysed(root);
    const DiskNode *shown = model->result()->root.get();
    const QByteArray snapshot = storedSnapshot(root);
    ASSERT_FALSE(snapshot.isEmpty());

    ::chmod(root.c_str(), 0);
    model->startScan();
    ASSERT_TRUE(waitForScanEnd(*model));
    ::chmod(root.c_str(), 0755);
    EXPECT_EQ(model->state(), State::done);
    EXPECT_EQ(model->result()->root.get(), shown) << "the previous result stays";
    EXPECT_TRUE(model->scanError().contains(QStringLiteral("tree"))) << model->scanError().toStdString();
    EXPECT_EQ(storedSnapshot(root), snapshot) << "no empty analysis replaces the stored one";

    // A rescan that works clears the error.
    model->startScan();
    EXPECT_TRUE(model->scanError().isEmpty());
    ASSERT_TRUE(waitForScanEnd(*model));

    // A first scan of an unreadable folder: nothing to show, nothing stored.
    const FilePath locked = dir.createDir("locked", 0);
    DiskUsageModel first(locked);
    first.open(locked, false);
    ASSERT_TRUE(waitForScanEnd(first));
    ::chmod(locked.c_str(), 0755);
    EXPECT_EQ(first.state(), State::cancelled);
    EXPECT_FALSE(first.result());
    EXPECT_FALSE(first.scanError().isEmpty());
    EXPECT_TRUE(storedSnapshot(locked).isEmpty());
}

// "/x/a/b" and "/x/a_b" share a snapshot file; each must not be shown the other's.
TEST(DiskUsageModel, ASnapshotOfAnotherFolderIsNotShown)
{
    TestDir dir;
    dir.createDir("a");
    const FilePath nested = qb::test::makeAnalysedTree(dir, "a/b");
    const FilePath joined = dir.createDir("a_b");
    ASSERT_EQ(snapshotPath(nested), snapshotPath(joined));
    analysed(nested);
    ASSERT_FALSE(storedSnapshot(nested).isEmpty());

    DiskUsageModel model(joined);
    EXPECT_FALSE(model.result());
    EXPECT_EQ(model.state(), State::idle);
}

// The volumes' capacities are asked on a worker: a volume that hangs holds no event
// loop, is left out of the answer while it hangs, and shows in the next one after it
// answers, as an answering volume would.
TEST(DiskUsageModel, AHungVolumeHoldsNoEventLoopAndShowsOnceItAnswers)
{
    TestDir dir;
    qb::test::HangingMount mount(dir.createDir("mount"));
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    const FilePath root = dir.createDir("analysed");
    const std::vector<MountedVolume> mounted{
        {FilePath(QByteArrayLiteral("/")), QStringLiteral("Sistema"), false, false},
        {mount.path(), QStringLiteral("Pendurado"), true, false}};
    const auto names = [](const QList<VolumeInfo> &volumes) {
        QStringList listed;
        for (const VolumeInfo &volume : volumes)
            listed.append(volume.name);
        return listed;
    };

    mount.hang();
    qb::test::EventLoopStalls stalls;
    DiskUsageModel model(root, nullptr, [&] { return mounted; });
    QSignalSpy changed(&model, &DiskUsageModel::volumesChanged);
    EXPECT_TRUE(model.volumes().isEmpty()) << "nothing was waited for";
    ASSERT_TRUE(changed.wait(10000));
    EXPECT_LT(stalls.longestMs(), 100);
    EXPECT_TRUE(names(model.volumes()).contains(QStringLiteral("Sistema")));
    EXPECT_FALSE(names(model.volumes()).contains(QStringLiteral("Pendurado")));

    mount.release();
    // The hung question's answer arrives some time after the release; each open asks again.
    ASSERT_TRUE(qb::test::waitUntil(
        [&] {
            model.open(root, false);
            return changed.wait(2000) && names(model.volumes()).contains(QStringLiteral("Pendurado"));
        },
        20000));
    const VolumeInfo hung = *std::find_if(model.volumes().begin(), model.volumes().end(),
        [](const VolumeInfo &volume) { return volume.name == QStringLiteral("Pendurado"); });
    EXPECT_EQ(hung.url, mount.path());
    EXPECT_EQ(hung.total, 1000 * 4096);
    EXPECT_FALSE(hung.isInternal);
    model.cancelScan();
    EXPECT_TRUE(waitForScanEnd(model));
}
