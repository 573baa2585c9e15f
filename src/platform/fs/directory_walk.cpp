#include "platform/fs/directory_walk.h"

#include "platform/fs/kept_threads.h"
#include "platform/fs/unique_fd.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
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

// Subfolders of one folder, read by one thread and handed to another to enter and
// walk: the folder itself (open when the giver still held it open) and the names.
struct HandedFolders {
    FilePath path;
    UniqueFd fd;
    FolderIdentity identity;
    int depth = 0; // the folder's own
    std::vector<QByteArray> names;
};

// What the threads of one walk share: the folders entered so far, so that none is
// entered twice; the folders handed from a busy thread to an idle one; and whether a
// visitor has ended the walk.
class WalkShared {
public:
    // False when the folder was entered before. Every thread asks for every folder it
    // enters, so the folders are spread over several locks.
    bool enter(const FolderIdentity &identity)
    {
        EnteredShard &shard = m_entered[FolderIdentityHash()(identity) % m_entered.size()];
        const std::lock_guard lock(shard.mutex);
        return shard.folders.insert(identity).second;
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

    void give(HandedFolders folders)
    {
        const std::lock_guard lock(m_mutex);
        m_handed.push_back(std::move(folders));
        updateHunger();
        m_changed.notify_one();
    }

    // The next folder to walk, waiting while other threads are still busy and may
    // hand one over; nothing once every thread is idle or the walk has stopped.
    // `counted`: the caller is counted as waiting already (a helper's first call);
    // otherwise it was busy until now.
    std::optional<HandedFolders> take(bool counted)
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
        HandedFolders folders = std::move(m_handed.front());
        m_handed.pop_front();
        ++m_busy;
        updateHunger();
        return folders;
    }

private:
    void updateHunger() { m_hunger.store(m_waiting - int(m_handed.size()), std::memory_order_relaxed); }

    struct alignas(64) EnteredShard {
        std::mutex mutex;
        std::unordered_set<FolderIdentity, FolderIdentityHash> folders;
    };

    std::array<EnteredShard, 16> m_entered;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<HandedFolders> m_handed;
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

// The buffer folders are read into, kept by its thread between walks: a kept helper
// thread walks again and again, and a block this large, freed, is handed back to the
// system and faulted in anew the next time. A walk inside another one's visitor on
// the same thread gets one of its own.
class ReadBuffer {
public:
    ReadBuffer() : m_data(t_kept ? std::move(t_kept) : std::make_unique_for_overwrite<char[]>(readBufferSize)) { }
    ~ReadBuffer()
    {
        if (!t_kept)
            t_kept = std::move(m_data);
    }
    ReadBuffer(const ReadBuffer &) = delete;
    ReadBuffer &operator=(const ReadBuffer &) = delete;

    char *data() const { return m_data.get(); }

private:
    static thread_local std::unique_ptr<char[]> t_kept;
    std::unique_ptr<char[]> m_data;
};

thread_local std::unique_ptr<char[]> ReadBuffer::t_kept;

// One thread's depth-first walk of a folder and everything below it.
class TreeWalk {
public:
    using Visitor = std::function<WalkStep(const WalkEntry &, int thread)>;

    TreeWalk(const WalkOptions &options, WalkShared &shared, const Visitor &visit, int thread)
        : m_options(options), m_shared(shared), m_visit(visit), m_thread(thread)
    {
    }

    // Reads the folder's own entries (the folder entered already, at `depth`); resume()
    // walks below it. False when the visitor asked to stop.
    bool start(const FilePath &path, UniqueFd fd, FolderIdentity identity, int depth)
    {
        return pushAndRead(path, std::move(fd), identity, depth);
    }

    // Takes on folders handed over by another thread, walked by resume().
    void adopt(HandedFolders folders)
    {
        Frame frame;
        frame.path = std::move(folders.path);
        if (folders.fd) {
            reserveDescriptor();
            frame.fd = std::move(folders.fd);
            ++m_openFolders;
        }
        frame.identity = folders.identity;
        frame.depth = folders.depth;
        frame.subfolders = std::move(folders.names);
        m_stack.push_back(std::move(frame));
    }

    bool hasSubfolders() const { return !m_stack.empty() && !m_stack.back().subfolders.empty(); }

