#include "platform/fs/directory_walk.h"

#include "platform/fs/unique_fd.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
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

// A folder opened and entered by one thread and handed to another to walk.
struct HandedFolder {
    FilePath path;
    UniqueFd fd;
    FolderIdentity identity;
    int depth = 0;
};

// What the threads of one walk share: the folders entered so far, so that none is
// entered twice; the folders handed from a busy thread to an idle one; and whether a
// visitor has ended the walk.
class WalkShared {
public:
    // False when the folder was entered before.
    bool enter(const FolderIdentity &identity)
    {
        const std::lock_guard lock(m_mutex);
        return m_entered.insert(identity).second;
    }
    void stop()
    {
        m_stopped.store(true, std::memory_order_relaxed);
        const std::lock_guard lock(m_mutex);
        m_changed.notify_all();
    }
    bool stopped() const { return m_stopped.load(std::memory_order_relaxed); }

    // Whether a thread waits for a folder that no handed folder answers yet. Read
    // between folders by every busy thread, so it is a plain load.
    bool hungry() const { return m_hunger.load(std::memory_order_relaxed) > 0; }

    // A thread about to start counts as waiting from the start, so that the first
    // folders are handed out before the busy thread goes deep into one of them.
    void expectHelper()
    {
        const std::lock_guard lock(m_mutex);
        ++m_waiting;
        updateHunger();
    }
    void helperFailed()
    {
        const std::lock_guard lock(m_mutex);
        --m_waiting;
        updateHunger();
    }

    void give(HandedFolder folder)
    {
        const std::lock_guard lock(m_mutex);
        m_handed.push_back(std::move(folder));
        updateHunger();
        m_changed.notify_one();
    }

    // The next folder to walk, waiting while other threads are still busy and may
    // hand one over; nothing once every thread is idle or the walk has stopped.
    // `counted`: the caller is counted as waiting already (a helper's first call);
    // otherwise it was busy until now.
    std::optional<HandedFolder> take(bool counted)
    {
        std::unique_lock lock(m_mutex);
        if (!counted) {
            --m_busy;
            ++m_waiting;
            updateHunger();
        }
        m_changed.wait(lock, [&] { return !m_handed.empty() || m_busy == 0 || stopped(); });
        --m_waiting;
        if (m_handed.empty() || stopped()) {
            updateHunger();
            m_changed.notify_all(); // the others see the end too
            return std::nullopt;
        }
        HandedFolder folder = std::move(m_handed.front());
        m_handed.pop_front();
        ++m_busy;
        updateHunger();
        return folder;
    }

private:
    void updateHunger() { m_hunger.store(m_waiting - int(m_handed.size()), std::memory_order_relaxed); }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::unordered_set<FolderIdentity, FolderIdentityHash> m_entered;
    std::deque<HandedFolder> m_handed;
    int m_busy = 1; // the calling thread starts on the root
    int m_waiting = 0;
    std::atomic<int> m_hunger = 0;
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

    // Walks the folder (entered already, at `depth`) and everything below it, handing
    // folders not yet walked to threads that wait for one. False when the walk was
    // stopped.
    bool run(const FilePath &path, UniqueFd fd, FolderIdentity identity, int depth)
    {
        return start(path, std::move(fd), identity, depth) && resume();
    }

    // Reads the folder's own entries only; resume() walks below it. False when the
    // visitor asked to stop.
    bool start(const FilePath &path, UniqueFd fd, FolderIdentity identity, int depth)
    {
        return pushAndRead(path, std::move(fd), identity, depth);
    }

    bool hasSubfolders() const { return !m_stack.empty() && !m_stack.back().subfolders.empty(); }

    bool resume()
    {
        while (!m_stack.empty()) {
            while (m_shared.hungry() && handOverOne()) { }
            Frame &top = m_stack.back();
            if (top.next == top.subfolders.size()) {
                closeFrame(top);
                m_stack.pop_back();
                continue;
            }
            const QByteArray name = std::move(top.subfolders[top.next++]);
            std::optional<HandedFolder> child = enterChild(top, name);
            if (!child)
                continue;
            if (!pushAndRead(std::move(child->path), std::move(child->fd), child->identity, child->depth))
                return false;
        }
        return true;
    }

private:
    // Opens and enters a subfolder of the frame; nothing when it is gone, is no longer
    // a folder, or was entered before.
    std::optional<HandedFolder> enterChild(Frame &frame, const QByteArray &name)
    {
        if (!ensureOpen(frame))
            return std::nullopt;
        UniqueFd child(::openat(frame.fd.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!child)
            return std::nullopt;
        const std::optional<FolderIdentity> identity = identityOf(child.get());
        if (!identity || !m_shared.enter(*identity))
            return std::nullopt;
        return HandedFolder{frame.path.child(name), std::move(child), *identity, frame.depth + 1};
    }

    // Hands a waiting thread the last subfolder not yet walked of the shallowest folder
    // that has one: the shallower, the more there is likely to be below it, so the
    // threads rarely run dry again soon. This thread keeps the rest. False when it has
    // none to give.
    bool handOverOne()
    {
        for (Frame &frame : m_stack) {
            while (frame.next < frame.subfolders.size()) {
                const QByteArray name = std::move(frame.subfolders.back());
                frame.subfolders.pop_back();
                if (std::optional<HandedFolder> child = enterChild(frame, name)) {
                    m_shared.give(std::move(*child));
                    return true;
                }
            }
        }
        return false;
    }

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
    // Whoever is idle takes the next handed folder, until none is left and no thread
    // is busy to hand one over.
    const auto walkHanded = [&](TreeWalk &walk, bool counted) {
        while (std::optional<HandedFolder> folder = shared.take(counted)) {
            counted = false;
            walk.run(folder->path, std::move(folder->fd), folder->identity, folder->depth);
        }
    };

    // The root's own entries first, on this thread. Then the folders below are shared
    // out at every depth: a busy thread hands one of its folders not yet walked to
    // each idle thread, so one large subfolder does not leave the others waiting.
    const std::function<WalkStep(const WalkEntry &)> firstVisitor = visitorOf(0);
    TreeWalk first(options, shared, firstVisitor);
    if (!first.start(root, std::move(rootFd), *identity, 0))
        return true;
    std::vector<std::thread> running;
    if (first.hasSubfolders() && options.descend) {
        running.reserve(size_t(std::max(threads - 1, 0)));
        for (int thread = 1; thread < threads; ++thread) {
            shared.expectHelper();
            try {
                running.emplace_back([&, thread] {
                    const std::function<WalkStep(const WalkEntry &)> visitor = visitorOf(thread);
                    TreeWalk walk(options, shared, visitor);
                    walkHanded(walk, true);
                });
            } catch (const std::system_error &) {
                shared.helperFailed(); // no thread to be had (a process at its limit): fewer walk it
                break;
            }
        }
    }
    first.resume();
    walkHanded(first, false);
    for (std::thread &thread : running)
        thread.join();
    return true;
}

} // namespace qb
