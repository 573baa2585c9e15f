/*
 * Pins how FilePath cleans, splits, extends and compares paths as byte strings. The paths named
 * here need not exist, since the results come from the text alone; a relative path also takes in
 * the working directory.
 */
#include "platform/fs/file_path.h"

#include <gtest/gtest.h>

using qb::FilePath;

TEST(FilePath, StandardizedRemovesDotsTextually)
{
    // In "/a/b/c/../../d" the first ".." drops c and the second drops b, leaving "/a/d". At the
    // root ".." has nothing to drop, and "..." or ".hidden" are ordinary names.
    const struct {
        const char *in;
        const char *out;
    } cases[] = {
        {"/x/Docs/../a.txt", "/x/a.txt"},
        {"/x/./y/", "/x/y"},
        {"//x///y", "/x/y"},
        {"/..", "/"},
        {"/../../a", "/a"},
        {"/", "/"},
        {"/a/b/c/../../d", "/a/d"},
        {"/a/.hidden/..", "/a"},
        {"/a/...", "/a/..."},
        // Paths that are standard already come back as they are; the rest do not.
        {"/a/.b/c..", "/a/.b/c.."},
        {"/a/b c/d", "/a/b c/d"},
        {"/a/.", "/a"},
        {"/a/..", "/"},
        {"/./a", "/a"},
        {"/a/", "/a"},
        {"/a//", "/a"},
        {"/caf\xe9/..", "/"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FilePath(c.in).standardized().bytes(), QByteArray(c.out)) << c.in;
}

TEST(FilePath, RelativePathsStartAtTheWorkingDirectory)
{
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    // Both sides are standardized, so a working directory of "/" also matches: "//a/b" becomes
    // "/a/b".
    EXPECT_EQ(FilePath("a/./b").standardized(), FilePath(QByteArray(cwd) + "/a/b").standardized());
}

TEST(FilePath, LastComponentAndParent)
{
    EXPECT_EQ(FilePath("/x/Docs/../a.txt").lastComponent(), QStringLiteral("a.txt"));
    // Splitting does not resolve dots first: a final ".." is returned as the name.
    EXPECT_EQ(FilePath("/x/Docs/..").lastComponentBytes(), QByteArray(".."));
    EXPECT_EQ(FilePath("/x/y/").lastComponentBytes(), QByteArray("y"));
    EXPECT_EQ(FilePath("/").lastComponentBytes(), QByteArray());
    EXPECT_EQ(FilePath("/a/b/c").parent(), FilePath("/a/b"));
    EXPECT_EQ(FilePath("/a").parent(), FilePath("/"));
    // The root is its own parent, so a loop climbing with parent() has to stop there itself.
    EXPECT_EQ(FilePath("/").parent(), FilePath("/"));
    EXPECT_EQ(FilePath("/").child(QByteArray("etc")), FilePath("/etc"));
}

TEST(FilePath, NamesThatAreNotUtf8KeepTheirBytes)
{
    const FilePath path = FilePath("/tmp").child(QByteArray("caf\xe9.txt"));
    EXPECT_EQ(path.lastComponentBytes(), QByteArray("caf\xe9.txt"));
    EXPECT_EQ(path.lastComponent(), QStringLiteral("caf\uFFFD.txt"));
    // Decoding loses the byte 0xE9, so a path rebuilt from the displayed text names a different
    // file.
    EXPECT_NE(path, FilePath("/tmp").child(QStringLiteral("caf\uFFFD.txt")));
}

TEST(FilePath, SameOrInsideComparesWholeComponents)
{
    EXPECT_TRUE(FilePath("/a/b").isSameOrInside(FilePath("/a/b")));
    EXPECT_TRUE(FilePath("/a/b/c").isSameOrInside(FilePath("/a/b")));
    EXPECT_TRUE(FilePath("/a/b/c").isSameOrInside(FilePath("/")));
    // "/a/bc" starts with the text "/a/b", but its second component is "bc".
    EXPECT_FALSE(FilePath("/a/bc").isSameOrInside(FilePath("/a/b")));
    EXPECT_FALSE(FilePath("/a").isSameOrInside(FilePath("/a/b")));
    EXPECT_TRUE(FilePath("/a/b/../b/c").isSameOrInside(FilePath("/a/./b")));
}
