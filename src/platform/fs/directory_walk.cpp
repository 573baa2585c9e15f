#include "platform/fs/directory_walk.h"

#include "platform/fs/unique_fd.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_set>

namespace qb {

std::optional<FileStatus> WalkEntry::status() const
{
    return statAt(folderFd, QByteArray(name.data(), name.size()).constData(), FollowLinks::yes);
}

namespace {

// Folders kept open at once. Deeper ones close the shallowest open folder, which is
// opened again by path (and checked to be the same folder) when the walk returns to it.
constexpr int maxOpenFolders = 64;
constexpr size_t readBufferSize = 64 * 1024;

struct FolderIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    friend bool operator==(const FolderIdentity &, const FolderIdentity &) = default;
};

struct FolderIdentityHash {
    size_t operator()(const FolderIdentity &id) const { return std::hash<ino_t>()(id.inode) * 31 + id.device; }
};

struct Frame {
    FilePath path;
    UniqueFd fd;
    FolderIdentity identity;
    int depth = 0;
    std::vector<QByteArray> subfolders;
    size_t next = 0;
};

// Some file systems leave the type out of the folder record; ask the entry itself.
EntryType typeOfEntry(int folderFd, const char *name)
{
    struct stat st { };
    if (::fstatat(folderFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return EntryType::unknown;
    return entryTypeOfMode(st.st_mode);
}

std::optional<FolderIdentity> identityOf(int fd)
{
    struct stat st { };
    if (::fstat(fd, &st) != 0)
        return std::nullopt;
    return FolderIdentity{st.st_dev, st.st_ino};
}

// What the threads of one walk share: the folders entered so far, so that none is
// entered twice, and whether a visitor has ended the walk.
class WalkShared {
public:
    // False when the folder was entered before.
    bool enter(const FolderIdentity &identity)
    {
        const std::lock_guard lock(m_mutex);
        return m_entered.insert(identity).second;
    }
    void stop() { m_stopped.store(true, std::memory_order_relaxed); }
    bool stopped() const { return m_stopped.load(std::memory_order_relaxed); }

private:
    std::mutex m_mutex;
    std::unordered_set<FolderIdentity, FolderIdentityHash> m_entered;
    std::atomic<bool> m_stopped = false;
};

UniqueFd openRoot(const FilePath &root, std::optional<FolderIdentity> &identity)
{
    // The root is the folder the user is looking at: a symlink to it is fine.
    UniqueFd fd(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    identity = fd ? identityOf(fd.get()) : std::nullopt;
    if (!identity)
        fd.reset();
    return fd;
}

// One thread's depth-first walk of a folder and everything below it.
class TreeWalk {
public:
    TreeWalk(const WalkOptions &options, WalkShared &shared, const std::function<WalkStep(const WalkEntry &)> &visit)
        : m_options(options), m_shared(shared), m_visit(visit), m_buffer(readBufferSize)
    {
    }

    // Reads the folder's own entries only; the names of the subfolders to descend into
    // are handed back. False when the visitor asked to stop.
    bool readOnly(const FilePath &path, UniqueFd fd, FolderIdentity identity, std::vector<QByteArray> &subfolders)
    {
        const bool goOn = pushAndRead(path, std::move(fd), identity, 0);
        subfolders = std::move(m_stack.back().subfolders);
        closeFrame(m_stack.back());
        m_stack.clear();
        return goOn;
    }

    // Walks the folder (entered already, at `depth`) and everything below it. False
    // when the walk was stopped.
    bool run(const FilePath &path, UniqueFd fd, FolderIdentity identity, int depth)
    {
        if (!pushAndRead(path, std::move(fd), identity, depth))
            return false;

        while (!m_stack.empty()) {
            Frame &top = m_stack.back();
            if (top.next == top.subfolders.size()) {
                closeFrame(top);
                m_stack.pop_back();
                continue;
            }
            const QByteArray name = std::move(top.subfolders[top.next++]);
            if (!ensureOpen(top))
                continue;
            UniqueFd child(::openat(top.fd.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!child)
                continue;
            const std::optional<FolderIdentity> childIdentity = identityOf(child.get());
            if (!childIdentity || !m_shared.enter(*childIdentity))
                continue;
            const int childDepth = top.depth + 1;
            if (!pushAndRead(top.path.child(name), std::move(child), *childIdentity, childDepth))
                return false;
        }
        return true;
    }

private:
    // Makes room for one more open folder by closing the shallowest one still open.
    void reserveDescriptor()
    {
        if (m_openFolders < maxOpenFolders)
            return;
        for (Frame &frame : m_stack) {
            if (frame.fd) {
                closeFrame(frame);
                return;
            }
        }
    }

    void closeFrame(Frame &frame)
    {
        if (frame.fd) {
            frame.fd.reset();
            --m_openFolders;
        }
    }

    // Opens a folder closed for lack of descriptors again. Its path may now lead
    // elsewhere (renamed, replaced by a symlink): then its remaining subfolders are
    // dropped rather than walked somewhere else.
    bool ensureOpen(Frame &frame)
    {
        if (frame.fd)
            return true;
        reserveDescriptor();
        UniqueFd fd(::open(frame.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        const std::optional<FolderIdentity> identity = fd ? identityOf(fd.get()) : std::nullopt;
        if (!identity || !(*identity == frame.identity)) {
            frame.next = frame.subfolders.size();
            return false;
        }
        frame.fd = std::move(fd);
        ++m_openFolders;
        return true;
    }

    // False when the visitor asked to stop.
    bool pushAndRead(FilePath path, UniqueFd fd, FolderIdentity identity, int depth)
    {
        reserveDescriptor();
        Frame frame;
        frame.path = std::move(path);
        frame.fd = std::move(fd);
        frame.identity = identity;
        frame.depth = depth;
        ++m_openFolders;
        m_stack.push_back(std::move(frame));
        return readFolder(m_stack.back());
    }

    bool isSkipped(const FilePath &folder, const char *name) const
    {
        if (m_options.skippedPaths.empty())
            return false;
        const FilePath path = folder.child(QByteArray(name));
        return std::find(m_options.skippedPaths.begin(), m_options.skippedPaths.end(), path)
            != m_options.skippedPaths.end();
    }

    bool readFolder(Frame &frame)
    {
        WalkEntry entry;
        entry.folderFd = frame.fd.get();
        entry.folder = &frame.path;
        entry.depth = frame.depth + 1;
        for (;;) {
            const ssize_t count = ::getdents64(frame.fd.get(), m_buffer.data(), m_buffer.size());
            if (count <= 0)
                return true; // the end, or a folder that cannot be read: passed over
            for (ssize_t offset = 0; offset < count;) {
                const auto *record = reinterpret_cast<const struct dirent64 *>(m_buffer.data() + offset);
                offset += record->d_reclen;
                const char *name = record->d_name;
                if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                    continue;
                if (!m_options.includeHidden && name[0] == '.')
                    continue;
                EntryType type = entryTypeOfMode(DTTOIF(record->d_type));
                if (type == EntryType::unknown)
                    type = typeOfEntry(frame.fd.get(), name);
                const bool isFolder = type == EntryType::directory;
                if (isFolder && isSkipped(frame.path, name))
                    continue;
                entry.name = QByteArrayView(name, qsizetype(std::strlen(name)));
                entry.type = type;
                if (m_shared.stopped())
                    return false;
                const WalkStep step = m_visit(entry);
                if (step == WalkStep::stop) {
                    m_shared.stop();
                    return false;
                }
                if (isFolder && m_options.descend && step == WalkStep::proceed)
                    frame.subfolders.emplace_back(name);
            }
        }
    }

    const WalkOptions &m_options;
    WalkShared &m_shared;
    const std::function<WalkStep(const WalkEntry &)> &m_visit;
    std::vector<char> m_buffer;
    std::vector<Frame> m_stack;
    int m_openFolders = 0;
};

} // namespace

bool walkTree(const FilePath &root, const WalkOptions &options, const std::function<WalkStep(const WalkEntry &)> &visit)
{
    // On one thread the parallel walk is this walk: the root's entries, then each of
    // its subfolders in turn, depth first.
    return walkTreeInParallel(root, options, 1, [&visit](const WalkEntry &entry, int) { return visit(entry); });
}

bool walkTreeInParallel(const FilePath &root, const WalkOptions &options, int threads,
    const std::function<WalkStep(const WalkEntry &, int thread)> &visit)
{
    std::optional<FolderIdentity> identity;
    UniqueFd rootFd = openRoot(root, identity);
    if (!rootFd)
        return false;
    WalkShared shared;
    shared.enter(*identity);
    const auto visitorOf = [&](int thread) -> std::function<WalkStep(const WalkEntry &)> {
        return [&visit, thread](const WalkEntry &entry) { return visit(entry, thread); };
    };

    // The root's own entries first, on this thread; then its subfolders are shared out,
    // each walked whole by the thread that takes it.
    const std::function<WalkStep(const WalkEntry &)> firstVisitor = visitorOf(0);
    std::vector<QByteArray> subfolders;
    const int rootFdNumber = rootFd.get();
    UniqueFd readFd(::fcntl(rootFdNumber, F_DUPFD_CLOEXEC, 0));
    if (!readFd)
        return true;
    if (!TreeWalk(options, shared, firstVisitor).readOnly(root, std::move(readFd), *identity, subfolders))
        return true;

    std::atomic<size_t> nextSubfolder = 0;
    const auto work = [&](int thread) {
        const std::function<WalkStep(const WalkEntry &)> visitor = visitorOf(thread);
        TreeWalk walk(options, shared, visitor);
        for (size_t i = nextSubfolder++; i < subfolders.size() && !shared.stopped(); i = nextSubfolder++) {
            UniqueFd child(
                ::openat(rootFdNumber, subfolders[i].constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            const std::optional<FolderIdentity> childIdentity = child ? identityOf(child.get()) : std::nullopt;
            if (!childIdentity || !shared.enter(*childIdentity))
                continue;
            if (!walk.run(root.child(subfolders[i]), std::move(child), *childIdentity, 1))
                return;
        }
    };
    const int helpers = std::max(std::min(threads, int(subfolders.size())) - 1, 0);
    std::vector<std::thread> running;
    running.reserve(size_t(helpers));
    for (int thread = 1; thread <= helpers; ++thread) {
        try {
            running.emplace_back(work, thread);
        } catch (const std::system_error &) {
            break; // no thread to be had (a process at its limit): fewer walk it
        }
    }
    work(0);
    for (std::thread &thread : running)
        thread.join();
    return true;
}

} // namespace qb
