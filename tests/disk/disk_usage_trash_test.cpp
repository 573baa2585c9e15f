// Moving items to the trash from the analyser: the analysis follows, undo and the
// files-changed notice work, and what must never go to the trash does not.
#include "disk/disk_usage_model.h"

#include "disk_test_support.h"
#include "operations/file_operations.h"
#include "platform/desktop/user_folders.h"
#include "platform/fs/file_status.h"
#include "platform/fs/files_changed.h"
#include "platform/fs/mount_points.h"
#include "platform/trash/trash_location.h"
#include "support/event_loop_stalls.h"
#include "support/hanging_mount.h"
#include "support/mount_namespace.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <iostream>

using namespace qb;
using qb::test::TestDir;

namespace {

std::unique_ptr<DiskUsageModel> analysed(const FilePath &root)
{
    auto model = std::make_unique<DiskUsageModel>(root);
    model->open(root, false);
    EXPECT_TRUE(qb::test::waitForScanEnd(*model));
    EXPECT_TRUE(model->result());
    return model;
}

// Moves one item to the trash through the model, and waits until it answered.
std::optional<QString> trashed(DiskUsageModel &model, const FilePath &item)
{
    std::optional<QList<DiskUsageModel::TrashOutcome>> outcomes;
    model.moveToTrash({item}, [&](QList<DiskUsageModel::TrashOutcome> answer) { outcomes = std::move(answer); });
    EXPECT_TRUE(qb::test::waitUntil([&] { return outcomes.has_value(); }, 10000));
    if (!outcomes || outcomes->size() != 1)
        return QStringLiteral("no single answer");
    EXPECT_EQ(outcomes->front().item, item.standardized());
    return outcomes->front().failure;
}

qint64 category(const DiskUsageModel &model, DiskCategory category)
{
    const auto found = model.result()->categories.find(category);
    return found == model.result()->categories.end() ? 0 : found->second;
}

} // namespace

TEST(DiskUsageTrash, TrashingAFolderTakesItOutOfTheAnalysis)
{
    TestDir dir;
    const FilePath root = dir.createDir("tree");
    const FilePath project = dir.createDir("tree/project");
    dir.createDir("tree/project/src");
    dir.createFile("tree/project/src/main.c", QByteArray(40000, 'c'));
    dir.createFile("tree/project/notes.txt", QByteArray(30000, 'n'));
    dir.createFile("tree/keep.txt", QByteArray(20000, 'k'));
    const std::unique_ptr<DiskUsageModel> model = analysed(root);
    const qint64 before = model->result()->root->size;
    const qint64 projectSize = DiskUsageModel::findNode(project, model->result()->root.get())->size;
    const auto categoriesBefore = model->result()->categories;
    // The breakdown shows a folder inside the one that goes.
    model->setCurrent(DiskUsageModel::findNode(dir / "tree/project/src", model->result()->root.get()));
    ASSERT_TRUE(model->current());
    QSignalSpy changed(&FilesChanged::instance(), &FilesChanged::filesChanged);

    EXPECT_EQ(trashed(*model, project), std::nullopt);
    EXPECT_FALSE(pathExists(project));
    EXPECT_EQ(model->result()->root->size, before - projectSize);
    EXPECT_EQ(model->result()->root->fileCount, 1);
    EXPECT_EQ(DiskUsageModel::findNode(project, model->result()->root.get()), nullptr);
    EXPECT_EQ(model->current(), model->result()->root.get()) << "the view moves up to the trashed folder's parent";
    for (const LargeFile &file : model->result()->largestFiles)
        EXPECT_FALSE(file.url.isSameOrInside(project));
    EXPECT_EQ(model->result()->largestFiles.size(), 1);
    EXPECT_EQ(model->result()->categories, categoriesBefore) << "a folder changes no category total";
    EXPECT_EQ(model->revision(), 1);

    const UndoAction undo = FileOperations::shared().undoStack().last();
    EXPECT_EQ(undo.title, QStringLiteral("Excluir"));
    ASSERT_EQ(undo.steps.size(), 1);
    EXPECT_EQ(undo.steps.first().from, project);
    EXPECT_EQ(undo.steps.first().to.parent(), homeTrashFilesFolder());
    EXPECT_TRUE(pathExists(undo.steps.first().to));
    EXPECT_TRUE(!changed.isEmpty() || changed.wait(5000));

    // The stored analysis follows.
    qb::test::settleDiskUsage();
    DiskUsageModel reread(root);
    ASSERT_TRUE(reread.result());
    EXPECT_EQ(reread.result()->root->size, before - projectSize);
}

