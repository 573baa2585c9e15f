/*
 * Moves a folder from a temporary directory to a second file system, where a move has to be a copy
 * followed by the removal of the original. Three endings are covered: both steps succeed, the
 * removal fails, the copy fails. Each test takes a snapshot of the tree before the move and
 * compares it with what stands at the old or the new place afterwards. The target is the fixture's
 * own file system, and the first two tests also read the newest entry of the shared undo stack.
 */
#include "operations/file_operations.h"
#include "operations_helpers.h"
#include "platform/fs/file_status.h"
#include "support/other_file_system.h"
#include "support/test_dir.h"
#include "support/tree_snapshot.h"

#include <QSignalSpy>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::runTransfer;
using qb::test::TestDir;

class TransferAcrossFileSystems : public qb::test::OtherFileSystemTest { };

TEST_F(TransferAcrossFileSystems, AMoveCopiesThenRemovesTheOriginalAndUndoesAsAJob)
{
    TestDir dir;
    const FilePath folder = dir.createDir("folder");
    dir.createFile("folder/a", "a");
    dir.createDir("folder/sub");
    // The relative target leads from folder/sub to the tree's own a, at the old place and at the
    // new one alike.
    dir.createSymlink("../a", "folder/sub/link");
    const auto before = qb::test::treeSnapshot(folder);

    QSignalSpy jobs(&FileOperations::shared(), &FileOperations::jobsChanged);
    const TransferResult result = runTransfer({folder}, other.path(), true);
    EXPECT_EQ(result.destinations, QList<FilePath>{other / "folder"});
    EXPECT_TRUE(result.errors.isEmpty()) << qPrintable(result.errors.join('\n'));
    EXPECT_FALSE(pathExists(folder));
    EXPECT_EQ(qb::test::treeSnapshot(other / "folder"), before);
    EXPECT_EQ(jobs.count(), 2) << "one job, added and removed";
    EXPECT_EQ(
        FileOperations::shared().undoStack().last().steps, QList<UndoStep>{UndoStep::moved(folder, other / "folder")});

    // Cleared so that the count below covers the undo alone: two jobs, each added and removed,
    // make 4.
    jobs.clear();
    const UndoOutcome undone = qb::test::runUndo();
    EXPECT_TRUE(undone.errors.isEmpty()) << qPrintable(undone.errors.join('\n'));
    EXPECT_EQ(jobs.count(), 4) << "the undo runs as a job, and its move back as a copy job";
    EXPECT_EQ(qb::test::treeSnapshot(folder), before);
    EXPECT_FALSE(pathExists(other / "folder"));
}

TEST_F(TransferAcrossFileSystems, AnOriginalThatCannotBeRemovedIsReported)
{
    // Permission bits do not hold root back, so the removal would succeed and leave nothing to
    // report.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root removes anything";
    TestDir dir;
    const FilePath folder = dir.createDir("folder");
    dir.createFile("folder/a", "a");
    dir.createDir("folder/locked");
    // Has to exist before its folder becomes 0555: from then on no entry can be added there, nor
    // can this one be removed, which is the failure the test needs.
    dir.createFile("folder/locked/kept", "k");
    ::chmod((dir / "folder/locked").c_str(), 0555);
    const auto before = qb::test::treeSnapshot(folder);

    const TransferResult result = runTransfer({folder}, other.path(), true);
    // The copy stands whole; the failure to remove the original is not a success.
    EXPECT_EQ(result.destinations, QList<FilePath>{other / "folder"});
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(
        result.errors[0].startsWith(QStringLiteral("“folder” foi copiado, mas o original não pôde ser apagado: ")))
        << qPrintable(result.errors[0]);
    EXPECT_EQ(qb::test::treeSnapshot(other / "folder"), before);
    EXPECT_EQ(TestDir::readFile(dir / "folder/locked/kept"), "k");
    // Recorded as the move it mostly was: its undo finds the old place taken.
    EXPECT_EQ(
        FileOperations::shared().undoStack().last().steps, QList<UndoStep>{UndoStep::moved(folder, other / "folder")});
}

TEST_F(TransferAcrossFileSystems, AMoveWhoseCopyFailsKeepsTheOriginalWholeAndLeavesNoCopy)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    TestDir dir;
    const FilePath folder = dir.createDir("folder");
    dir.createFile("folder/a", "a");
    // With mode 0000 not even the owner can open this file, so the copy fails although the rest of
    // the folder is readable.
    dir.createFile("folder/b unreadable", "b", 0000);
    dir.createDir("folder/sub");
    dir.createFile("folder/sub/c", "c");
    const auto before = qb::test::treeSnapshot(folder);

    const TransferResult result = runTransfer({folder}, other.path(), true);
    EXPECT_TRUE(result.destinations.isEmpty());
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors[0].startsWith(QStringLiteral("Não foi possível copiar “folder”: ")))
        << qPrintable(result.errors[0]);
    // The original may lose items only once the copy is complete, so a failed copy has to leave
    // the whole tree as it was.
    EXPECT_EQ(qb::test::treeSnapshot(folder), before) << "the original lost something";
    EXPECT_FALSE(pathExists(other / "folder")) << "a partial copy was left";
}
