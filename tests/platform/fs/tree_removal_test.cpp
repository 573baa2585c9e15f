#include "platform/fs/file_status.h"
#include "platform/fs/tree_removal.h"

#include "support/test_dir.h"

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
    dir.createDir("tree/caf\xe9");
    dir.createFile("tree/caf\xe9/a", "a");
    dir.createSymlink((dir / "kept").bytes(), "tree/to kept");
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
