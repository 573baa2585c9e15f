/*
 * Tries renameNoReplace on free names, taken names and a target on another file system. An empty
 * optional means the move was made; otherwise an FsError tells why, and the tests check that the
 * source is still in place, so a caller can pick another name or copy instead.
 */
#include "platform/fs/rename_no_replace.h"

#include "platform/fs/file_status.h"
#include "support/test_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

TEST(RenameNoReplace, MovesWhenTheNameIsFree)
{
    TestDir dir;
    const FilePath from = dir.createFile("a", "A");
    EXPECT_FALSE(renameNoReplace(from, dir / "b"));
    EXPECT_FALSE(pathExists(from));
    EXPECT_EQ(TestDir::readFile(dir / "b"), QByteArray("A"));
}

TEST(RenameNoReplace, NeverReplacesWhatIsThere)
{
    TestDir dir;
    const FilePath source = dir.createFile("source", "mine");
    // Each occupant is made only when its turn comes. The dangling symlink matters because a check
    // that follows links would find nothing there and take the name for free.
    const struct {
        const char *name;
        std::function<FilePath()> make;
    } occupants[] = {
        {"file", [&] { return dir.createFile("file", "theirs"); }},
        {"empty folder", [&] { return dir.createDir("empty"); }},
        {"dangling symlink", [&] { return dir.createSymlink("nowhere", "dangling"); }},
    };
    for (const auto &occupant : occupants) {
        const FilePath target = occupant.make();
        const std::optional<FsError> error = renameNoReplace(source, target);
        ASSERT_TRUE(error) << occupant.name;
        EXPECT_TRUE(error->isAlreadyExists()) << occupant.name;
        EXPECT_EQ(TestDir::readFile(source), QByteArray("mine")) << occupant.name;
    }
    EXPECT_EQ(TestDir::readFile(dir / "file"), QByteArray("theirs"));
    // The status is read without following links, so a link to a folder would not pass for the
    // folder.
    EXPECT_TRUE(statPath(dir / "empty", FollowLinks::no)->isDirectory());
}

TEST(RenameNoReplace, AFolderIsNotMovedOntoAnEmptyFolder)
{
    TestDir dir;
    dir.createDir("from");
    dir.createFile("from/inside");
    dir.createDir("to");
    // A plain POSIX rename puts a folder in place of an empty one without an error, a case the
    // file used as source above cannot show.
    const std::optional<FsError> error = renameNoReplace(dir / "from", dir / "to");
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->isAlreadyExists());
    EXPECT_TRUE(pathExists(dir / "from/inside"));
}

TEST(RenameNoReplace, AnotherFileSystemIsReportedSoCallersCanCopy)
{
    TestDir dir;
    const FilePath source = dir.createFile("f");
    const auto here = statPath(dir.path(), FollowLinks::yes);
    const auto shm = statPath(FilePath("/dev/shm"), FollowLinks::yes);
    // Equal device numbers would mean one file system, where the rename succeeds and there is no
    // cross-device error to see.
    if (!shm || !shm->isDirectory() || shm->device == here->device || ::access("/dev/shm", W_OK) != 0)
        GTEST_SKIP() << "/dev/shm is not a second writable file system here";
    // The process id keeps runs that go on at the same time from sharing a name in this common
    // folder.
    const FilePath target =
        FilePath("/dev/shm").child(QByteArray("quillbrook-exdev-") + QByteArray::number(::getpid()));
    const std::optional<FsError> error = renameNoReplace(source, target);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->isCrossDevice());
    EXPECT_TRUE(pathExists(source));
    EXPECT_FALSE(pathExists(target));
}
