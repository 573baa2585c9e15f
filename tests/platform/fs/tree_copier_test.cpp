/*
 * Runs copyTree on trees made in a temporary folder and checks what it copies and what remains
 * after it stops. makeRichTree builds the fullest tree; treeSnapshot describes a tree by relative
 * path, so copies in different places can be compared with the source and with what cp makes of
 * it. copyTree returns an empty optional on success, otherwise a CopyFailure whose reason, error
 * and path the tests examine. RecordingObserver notes the progress calls and can cancel the copy
 * from inside one.
 */
#include "platform/fs/cancel_flag.h"
#include "platform/fs/file_status.h"
#include "platform/fs/tree_copier.h"
#include "support/other_file_system.h"
#include "support/test_dir.h"
#include "support/tree_snapshot.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstring>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::patternData;
using qb::test::TestDir;

namespace {

// Acts on a link itself, not on its target. The flags of 0 create the attribute or replace it, and
// an empty value still leaves an attribute that exists, which a copy must not drop.
void setAttribute(const FilePath &path, const char *name, const QByteArray &value)
{
    ASSERT_EQ(::lsetxattr(path.c_str(), name, value.constData(), size_t(value.size()), 0), 0)
        << "xattr on " << path.c_str();
}

// Gives access and modification the same time. Without AT_SYMLINK_NOFOLLOW the call would fail on
// "tree/dangling", which has no target, and would stamp plain.txt instead of "tree/link".
void setTimes(const FilePath &path, time_t seconds, long nanoseconds)
{
    const struct timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path.c_str();
}

// A file of 4 MiB of which three small regions are on disk.
void createSparseFile(const FilePath &path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << path.c_str();
    constexpr off_t size = off_t(4) << 20;
    // The last region starts 4 bytes before the end, so writing "tail" also brings the file to its
    // full 4 MiB; the gaps between the regions are never written and stay holes.
    const struct {
        off_t offset;
        const char *data;
    } regions[] = {{0, "head"}, {size / 2, "middle"}, {size - 4, "tail"}};
    for (const auto &region : regions)
        ASSERT_EQ(
            ::pwrite(fd, region.data, std::strlen(region.data), region.offset), ssize_t(std::strlen(region.data)));
    ASSERT_EQ(::close(fd), 0);
    struct stat st { };
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // st_blocks counts units of 512 bytes. The limit is 4194304 / 100 = 41943 bytes: three blocks
    // of 4 KiB take 12288 and pass, a fully allocated file would not.
    ASSERT_LT(st.st_blocks * 512, st.st_size / 100) << "the file system keeps holes";
}

// Every kind of entry a copy must carry, with odd names, attributes and times.
FilePath makeRichTree(const TestDir &dir)
{
    const FilePath root = dir.createDir("tree");
    const FilePath plain = dir.createFile("tree/plain.txt", "olá");
    setAttribute(plain, "user.comment", "anotação");
    setAttribute(plain, "user.empty", "");
    dir.createFile("tree/empty");
    // The odd 17 bytes make the last piece a partial one, whatever power of two the copy reads at
    // a time.
    dir.createFile("tree/big.bin", patternData(9 * 1024 * 1024 + 17));
    dir.createFile("tree/run.sh", "#!/bin/sh\n", 0755);
    dir.createFile("tree/readonly.txt", "r", 0444);
    dir.createFile("tree/caf\xe9 latin1.txt", "bytes");
    dir.createDir("tree/\xff\xfe folder");
    dir.createFile("tree/\xff\xfe folder/inner\x80", "x");
    dir.createSymlink("plain.txt", "tree/link");
    dir.createSymlink("nowhere/at all", "tree/dangling");
    dir.createSymlink("locked", "tree/folder link");
    dir.createFifo("tree/pipe");
    dir.createDir("tree/locked");
    dir.createFile("tree/locked/child.txt", "inside a read-only folder");
    dir.createDir("tree/sub");
    dir.createDir("tree/sub/deeper");
    const FilePath deep = dir.createFile("tree/sub/deeper/file", "deep");
    setAttribute(dir / "tree/sub", "user.tag", "pasta");
    // One file under two names, and a disk image that is mostly holes.
    const FilePath linked = dir.createFile("tree/linked", "one file, two names", 0640);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return a path.
    EXPECT_EQ(::link(linked.c_str(), (dir / "tree/sub/other name").c_str()), 0);
    createSparseFile(dir / "tree/disk.img");

    // Times come after all entries exist, since adding an entry changes its folder's modification
    // time. Each step of 1111 gives the next entry its own nanoseconds, so swapped or rounded
    // times show up.
    long nanoseconds = 123456789;
    for (const char *name :
        {"tree/plain.txt", "tree/big.bin", "tree/link", "tree/dangling", "tree/pipe", "tree/sub/deeper/file",
            "tree/sub/deeper", "tree/sub", "tree/locked/child.txt", "tree/linked", "tree/disk.img"}) {
        setTimes(dir / name, 1500000000, nanoseconds);
        nanoseconds += 1111;
    }
    ::chmod((dir / "tree/locked").c_str(), 0555);
    // The folder became read-only only after its child was made; an ordinary user could not add
    // one to a folder with mode 0555.
    setTimes(dir / "tree/locked", 1400000000, 987654321);
    setTimes(root, 1300000000, 5);
    return root;
}

// The calls arrive while copyTree is running, so onProgress can act in the middle of a file; left
// empty, it is skipped.
struct RecordingObserver final : CopyObserver {
    std::function<void()> onProgress;
    std::vector<QByteArray> started;
    int finished = 0;
    qint64 lastCopied = 0;

