// The parallel usage walk: what it visits, the order of its calls per folder, refused
// folders, and staying on one file system.
#include "platform/fs/cancel_flag.h"
#include "platform/fs/file_status.h"
#include "platform/fs/mount_points.h"
#include "platform/fs/usage_walk.h"

#include "support/test_dir.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <mutex>

using namespace qb;
using qb::test::TestDir;

namespace {

// Records every call; a folder's tag is a heap copy of its path, so calls can be
// checked against the folder they name.
class RecordingVisitor final : public UsageVisitor {
public:
    // The visitor owns its tags and frees them only here, so it must outlive the walk that hands
    // them back to it.
    ~RecordingVisitor() override
    {
        for (FilePath *tag : m_tags)
            delete tag;
    }

    // Takes no lock itself: visit() calls it while holding m_mutex, which one thread cannot lock
    // twice, and the tests call it for the root before the walk starts.
    Tag tagFor(const FilePath &path)
    {
        auto *tag = new FilePath(path);
        m_tags.append(tag);
        return tag;
    }

    // The returned tag decides what happens next: null keeps the walk out of the entry, while a
    // folder's tag lets it be entered and comes back as the folder argument of the later calls
    // about it. Calls may come from several threads at once, so the shared maps change only under
    // the lock.
    Tag visit(int, Tag folder, const FilePath &folderPath, const UsageEntry &entry) override
    {
        std::lock_guard lock(m_mutex);
        EXPECT_EQ(*static_cast<FilePath *>(folder), folderPath);
        const FilePath path = folderPath.child(entry.name.toByteArray());
        EXPECT_FALSE(visited.contains(path)) << path.toString().toStdString();
        visited.insert(path, entry);
        // Tested after the insert, so a folder passed over still counts as visited itself.
        if (entry.type != EntryType::directory || (skip && *skip == path))
            return nullptr;
        return tagFor(path);
    }

    // The path names the refused folder itself, not its parent, and error is an errno value such
    // as EACCES.
    void refused(int, Tag folder, const FilePath &path, int error) override
    {
        std::lock_guard lock(m_mutex);
        EXPECT_EQ(*static_cast<FilePath *>(folder), path);
        refusals.insert(path, error);
    }

    // A refused folder is expected to get this call too, since left() insists on it for each
    // folder.
    void listed(int, Tag folder) override
    {
        std::lock_guard lock(m_mutex);
        listedFolders.insert(*static_cast<FilePath *>(folder));
    }

    // Checks the bottom-up order while the walk runs: leaving root/a is right only once
    // root/a/deep and root/a/deep/er are in leftOrder. With enteredBelow empty, only the rule that
    // listing comes before leaving is checked.
    void left(int, Tag folder) override
    {
        std::lock_guard lock(m_mutex);
        const FilePath path = *static_cast<FilePath *>(folder);
        EXPECT_TRUE(listedFolders.contains(path)) << "left before it was listed";
        // Every folder entered below it has been left already.
        for (const FilePath &entered : std::as_const(enteredBelow)) {
            if (entered != path && entered.isSameOrInside(path)) {
                EXPECT_TRUE(leftOrder.contains(entered)) << "left before " << entered.toString().toStdString();
            }
        }
        leftOrder.append(path);
    }

    QMap<FilePath, UsageEntry> visited;
    QMap<FilePath, int> refusals;
    QSet<FilePath> listedFolders;
    QList<FilePath> leftOrder;
    QList<FilePath> enteredBelow; // filled by the test: every folder that will be entered
    std::optional<FilePath> skip;

private:
    std::mutex m_mutex;
    QList<FilePath *> m_tags;
};

// Gives the space taken on disk, not the length of the data. On Linux st_blocks counts units of
// 512 bytes whatever the block size of the file system, and lstat measures a link itself.
qint64 allocatedBytes(const FilePath &path)
{
    struct stat st { };
    EXPECT_EQ(::lstat(path.c_str(), &st), 0);
    return qint64(st.st_blocks) * 512;
}

} // namespace