// The totals follow the file's own extension, as the trash sees it, even below a
// folder that gave it another category.
TEST(DiskUsageTrash, TrashingAFileTakesItsSizeOffTheCategoryOfItsExtension)
{
    TestDir dir;
    const FilePath root = dir.createDir("tree");
    dir.createDir("tree/node_modules");
    const FilePath notes = dir.createFile("tree/node_modules/notes.txt", QByteArray(12000, 'n'));
    dir.createFile("tree/other.bin", QByteArray(5000, 'b'));
    const std::unique_ptr<DiskUsageModel> model = analysed(root);
    const qint64 developer = category(*model, DiskCategory::developer);
    const qint64 size = DiskUsageModel::findNode(notes, model->result()->root.get())->size;
    ASSERT_FALSE(model->result()->categories.contains(DiskCategory::documents));

    EXPECT_EQ(trashed(*model, notes), std::nullopt);
    EXPECT_EQ(model->result()->categories.at(DiskCategory::documents), -size);
    EXPECT_EQ(category(*model, DiskCategory::developer), developer);
    EXPECT_FALSE(DiskUsageModel::findNode(notes, model->result()->root.get()));
}

TEST(DiskUsageTrash, AnItemTheAnalysisDoesNotHoldStillCounts)
{
    TestDir dir;
    const FilePath root = qb::test::makeAnalysedTree(dir, "tree");
    const std::unique_ptr<DiskUsageModel> model = analysed(root);
    const qint64 size = model->result()->root->size;
    const qsizetype undoEntries = FileOperations::shared().undoStack().size();
    const FilePath late = dir.createFile("tree/created after the scan", "x");

    EXPECT_EQ(trashed(*model, late), std::nullopt);
    EXPECT_FALSE(pathExists(late));
    EXPECT_EQ(model->result()->root->size, size);
    EXPECT_EQ(model->revision(), 1);
    EXPECT_EQ(FileOperations::shared().undoStack().size(), undoEntries + 1);

    // A move that fails changes nothing and says why.
    const std::optional<QString> failure = trashed(*model, dir / "tree/missing");
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->isEmpty());
    EXPECT_EQ(model->revision(), 1);
    EXPECT_EQ(FileOperations::shared().undoStack().size(), undoEntries + 1);
}

TEST(DiskUsageTrash, WhatHoldsTheSystemTheHomeOrTheAnalysisNeverGoes)
{
    TestDir dir;
    const FilePath root = qb::test::makeAnalysedTree(dir, "tree");
    const std::unique_ptr<DiskUsageModel> model = analysed(root);
    std::optional<FilePath> mountPoint;
    for (const MountPoint &mount : mountPoints()) {
        if (mount.path.isRoot())
            continue;
        // Another user's FUSE mount cannot be looked at by anyone else, so whether it
        // stays cannot be told: such a mount point is left out.
        if (!pathExists(mount.path)) {
            std::cout << "left out " << mount.path.toString().toStdString() << ": this user cannot stat it\n";
            continue;
        }
        mountPoint = mount.path.standardized();
    }

    QList<FilePath> refused{FilePath(QByteArrayLiteral("/")), homeFolder(), homeFolder().parent(), root, root.parent(),
        dir.path().child(QByteArrayLiteral("tree/../tree"))};
    if (mountPoint)
        refused << *mountPoint;
    for (const FilePath &item : std::as_const(refused)) {
        const std::optional<QString> message = trashed(*model, item);
        ASSERT_TRUE(message) << item.toString().toStdString();
        EXPECT_FALSE(message->isEmpty());
        EXPECT_TRUE(pathExists(item)) << item.toString().toStdString();
    }
    EXPECT_EQ(model->revision(), 0);
    EXPECT_TRUE(TestDir::namesIn(homeTrashFilesFolder()).isEmpty());
}

// A bind mount of the same file system has no device of its own: the folder holding it
// is refused all the same, with the mount named, and what it shows stays.
TEST(DiskUsageTrash, AFolderHoldingABindMountNeverGoes)
{
    if (qb::test::rerunInsideMountNamespace())
        return;
    TestDir dir;
    const qb::test::MountSource source(dir);
    const FilePath root = qb::test::makeAnalysedTree(dir, "tree");
    const FilePath box = dir.createDir("tree/box");
    const FilePath mountPoint = dir / "tree/box/mounted";
    const auto mount = source.mountAt(mountPoint);
    const std::unique_ptr<DiskUsageModel> model = analysed(root);

    EXPECT_EQ(trashed(*model, box),
        QStringLiteral("Não foi possível mover “box” para a Lixeira: há um ponto de montagem em “%1”")
            .arg(mountPoint.toString()));
    EXPECT_TRUE(source.isWhole());
    EXPECT_EQ(model->revision(), 0);
    EXPECT_TRUE(TestDir::namesIn(homeTrashFilesFolder()).isEmpty());
}

