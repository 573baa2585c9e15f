#include "operations/file_operations.h"
#include "operations_helpers.h"
#include "platform/fs/file_status.h"
#include "support/mount_namespace.h"
#include "support/test_dir.h"

#include <sys/mount.h>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

TEST(TransferAcrossMounts, ARenameRefusedWithExdevIsCopiedInstead)
{
    // Inside a namespace of its own, where it may make a bind mount: two mounts of one
    // file system, the real source of EXDEV from a rename between addresses with the
    // same device number.
    if (qb::test::rerunInsideMountNamespace())
        return;
    TestDir dir;
    dir.createDir("real");
    const FilePath mounted = dir.createDir("mounted");
    ASSERT_EQ(::mount((dir / "real").c_str(), mounted.c_str(), nullptr, MS_BIND, nullptr), 0);
    const FilePath source = dir.createFile("item", "data");
    ASSERT_TRUE(FileOperations::isSameVolume(source, mounted)) << "one file system, so a rename is tried first";

    const TransferResult result = qb::test::runTransfer({source}, mounted, true);
    EXPECT_EQ(result.destinations, QList<FilePath>{mounted.child(QByteArray("item"))});
    EXPECT_TRUE(result.errors.isEmpty()) << qPrintable(result.errors.join('\n'));
    EXPECT_FALSE(pathExists(source));
    EXPECT_EQ(TestDir::readFile(dir / "real/item"), "data");
    ::umount(mounted.c_str());
}

// A move across file systems copies and then deletes the original: through a bind mount
// inside it, that deletion would take the files the mount shows from their real place.
// Within one file system a rename would carry the mount along, yet the item is refused
// all the same, so that what holds a mount point never moves.
TEST(TransferAcrossMounts, AnItemHoldingAMountPointDoesNotMove)
{
    if (qb::test::rerunInsideMountNamespace())
        return;
    TestDir dir;
    const qb::test::MountSource source(dir);
    dir.createDir("box");
    dir.createFile("box/own", "own");
    const FilePath mountPoint = dir / "box/mounted";
    const auto mount = source.mountAt(mountPoint);
    const FilePath sameVolume = dir.createDir("same");
    const FilePath otherVolume = dir.createDir("other");
    const qb::test::SmallFileSystem other(otherVolume, 1 << 20);
    ASSERT_FALSE(FileOperations::isSameVolume(dir / "box", otherVolume));

    for (const FilePath &folder : {sameVolume, otherVolume}) {
        const TransferResult result = qb::test::runTransfer({dir / "box"}, folder, true);
        EXPECT_TRUE(result.destinations.isEmpty()) << folder.c_str();
        EXPECT_EQ(result.errors,
            QStringList{QStringLiteral("Não foi possível mover “box”: há um ponto de montagem em “%1”")
                            .arg(mountPoint.toString())});
        EXPECT_TRUE(TestDir::namesIn(folder).isEmpty());
    }
    EXPECT_EQ(TestDir::readFile(dir / "box/own"), "own");
    EXPECT_TRUE(source.isWhole());

    // A copy takes what the mount shows, as cp -a does, and leaves everything in place.
    const TransferResult copied = qb::test::runTransfer({dir / "box"}, otherVolume, false);
    EXPECT_TRUE(copied.errors.isEmpty()) << qPrintable(copied.errors.join('\n'));
    EXPECT_EQ(TestDir::readFile(otherVolume.child(QByteArray("box/mounted/precious"))), "keep");
    EXPECT_TRUE(source.isWhole());
}

TEST(TransferAcrossMounts, UndoDoesNotMoveBackAnItemThatNowHoldsAMountPoint)
{
    if (qb::test::rerunInsideMountNamespace())
        return;
    TestDir dir;
    const qb::test::MountSource source(dir);
    dir.createDir("box");
    dir.createDir("box/empty");
    const FilePath otherVolume = dir.createDir("other");
    const qb::test::SmallFileSystem other(otherVolume, 1 << 20);
    const TransferResult moved = qb::test::runTransfer({dir / "box"}, otherVolume, true);
    ASSERT_TRUE(moved.errors.isEmpty()) << qPrintable(moved.errors.join('\n'));
    const FilePath mountPoint = otherVolume.child(QByteArray("box/empty"));
    const auto mount = source.mountAt(mountPoint);

    const UndoOutcome undone = qb::test::runUndo();
    EXPECT_EQ(undone.errors,
        QStringList{QStringLiteral("Não foi possível mover “box”: há um ponto de montagem em “%1”")
                        .arg(mountPoint.toString())});
    EXPECT_FALSE(pathExists(dir / "box"));
    EXPECT_TRUE(source.isWhole());
    EXPECT_TRUE(pathExists(mountPoint.child(QByteArray("precious"))));
}
