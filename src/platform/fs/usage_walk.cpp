/*
 * Walks a folder tree with several threads that share one stack of folders still to be listed. A
 * thread pops a folder, opens and checks it, reads its entries with getdents64 and statx, hands
 * them to the visitor, and then pushes the subfolders that got a tag. A count of open shares in
 * each folder decides which thread reports it as left, so that the reports come bottom-up. The
 * walk ends when the stack is empty and no thread is busy, since a busy thread could still push
 * more.
 */
#include "platform/fs/usage_walk.h"

#include "platform/fs/cancel_flag.h"
#include "platform/fs/unique_fd.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace qb {

namespace {

constexpr size_t readBufferSize = 64 * 1024;
// STATX_MNT_ID is a request that a kernel may leave unanswered, so stx_mask is checked before a
// mount id is used.
constexpr unsigned statxMask = STATX_TYPE | STATX_MODE | STATX_NLINK | STATX_INO | STATX_BLOCKS | STATX_MNT_ID;

// One folder to walk, or being walked. `pending` counts what must end before the
// walk leaves it: its own listing, then one per subfolder entered.
struct Folder {
    FilePath path;
    UsageVisitor::Tag tag = nullptr;
    // Null for the root alone, which is how the other methods recognise it; it also keeps the
    // ancestors alive until everything below them is done.
    std::shared_ptr<Folder> parent;
    ino_t inode = 0; // as its parent's listing saw it
    // With two subfolders entered it goes from 1 to 3; the end of the folder's own listing and the
    // two subfolders then bring it to 0.
    std::atomic<int> pending{1};
};

// Folders that disappeared or changed into something else since they were listed are
// simply no longer there; anything else keeps the user from reading them.
bool isGone(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ELOOP;
}

class UsageWalk {
public:
    UsageWalk(const UsageWalkOptions &options, UsageVisitor &visitor) : m_options(options), m_visitor(visitor) { }

    std::optional<FsError> run(const FilePath &root, UsageVisitor::Tag rootTag)
    {
        UniqueFd fd(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!fd)
            return FsError::fromErrno(errno);
        struct statx values { };
        if (::statx(fd.get(), "", AT_EMPTY_PATH, statxMask, &values) != 0)
            return FsError::fromErrno(errno);
        // Set before the helpers start and only read afterwards, so the threads use these values
        // without the mutex.
        m_device = makedev(values.stx_dev_major, values.stx_dev_minor);
        m_hasMountId = (values.stx_mask & STATX_MNT_ID) != 0;
        m_mountId = values.stx_mnt_id;
        // Kept open, so that the folder listed is the very one whose device and mount were just
        // read.
        m_rootFd = std::move(fd);

        auto folder = std::make_shared<Folder>();
        folder->path = root;
        folder->tag = rootTag;
        m_stack.push_back(std::move(folder));

        int threads = m_options.threads > 0 ? m_options.threads : int(std::thread::hardware_concurrency());
        // hardware_concurrency may return 0 when the number is not known.
        threads = std::max(threads, 1);
        std::vector<std::thread> helpers;
        // The calling thread is worker 0, so 4 threads means helpers 1 to 3.
        for (int worker = 1; worker < threads; ++worker)
            helpers.emplace_back([this, worker] { work(worker); });
        work(0);
        // After the joins no other thread can touch m_rootError, so it is read without the mutex.
        for (std::thread &helper : helpers)
            helper.join();
        return m_rootError;
    }

private:
    bool isCancelled() const { return m_options.cancel && m_options.cancel->isCancelled(); }