    void fileStarted(const QByteArray &name, qint64) override { started.push_back(name); }
    void fileProgress(qint64 copied) override
    {
        lastCopied = copied;
        if (onProgress)
            onProgress();
    }
    void fileFinished() override { ++finished; }
};

} // namespace

TEST(TreeCopier, CopiesATreeExactlyAsCpArchiveDoes)
{
    TestDir dir;
    const FilePath source = makeRichTree(dir);
    const auto before = qb::test::treeSnapshot(source);
    // The snapshot sees what the copy must keep.
    ASSERT_TRUE(before.at("plain.txt").contains("mtime=1500000000.123456789"));
    ASSERT_TRUE(before.at("plain.txt").contains("user.comment="));
    // The mode is in octal with the file type included: 40000 for a folder plus 0555.
    ASSERT_TRUE(before.at("locked").contains("mode=40555"));
    ASSERT_TRUE(before.at("dangling").contains("target="));
    ASSERT_TRUE(before.at("linked").contains("linked="));
    ASSERT_TRUE(before.at("disk.img").contains("blocks="));

    RecordingObserver observer;
    const std::optional<CopyFailure> failure = copyTree(source, dir / "ours", nullptr, &observer);
    ASSERT_FALSE(failure) << failure->path.c_str() << ": " << qPrintable(failure->error.message);
    ASSERT_TRUE(qb::test::runCpArchive(source, dir / "theirs"));

    const auto ours = qb::test::treeSnapshot(dir / "ours");
    const auto theirs = qb::test::treeSnapshot(dir / "theirs");
    EXPECT_EQ(ours, theirs);
    // Comparing with the source as well catches a loss that cp would share.
    EXPECT_EQ(ours, before);
    EXPECT_EQ(qb::test::treeSnapshot(source), before) << "the source changed";
    // Twenty entries below the root, and the root itself.
    EXPECT_EQ(ours.size(), 21u);
    // Regular files only are reported, each once and complete (a second name too).
    EXPECT_EQ(observer.started.size(), 12u);
    // Eight regular files lie directly in the tree and four deeper, "sub/other name" among them.
    EXPECT_EQ(observer.finished, 12);
}

TEST(TreeCopier, CopiesALoneSymlinkAsALinkAndAFifoAsAFifo)
{
    TestDir dir;
    dir.createDir("target");
    dir.createSymlink("target", "link");
    dir.createFifo("pipe");
    // The link points to a real folder, so a copy that followed it would produce a folder here.
    // The pipe has no writer, so opening it for reading in the usual way would block.
    ASSERT_FALSE(copyTree(dir / "link", dir / "link copy"));
    ASSERT_FALSE(copyTree(dir / "pipe", dir / "pipe copy"));
    const auto link = statPath(dir / "link copy", FollowLinks::no);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->type, EntryType::symlink);
    EXPECT_EQ(statPath(dir / "pipe copy", FollowLinks::no)->type, EntryType::fifo);
}

TEST(TreeCopier, NeverTouchesAnExistingDestination)
{
    TestDir dir;
    dir.createFile("source", "new");
    dir.createDir("folder");
    dir.createFile("folder/kept", "old");
    // A file, a folder with content and a link to nowhere all count as taken. The link is the
    // subtle one: a lookup through it reports that nothing exists.
    const FilePath existing[] = {
        dir.createFile("file", "old"), dir / "folder", dir.createSymlink("nowhere", "dangling")};
    for (const FilePath &target : existing) {
        const std::optional<CopyFailure> failure = copyTree(dir / "source", target);
        ASSERT_TRUE(failure) << target.c_str();
        EXPECT_TRUE(failure->error.isAlreadyExists());
    }
    EXPECT_EQ(TestDir::readFile(dir / "file"), "old");
    EXPECT_EQ(TestDir::readFile(dir / "folder/kept"), "old");
    EXPECT_TRUE(statPath(dir / "dangling", FollowLinks::no)->isSymlink);
}