// The move runs on a worker: an item on a mount that hangs holds no event loop and
// changes nothing while it hangs; once the mount answers, the outcome is what the same
// move gives on an answering mount (this one keeps no trash), and the analysis stays.
TEST(DiskUsageTrash, AnItemOnAHungMountHoldsNoEventLoopAndAnswersOnceTheMountDoes)
{
    TestDir dir;
    TestDir mounts;
    qb::test::HangingMount mount(mounts.createDir("share"), {}, {"notas.txt", "lista.csv"});
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    const FilePath root = qb::test::makeAnalysedTree(dir, "tree");
    const std::unique_ptr<DiskUsageModel> model = analysed(root);
    const qint64 size = model->result()->root->size;
    const qsizetype undoEntries = FileOperations::shared().undoStack().size();
    const std::optional<QString> answered = trashed(*model, mount.path().child(QByteArrayLiteral("lista.csv")));
    ASSERT_TRUE(answered);

    mount.hang();
    qb::test::EventLoopStalls stalls;
    std::optional<QList<DiskUsageModel::TrashOutcome>> outcomes;
    const FilePath hung = mount.path().child(QByteArrayLiteral("notas.txt"));
    model->moveToTrash({hung}, [&](QList<DiskUsageModel::TrashOutcome> answer) { outcomes = std::move(answer); });
    ASSERT_TRUE(qb::test::waitUntil([&] { return mount.blockedCalls() > 0; }));
    qb::test::letTimePass(300);
    EXPECT_LT(stalls.longestMs(), 100);
    EXPECT_FALSE(outcomes) << "the move still waits for the mount";

    mount.release();
    ASSERT_TRUE(qb::test::waitUntil([&] { return outcomes.has_value(); }, 10000));
    ASSERT_EQ(outcomes->size(), 1);
    EXPECT_EQ(outcomes->front().item, hung);
    ASSERT_TRUE(outcomes->front().failure);
    EXPECT_EQ(*outcomes->front().failure,
        QString(*answered).replace(QStringLiteral("lista.csv"), QStringLiteral("notas.txt")));
    EXPECT_EQ(model->revision(), 0);
    EXPECT_EQ(model->result()->root->size, size);
    EXPECT_EQ(FileOperations::shared().undoStack().size(), undoEntries);
}

// Several items go one after the other: what lies inside an item that went is skipped
// and not reported, a failure never stops the rest, and each item that went is one
// undo entry and one revision.
TEST(DiskUsageTrash, ItemsGoInTheirOrderAndWhatLiesInsideOneThatWentIsSkipped)
{
    TestDir dir;
    const FilePath root = dir.createDir("tree");
    const FilePath project = dir.createDir("tree/project");
    const FilePath inner = dir.createFile("tree/project/main.c", QByteArray(4000, 'c'));
    const FilePath other = dir.createFile("tree/other.bin", QByteArray(3000, 'o'));
    const std::unique_ptr<DiskUsageModel> model = analysed(root);
    const qsizetype undoEntries = FileOperations::shared().undoStack().size();

    std::optional<QList<DiskUsageModel::TrashOutcome>> outcomes;
    model->moveToTrash({project, inner, dir / "tree/missing", other},
        [&](QList<DiskUsageModel::TrashOutcome> answer) { outcomes = std::move(answer); });
    ASSERT_TRUE(qb::test::waitUntil([&] { return outcomes.has_value(); }, 10000));
    ASSERT_EQ(outcomes->size(), 3);
    EXPECT_EQ((*outcomes)[0], (DiskUsageModel::TrashOutcome{project, std::nullopt}));
    EXPECT_EQ((*outcomes)[1].item, dir / "tree/missing");
    EXPECT_TRUE((*outcomes)[1].failure);
    EXPECT_EQ((*outcomes)[2], (DiskUsageModel::TrashOutcome{other, std::nullopt}));
    EXPECT_FALSE(pathExists(project));
    EXPECT_FALSE(pathExists(other));
    EXPECT_EQ(model->revision(), 2);
    EXPECT_EQ(model->result()->root->size, 0);
    EXPECT_EQ(FileOperations::shared().undoStack().size(), undoEntries + 2);
}