    // Walks every folder of the stack not yet walked and everything below them,
    // handing some to threads that wait for work. False when the walk was stopped.
    bool resume()
    {
        while (!m_stack.empty()) {
            if (m_shared.hungry())
                handOver();
            Frame &top = m_stack.back();
            if (top.next == top.subfolders.size()) {
                closeFrame(top);
                m_stack.pop_back();
                continue;
            }
            const QByteArray name = std::move(top.subfolders[top.next++]);
            if (!enterChild(top, name))
                return false;
        }
        return true;
    }

private:
    // Opens, enters and reads a subfolder of the frame; passes over one that is gone,
    // is no longer a folder, or was entered before. False when the visitor asked to stop.
    bool enterChild(Frame &frame, const QByteArray &name)
    {
        if (!ensureOpen(frame))
            return true;
        UniqueFd child(::openat(frame.fd.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!child)
            return true;
        const std::optional<FolderIdentity> identity = identityOf(child.get());
        if (!identity || !m_shared.enter(*identity))
            return true;
        return pushAndRead(frame.path.child(name), std::move(child), *identity, frame.depth + 1);
    }

    // Hands each waiting thread half of the subfolders not yet walked of the shallowest
    // folder that has some: the shallower, the more there is likely to be below them.
    // Handing many at once lets the taker hand some on in turn, so idle threads find
    // work without waiting for this one to finish a folder. This thread keeps at least
    // one folder to walk.
    void handOver()
    {
        while (m_shared.hungry()) {
            std::size_t remaining = 0;
            Frame *shallowest = nullptr;
            for (Frame &frame : m_stack) {
                const std::size_t left = frame.subfolders.size() - frame.next;
                if (left > 0 && !shallowest)
                    shallowest = &frame;
                remaining += left;
            }
            if (remaining < 2)
                return;
            const std::size_t left = shallowest->subfolders.size() - shallowest->next;
            // Half of them, or the one left when deeper folders remain to this thread.
            const std::size_t count = left == remaining ? left / 2 : std::max<std::size_t>(left / 2, 1);
            HandedFolders folders;
            folders.path = shallowest->path;
            if (shallowest->fd)
                folders.fd = UniqueFd(::fcntl(shallowest->fd.get(), F_DUPFD_CLOEXEC, 0));
            folders.identity = shallowest->identity;
            folders.depth = shallowest->depth;
            const auto from = shallowest->subfolders.end() - std::ptrdiff_t(count);
            folders.names.assign(std::make_move_iterator(from), std::make_move_iterator(shallowest->subfolders.end()));
            shallowest->subfolders.erase(from, shallowest->subfolders.end());
            m_shared.give(std::move(folders));
        }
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
            const ssize_t count = ::getdents64(frame.fd.get(), m_buffer.data(), readBufferSize);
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
                const WalkStep step = m_visit(entry, m_thread);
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
    const Visitor &m_visit;
    const int m_thread; // passed to the visitor
    ReadBuffer m_buffer;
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
    // Whoever is idle takes the next handed folder, until none is left and no thread
    // is busy to hand one over.
    const auto walkHanded = [&](TreeWalk &walk, bool counted) {
        while (std::optional<HandedFolders> folders = shared.take(counted)) {
            counted = false;
            walk.adopt(std::move(*folders));
            walk.resume();
        }
    };

    // The root's own entries first, on this thread. Then the folders below are shared
    // out at every depth: a busy thread hands half of its folders not yet walked to
    // each idle thread, so one large subfolder does not leave the others waiting.
    TreeWalk first(options, shared, visit, 0);
    if (!first.start(root, std::move(rootFd), *identity, 0))
        return true;
    HelperJobs helpers; // declared after what the helpers use: waits for them first
    if (first.hasSubfolders() && options.descend) {
        for (int thread = 1; thread < threads; ++thread) {
            shared.expectHelper();
            const bool started = helpers.start([&, thread] {
                TreeWalk walk(options, shared, visit, thread);
                walkHanded(walk, true);
            });
            if (!started) {
                shared.helperFailed(); // no thread to be had (a process at its limit): fewer walk it
                break;
            }
        }
    }
    first.resume();
    walkHanded(first, false);
    helpers.waitForAll();
    return true;
}

} // namespace qb
