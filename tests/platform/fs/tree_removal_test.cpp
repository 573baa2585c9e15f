/*
 * Checks on real files and mounts what removing a tree deletes, what it must leave alone, and
 * which mounts are found at or under a path. The removal functions return an optional error, so an
 * empty result means success, and the tests then look at what is left on disk. The mount tests end
 * at once when rerunInsideMountNamespace() returns true; otherwise they bind a source folder into
 * the tree first.
 */
#include "platform/fs/file_status.h"
#include "platform/fs/mount_points.h"
#include "platform/fs/tree_removal.h"
#include "platform/fs/unique_fd.h"

#include "support/mount_namespace.h"
#include "support/test_dir.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

TEST(TreeRemoval, RemovesLinksNeverWhatTheyPointTo)
{
    TestDir dir;
    dir.createDir("kept");
    dir.createFile("kept/file", "k");
    dir.createDir("tree");
    // The lone byte 0xe9 is not valid UTF-8, so the name must travel as raw bytes; a detour
    // through text would lose it.
    dir.createDir("tree/caf\xe9");
    dir.createFile("tree/caf\xe9/a", "a");
    dir.createSymlink((dir / "kept").bytes(), "tree/to kept");
    // Leads back to tree itself: a walk that followed it would go round inside the folder it is
    // deleting.
    dir.createSymlink("..", "tree/caf\xe9/up");

    EXPECT_FALSE(removeTree(dir / "tree"));
    EXPECT_FALSE(pathExists(dir / "tree"));
    EXPECT_EQ(TestDir::readFile(dir / "kept/file"), "k");

    const std::optional<FsError> missing = removeTree(dir / "tree");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->isNotFound());
}

TEST(TreeRemoval, LockedFoldersGoOnlyWhenAskedToMakeThemWritable)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root enters every folder";
    TestDir dir;
    dir.createDir("tree");
    dir.createDir("tree/closed");
    dir.createFile("tree/closed/inside", "x");
    dir.createDir("tree/read-only");
    dir.createFile("tree/read-only/inside", "y");
    // Mode 0000 keeps the folder from being listed at all. Mode 0555 below lets it be listed, but
    // taking a name out of a folder needs write permission on that folder, so its file stays.
    ASSERT_EQ(::chmod((dir / "tree/closed").c_str(), 0000), 0);
    ASSERT_EQ(::chmod((dir / "tree/read-only").c_str(), 0555), 0);

    // As rm does: what cannot be removed stays, and the first failure is told.
    const std::optional<FsError> refused = removeTree(dir / "tree");
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->isPermission());
    EXPECT_TRUE(pathExists(dir / "tree/read-only/inside"));

    EXPECT_FALSE(removeTree(dir / "tree", RemoveOptions{.makeWritable = true}));
    EXPECT_FALSE(pathExists(dir / "tree"));
}

// A bind mount shows one file system at a second place with the same device number:
// only its mount id tells that removing through it would delete the files it shows.
TEST(TreeRemoval, NeverRemovesThroughABindMountOfTheSameFileSystem)
{
    if (qb::test::rerunInsideMountNamespace())
        return;
    TestDir dir;
    const qb::test::MountSource source(dir);
    dir.createDir("tree");
    dir.createFile("tree/own", "goes");
    dir.createDir("tree/sub");
    const FilePath mountPoint = dir / "tree/sub/mounted";
    const auto mount = source.mountAt(mountPoint);
    ASSERT_TRUE(mount->isMounted());
    // Without equal device numbers the test would prove nothing, since a plain device comparison
    // would then find the mount too.
    ASSERT_EQ(statPath(mountPoint, FollowLinks::no)->device, statPath(dir / "tree", FollowLinks::no)->device);

    // Refused before anything goes, with the mount named.
    const std::optional<FsError> refused = removeTree(dir / "tree");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, EBUSY);
    EXPECT_EQ(refused->message, QStringLiteral("há um ponto de montagem em “%1”").arg(mountPoint.toString()));
    EXPECT_TRUE(pathExists(dir / "tree/own"));
    EXPECT_TRUE(removeTree(mountPoint)) << "the mount point itself";

    // Without the refusal the walk still stops at the mount and keeps all it shows.
    const UniqueFd folder(::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Takes an open folder and a name inside it. It deletes as it goes, so tree/own is gone by the
    // time EBUSY comes back, unlike removeTree() above, which refused before deleting.
    const std::optional<FsError> stopped = removeTreeAt(folder.get(), "tree");
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->code, EBUSY);
    EXPECT_FALSE(pathExists(dir / "tree/own"));
    EXPECT_TRUE(source.isWhole());
    EXPECT_TRUE(pathExists(mountPoint.child(QByteArray("precious"))));
}

TEST(MountPointsWithin, NamesEachMountUnderThePathAsGiven)
{
    if (qb::test::rerunInsideMountNamespace())
        return;
    TestDir dir;
    const qb::test::MountSource source(dir);
    dir.createFile("plain", "p");
    dir.createDir("real");
    dir.createDir("real/a");
    dir.createDir("real/b");
    dir.createFile("real/b/f");
    // Shares its first letters with real but is only a sibling, so none of the mounts under real
    // may be counted as its own.
    dir.createDir("real ab");
    dir.createSymlink("real", "link");
    const auto folderMount = source.mountAt(dir / "real/a/m");
    const qb::test::BindMount fileMount(dir / "plain", dir / "real/b/f");

    // The comparison covers the order too: real/a/m comes before real/b/f.
    EXPECT_EQ(mountPointsWithin(dir / "real"), (std::vector<FilePath>{dir / "real/a/m", dir / "real/b/f"}));
    // Through a symlink in the folders above, the mounts are named under that path.
    EXPECT_EQ(mountPointsWithin(dir / "link/a"), std::vector<FilePath>{dir / "link/a/m"});
    EXPECT_EQ(mountPointsWithin(dir / "real/b/f"), std::vector<FilePath>{dir / "real/b/f"}) << "a file mounted over";
    EXPECT_EQ(mountPointsWithin(dir / "real/a/m"), std::vector<FilePath>{dir / "real/a/m"});
    EXPECT_TRUE(mountPointsWithin(dir / "link").empty()) << "the symlink itself holds nothing";
    EXPECT_TRUE(mountPointsWithin(dir / "real ab").empty());
    // A mount above the path does not count, only one at the path or below it.
    EXPECT_TRUE(mountPointsWithin(dir / "real/a/m/precious").empty());
    EXPECT_TRUE(mountPointsWithin(dir / "missing").empty());
}