    void work(int worker)
    {
        // One buffer per thread, reused for each folder it lists.
        std::vector<char> buffer(readBufferSize);
        for (;;) {
            std::shared_ptr<Folder> folder;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_finished || !m_stack.empty(); });
                if (m_finished)
                    return;
                folder = std::move(m_stack.back());
                m_stack.pop_back();
                // Raised under the same lock as the pop; otherwise another thread could find an
                // empty stack and nobody busy, and end the walk while this folder is in hand.
                ++m_busy;
            }
            walkFolder(worker, folder, buffer);
            std::lock_guard lock(m_mutex);
            --m_busy;
            // Folders dropped here are neither listed nor left; emptying the stack lets the last
            // busy thread finish the walk.
            if (isCancelled())
                m_stack.clear();
            if (m_stack.empty() && m_busy == 0) {
                m_finished = true;
                m_wake.notify_all();
            }
        }
    }

    UniqueFd openFolder(const Folder &folder)
    {
        // Moves the descriptor out, which works because the root is pushed just once.
        if (!folder.parent)
            return std::move(m_rootFd);
        return UniqueFd(::open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }

    void walkFolder(int worker, const std::shared_ptr<Folder> &folder, std::vector<char> &buffer)
    {
        // Held back until the listing ends, so that `listed` for this folder comes before any call
        // about the contents of its subfolders.
        std::vector<std::shared_ptr<Folder>> subfolders;
        UniqueFd fd = openFolder(*folder);
        if (!fd) {
            if (!isGone(errno))
                m_visitor.refused(worker, folder->tag, folder->path, errno);
        } else if (isSameFolder(fd.get(), *folder)) {
            listFolder(worker, fd.get(), folder, buffer, subfolders);
        }
        // Closed before going on, so a thread holds at most one folder open, however deep the tree
        // is.
        fd.reset();
        if (isCancelled())
            return;
        // A folder that could not be opened or was replaced comes here too: its share must end, or
        // its ancestors would never be left.
        m_visitor.listed(worker, folder->tag);
        if (!subfolders.empty()) {
            // Must come before the push: a subfolder finished by another thread would otherwise
            // take the count to 0 too early. Relaxed order is enough, as the folder's own share is
            // still held and the mutex publishes the change.
            folder->pending.fetch_add(int(subfolders.size()), std::memory_order_relaxed);
            std::lock_guard lock(m_mutex);
            for (std::shared_ptr<Folder> &subfolder : subfolders)
                m_stack.push_back(std::move(subfolder));
            m_wake.notify_all();
        }
        leave(worker, folder);
    }

    // A folder opened by path must still be the one its parent listed, on this file
    // system: the path may have been replaced, or a file system mounted on it.
    bool isSameFolder(int fd, const Folder &folder) const
    {
        if (!folder.parent)
            return true;
        struct statx values { };
        if (::statx(fd, "", AT_EMPTY_PATH, statxMask, &values) != 0)
            return false;
        return isOnRootFileSystem(values) && values.stx_ino == folder.inode;
    }

    bool isOnRootFileSystem(const struct statx &values) const
    {
        if (makedev(values.stx_dev_major, values.stx_dev_minor) != m_device)
            return false;
        // A bind mount has the same device but another mount id. Where either id is missing, the
        // device alone decides.
        return !m_hasMountId || !(values.stx_mask & STATX_MNT_ID) || values.stx_mnt_id == m_mountId;
    }

    void listFolder(int worker, int fd, const std::shared_ptr<Folder> &folder, std::vector<char> &buffer,
        std::vector<std::shared_ptr<Folder>> &subfolders)
    {
        UsageEntry entry;
        for (;;) {
            const ssize_t count = ::getdents64(fd, buffer.data(), buffer.size());
            if (count == 0)
                return;
            if (count < 0) {
                // Saved at once, since the calls below may change errno.
                const int error = errno;
                if (!folder->parent) {
                    std::lock_guard lock(m_mutex);
                    m_rootError = FsError::fromErrno(error);
                } else {
                    m_visitor.refused(worker, folder->tag, folder->path, error);
                }
                return;
            }
            for (ssize_t offset = 0; offset < count;) {
                if (isCancelled())
                    return;
                const auto *record = reinterpret_cast<const struct dirent64 *>(buffer.data() + offset);
                // Advanced before any `continue`, so that a skipped entry cannot be met again.
                offset += record->d_reclen;
                const char *name = record->d_name;
                if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                    continue;
                struct statx values { };
                if (::statx(fd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, statxMask, &values) != 0)
                    continue;
                if (!isOnRootFileSystem(values))
                    continue;
                entry.name = QByteArrayView(name, qsizetype(std::strlen(name)));
                entry.type = entryTypeOfMode(values.stx_mode);
                entry.allocated = qint64(values.stx_blocks) * 512;
                entry.device = makedev(values.stx_dev_major, values.stx_dev_minor);
                entry.inode = values.stx_ino;
                entry.links = values.stx_nlink;
                const UsageVisitor::Tag tag = m_visitor.visit(worker, folder->tag, folder->path, entry);
                if (tag && entry.type == EntryType::directory) {
                    auto subfolder = std::make_shared<Folder>();
                    // The name points into the read buffer, which the next getdents64 overwrites,
                    // so the path needs its own copy.
                    subfolder->path = folder->path.child(entry.name.toByteArray());
                    subfolder->tag = tag;
                    subfolder->parent = folder;
                    subfolder->inode = values.stx_ino;
                    subfolders.push_back(std::move(subfolder));
                }
            }
        }
    }

    // Ends one share of `folder`; the last share to end leaves it, and then ends its
    // parent's share.
    void leave(int worker, std::shared_ptr<Folder> folder)
    {
        // fetch_sub gives the value before the subtraction, so 1 means that this was the last
        // share. The acquire-release order lets this thread see what the others did for the folder
        // before it calls `left`.
        while (folder && folder->pending.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            m_visitor.left(worker, folder->tag);
            folder = folder->parent;
        }
    }

    const UsageWalkOptions &m_options;
    UsageVisitor &m_visitor;
    UniqueFd m_rootFd;
    dev_t m_device = 0;
    bool m_hasMountId = false;
    quint64 m_mountId = 0;

    std::mutex m_mutex; // guards what follows
    std::condition_variable m_wake;
    std::vector<std::shared_ptr<Folder>> m_stack; // folders met and not yet walked
    int m_busy = 0; // threads walking a folder
    bool m_finished = false;
    std::optional<FsError> m_rootError;
};

} // namespace

// Each call has a UsageWalk of its own, as the finished flag and the root descriptor serve for one
// run.
std::optional<FsError> walkUsage(
    const FilePath &root, UsageVisitor::Tag rootTag, const UsageWalkOptions &options, UsageVisitor &visitor)
{
    UsageWalk walk(options, visitor);
    return walk.run(root, rootTag);
}

} // namespace qb