TEST(TreeCopier, RefusesToCopyAFolderIntoItself)
{
    TestDir dir;
    dir.createDir("folder");
    dir.createDir("folder/sub");
    dir.createFile("folder/sub/file", "x");
    dir.createSymlink("folder/sub", "alias");
    // The third target lies inside the folder only through the link: "alias/copy" is really
    // "folder/sub/copy", which comparing the paths as text would miss.
    const FilePath targets[] = {dir / "folder/copy", dir / "folder/sub/copy", dir / "alias/copy"};
    for (const FilePath &target : targets) {
        const std::optional<CopyFailure> failure = copyTree(dir / "folder", target);
        ASSERT_TRUE(failure) << target.c_str();
        EXPECT_EQ(failure->reason, CopyFailure::Reason::intoItself) << target.c_str();
        EXPECT_FALSE(pathExists(target));
    }
    // Its own parent is not inside it.
    EXPECT_FALSE(copyTree(dir / "folder/sub", dir / "folder/sub 2"));
}

TEST(TreeCopier, CancelInsideAFileLeavesNothingBehind)
{
    TestDir dir;
    dir.createDir("tree");
    dir.createFile("tree/a", "first");
    dir.createFile("tree/big", patternData(12 * 1024 * 1024));
    CancelFlag cancel;
    RecordingObserver observer;
    // The first progress report sets the flag, and the copy has to notice it before the file is
    // done.
    observer.onProgress = [&] { cancel.cancel(); };
    const std::optional<CopyFailure> failure = copyTree(dir / "tree", dir / "copy", &cancel, &observer);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason, CopyFailure::Reason::cancelled);
    EXPECT_GT(observer.lastCopied, 0);
    // Less than 12 MiB reported shows that the flag is looked at within a file, not just between
    // files.
    EXPECT_LT(observer.lastCopied, 12 * 1024 * 1024);
    EXPECT_FALSE(pathExists(dir / "copy"));

    // A lone file too.
    CancelFlag again;
    // The first flag stays set, so the second copy gets a fresh one; otherwise it could stop
    // before its first byte.
    observer.onProgress = [&] { again.cancel(); };
    ASSERT_TRUE(copyTree(dir / "tree/big", dir / "big copy", &again, &observer));
    EXPECT_FALSE(pathExists(dir / "big copy"));
}

TEST(TreeCopier, FailuresStopTheCopyAndRemoveWhatItMade)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    TestDir dir;
    dir.createDir("tree");
    dir.createDir("tree/locked");
    dir.createFile("tree/locked/inside", "x");
    ::chmod((dir / "tree/locked").c_str(), 0555);
    // With mode 0000 the owner cannot open the file either, which gives the copy a permission
    // error partway through the tree. Cleaning up may also have to empty a copied folder that is
    // already read-only.
    dir.createFile("tree/secret", "x", 0000);
    const std::optional<CopyFailure> failure = copyTree(dir / "tree", dir / "copy");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason, CopyFailure::Reason::system);
    EXPECT_TRUE(failure->error.isPermission());
    // The path reported is the source entry that could not be read, not its place in the copy.
    EXPECT_EQ(failure->path, dir / "tree/secret");
    EXPECT_FALSE(pathExists(dir / "copy"));
}

TEST(TreeCopier, SocketsAreAnErrorNeverSkipped)
{
    TestDir dir;
    dir.createDir("tree");
    dir.createFile("tree/a", "x");
    const FilePath socketPath = dir / "tree/socket";
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less, so that strcpy has room for the closing zero byte.
    ASSERT_LT(size_t(socketPath.bytes().size()), sizeof address.sun_path) << "test folder path too long for a socket";
    std::strcpy(address.sun_path, socketPath.c_str());
    // Binding is what creates the socket's entry in the tree; closing the descriptor later does
    // not remove it.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);

    const std::optional<CopyFailure> failure = copyTree(dir / "tree", dir / "copy");
    ::close(fd);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason, CopyFailure::Reason::specialFile);
    EXPECT_EQ(failure->path, socketPath);
    EXPECT_FALSE(pathExists(dir / "copy"));
}

class TreeCopierAcrossFileSystems : public qb::test::OtherFileSystemTest { };

// The two copies are compared with each other and not with the source, as another file system may
// allocate blocks or store times differently.
TEST_F(TreeCopierAcrossFileSystems, CopiesExactlyAsCpArchiveDoes)
{
    TestDir dir;
    const FilePath source = makeRichTree(dir);
    ASSERT_FALSE(copyTree(source, other / "ours"));
    ASSERT_TRUE(qb::test::runCpArchive(source, other / "theirs"));
    EXPECT_EQ(qb::test::treeSnapshot(other / "ours"), qb::test::treeSnapshot(other / "theirs"));
}