TEST(UsageWalk, VisitsEveryEntryOnceAndLeavesFoldersBottomUp)
{
    TestDir dir;
    const FilePath root = dir.createDir("root");
    QList<FilePath> folders{root};
    for (const char *folder : {"root/a", "root/a/deep", "root/a/deep/er", "root/b", "root/.hidden", "root/caf\xe9"})
        folders.append(dir.createDir(folder));
    dir.createFile("root/top", QByteArray(10000, 'x'));
    for (int i = 0; i < 40; ++i)
        dir.createFile("root/a/deep/er/f" + QByteArray::number(i), QByteArray(i * 100, 'y'));
    dir.createFile("root/b/one");
    dir.createFile("root/caf\xe9/n\xe3o");
    dir.createSymlink("../a", "root/b/link to a");
    dir.createFifo("root/b/pipe");

    // One thread and four must give the same result. Each round needs a fresh visitor, since a
    // path seen in an earlier round would fail the once-only check in visit().
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        RecordingVisitor visitor;
        visitor.enteredBelow = folders;
        const std::optional<FsError> error = walkUsage(root, visitor.tagFor(root), {threads, nullptr}, visitor);
        ASSERT_FALSE(error);

        // Six folders, root/top, the 40 numbered files, and four more entries in the subfolders:
        // two files, a link and a pipe. The root is not visited; its tag comes from the caller.
        EXPECT_EQ(visitor.visited.size(), 6 + 1 + 40 + 4);
        const UsageEntry link = visitor.visited.value(dir / "root/b/link to a");
        EXPECT_EQ(link.type, EntryType::symlink) << "a symlink is visited as itself";
        EXPECT_FALSE(visitor.visited.contains(dir / "root/b/link to a/deep"));
        EXPECT_EQ(visitor.visited.value(dir / "root/b/pipe").type, EntryType::fifo);
        EXPECT_EQ(visitor.visited.value(dir / "root/top").allocated, allocatedBytes(dir / "root/top"));
        EXPECT_EQ(visitor.visited.value(dir / "root/top").type, EntryType::file);
        EXPECT_EQ(visitor.visited.value(dir / "root/top").links, 1u);
        EXPECT_TRUE(visitor.visited.contains(dir / "root/caf\xe9/n\xe3o"));

        EXPECT_EQ(visitor.leftOrder.size(), folders.size()) << "every entered folder is left once";
        EXPECT_EQ(visitor.leftOrder.last(), root) << "the root is left last";
        EXPECT_TRUE(visitor.refusals.isEmpty());
    }
}

TEST(UsageWalk, AFolderPassedOverIsNotEntered)
{
    TestDir dir;
    const FilePath root = dir.createDir("root");
    dir.createDir("root/kept");
    dir.createFile("root/kept/file");
    dir.createDir("root/passed");
    dir.createFile("root/passed/file");

    RecordingVisitor visitor;
    visitor.skip = dir / "root/passed";
    ASSERT_FALSE(walkUsage(root, visitor.tagFor(root), {2, nullptr}, visitor));
    EXPECT_TRUE(visitor.visited.contains(dir / "root/kept/file"));
    EXPECT_TRUE(visitor.visited.contains(dir / "root/passed"));
    EXPECT_FALSE(visitor.visited.contains(dir / "root/passed/file"));
    // Without a tag the folder gets no left() call either.
    EXPECT_FALSE(visitor.leftOrder.contains(dir / "root/passed"));
}

TEST(UsageWalk, RefusedFoldersAreReportedAndTheWalkGoesOn)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every folder";
    TestDir dir;
    const FilePath root = dir.createDir("root");
    const FilePath locked = dir.createDir("root/locked");
    dir.createFile("root/locked/secret");
    dir.createFile("root/after");
    dir.createDir("root/other");
    dir.createFile("root/other/file");
    ::chmod(locked.c_str(), 0);

    RecordingVisitor visitor;
    const std::optional<FsError> error = walkUsage(root, visitor.tagFor(root), {2, nullptr}, visitor);
    ::chmod(locked.c_str(), 0755);
    // Asserted only after the mode is restored, since a failing ASSERT returns from the test at
    // once and would leave the folder locked.
    ASSERT_FALSE(error);
    EXPECT_EQ(visitor.refusals.value(locked), EACCES);
    EXPECT_EQ(visitor.refusals.size(), 1);
    EXPECT_TRUE(visitor.visited.contains(dir / "root/other/file"));
    EXPECT_TRUE(visitor.leftOrder.contains(locked)) << "a refused folder is still left, empty";
    EXPECT_EQ(visitor.leftOrder.last(), root);
}

