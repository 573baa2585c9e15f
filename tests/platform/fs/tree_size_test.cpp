/*
 * Checks the byte total and the file count measured for trees whose contents are known to the
 * byte. Only regular files add to either, hidden ones and odd names included; a link adds nothing
 * even when it is the path asked about, and a missing path gives a size of zero instead of an
 * error.
 */
#include "platform/fs/cancel_flag.h"
#include "platform/fs/tree_size.h"

#include "support/test_dir.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

TEST(TreeSize, CountsTheDataOfRegularFilesOnly)
{
    TestDir dir;
    const FilePath big = dir.createFile("big", QByteArray(5000, 'b'));
    const FilePath tree = dir.createDir("tree");
    dir.createFile("tree/a", "12345");
    dir.createFile("tree/.hidden", "123");
    dir.createDir("tree/sub");
    dir.createDir("tree/sub/deeper");
    dir.createFile("tree/sub/deeper/caf\xe9", QByteArray(100, 'c'));
    // Links are never followed: neither to a file nor to a folder, nor back up.
    dir.createSymlink(big.bytes(), "tree/link to big");
    dir.createSymlink("..", "tree/sub/up");
    dir.createFifo("tree/pipe");

    // The 5000 bytes behind the link would show here if it were followed.
    EXPECT_EQ(treeSize(tree), 5 + 3 + 100);
    EXPECT_EQ(treeSize(big), 5000);
    EXPECT_EQ(treeSize(dir / "tree/link to big"), 0);
    EXPECT_EQ(treeSize(dir.createSymlink("tree", "link to tree")), 0);
    EXPECT_EQ(treeSize(dir / "missing"), 0);
    EXPECT_EQ(treeSize(dir.createDir("empty")), 0);
    // The regular files are counted by the same rules.
    EXPECT_EQ(measureTree(tree).files, 3);
    EXPECT_EQ(measureTree(big).files, 1);
    EXPECT_EQ(measureTree(dir / "tree/link to big").files, 0);
    EXPECT_EQ(measureTree(dir / "empty").files, 0);
}

TEST(TreeSize, AWideAndDeepTreeCountsEveryFileOnce)
{
    TestDir dir;
    const FilePath tree = dir.createDir("tree");
    qint64 expected = 0;
    QByteArray deep = "tree";
    for (int level = 0; level < 12; ++level) {
        deep += "/d" + QByteArray::number(level);
        dir.createDir(deep);
        for (int wide = 0; wide < 6; ++wide) {
            const QByteArray folder = deep + "/w" + QByteArray::number(wide);
            dir.createDir(folder);
            for (int file = 0; file < 3; ++file) {
                // Runs from 0 to 1152 (level 11, wide 5, file 2) and differs for each of the 216
                // files, so leaving out or repeating one changes the sum, unless it is the empty
                // one.
                const qsizetype size = level * 100 + wide * 10 + file;
                dir.createFile(folder + "/f" + QByteArray::number(file), QByteArray(size, 'x'));
                expected += size;
            }
        }
    }
    EXPECT_EQ(treeSize(tree), expected);
}

TEST(TreeSize, StopsOnceCancelled)
{
    TestDir dir;
    const FilePath tree = dir.createDir("tree");
    dir.createFile("tree/a", "12345");
    CancelFlag cancel;
    cancel.cancel();
    // The flag is already set when the walk starts, so not even the 5 bytes of tree/a are counted.
    EXPECT_EQ(treeSize(tree, &cancel), 0);
}