TEST(UsageWalk, ARootThatCannotBeReadIsAnError)
{
    TestDir dir;
    RecordingVisitor missing;
    const std::optional<FsError> gone = walkUsage(dir / "missing", missing.tagFor(dir / "missing"), {}, missing);
    ASSERT_TRUE(gone);
    EXPECT_TRUE(gone->isNotFound());
    EXPECT_TRUE(missing.leftOrder.isEmpty());

    RecordingVisitor file;
    // The order in which the arguments are evaluated does not matter: tagFor() only copies the
    // path and does not need the file to exist.
    EXPECT_TRUE(walkUsage(dir.createFile("file"), file.tagFor(dir / "file"), {}, file));

    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every folder";
    const FilePath locked = dir.createDir("locked", 0);
    RecordingVisitor refused;
    const std::optional<FsError> error = walkUsage(locked, refused.tagFor(locked), {}, refused);
    ::chmod(locked.c_str(), 0755);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->isPermission());
    EXPECT_TRUE(refused.refusals.isEmpty()) << "the root's failure is the walk's answer";
}

TEST(UsageWalk, StopsOnceCancelledWithoutLeavingUnfinishedFolders)
{
    TestDir dir;
    const FilePath root = dir.createDir("root");
    for (int i = 0; i < 20; ++i) {
        dir.createDir("root/d" + QByteArray::number(i));
        dir.createFile("root/d" + QByteArray::number(i) + "/f");
    }
    CancelFlag cancel;
    class CancellingVisitor final : public UsageVisitor {
    public:
        explicit CancellingVisitor(CancelFlag &flag) : m_flag(flag) { }
        // Gives a tag for whatever it sees, so only the cancelled flag, not a null tag, can keep
        // the walk out of the folders.
        Tag visit(int, Tag, const FilePath &, const UsageEntry &) override
        {
            m_flag.cancel();
            ++visits;
            return this;
        }
        void refused(int, Tag, const FilePath &, int) override { }
        void listed(int, Tag) override { }
        void left(int, Tag) override { ++leaves; }
        std::atomic<int> visits{0};
        std::atomic<int> leaves{0};

    private:
        CancelFlag &m_flag;
    } visitor(cancel);

    EXPECT_FALSE(walkUsage(root, &visitor, {4, &cancel}, visitor));
    // Only the root can be listed at first, so even with four threads there is one first call, and
    // the walk must look at the flag before making the next.
    EXPECT_EQ(visitor.visits, 1);
    // The root was begun but not finished, so it is not left.
    EXPECT_EQ(visitor.leaves, 0);
}

// The test machine's own mounts stand in for the user's: /dev holds file systems of
// its own (a tmpfs at /dev/shm, devpts at /dev/pts), which a walk of /dev stays out of.
TEST(UsageWalk, StaysOnTheRootsFileSystem)
{
    // Holds direct children of /dev only; a mount deeper down is covered by the device comparison
    // below.
    QSet<FilePath> mountedBelowDev;
    for (const MountPoint &mount : mountPoints()) {
        if (mount.path.parent() == FilePath(QByteArrayLiteral("/dev")))
            mountedBelowDev.insert(mount.path);
    }
    const FilePath dev(QByteArrayLiteral("/dev"));
    if (mountedBelowDev.isEmpty() || mountPoints().empty())
        GTEST_SKIP() << "nothing is mounted below /dev here";

    RecordingVisitor visitor;
    ASSERT_FALSE(walkUsage(dev, visitor.tagFor(dev), {2, nullptr}, visitor));
    // An empty walk would let the loop below pass without checking a thing.
    ASSERT_FALSE(visitor.visited.isEmpty());
    const std::optional<FileStatus> devStatus = statPath(dev, FollowLinks::yes);
    ASSERT_TRUE(devStatus);
    for (auto entry = visitor.visited.cbegin(); entry != visitor.visited.cend(); ++entry) {
        // The folder on which a file system is mounted must be missing too, not just its contents:
        // its device would differ here, and isSameOrInside() below covers the mount path itself.
        EXPECT_EQ(entry.value().device, devStatus->device);
        for (const FilePath &mount : std::as_const(mountedBelowDev))
            EXPECT_FALSE(entry.key().isSameOrInside(mount)) << entry.key().toString().toStdString();
    }
}
