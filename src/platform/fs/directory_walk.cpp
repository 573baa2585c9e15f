#include "platform/fs/directory_walk.h"

#include "platform/fs/unique_fd.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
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

class TreeWalk {
public:
    TreeWalk(const WalkOptions &options, const std::function<WalkStep(const WalkEntry &)> &visit)
        : m_options(options), m_visit(visit), m_buffer(readBufferSize)
    {
    }

    bool run(const FilePath &root)
    {
        // The root is the folder the user is looking at: a symlink to it is fine.
        UniqueFd fd(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!fd)
            return false;
        const std::optional<FolderIdentity> identity = identityOf(fd.get());
        if (!identity)
            return false;
        m_entered.insert(*identity);
        if (!pushAndRead(root, std::move(fd), *identity, 0))
            return true;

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
            if (!childIdentity || !m_entered.insert(*childIdentity).second)
                continue;
            const int depth = top.depth + 1;
            if (!pushAndRead(top.path.child(name), std::move(child), *childIdentity, depth))
                return true;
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
                const WalkStep step = m_visit(entry);
                if (step == WalkStep::stop)
                    return false;
                if (isFolder && m_options.descend && step == WalkStep::proceed)
                    frame.subfolders.emplace_back(name);
            }
        }
    }

    const WalkOptions &m_options;
    const std::function<WalkStep(const WalkEntry &)> &m_visit;
    std::vector<char> m_buffer;
    std::vector<Frame> m_stack;
    std::unordered_set<FolderIdentity, FolderIdentityHash> m_entered;
    int m_openFolders = 0;
};

} // namespace

bool walkTree(const FilePath &root, const WalkOptions &options, const std::function<WalkStep(const WalkEntry &)> &visit)
{
    TreeWalk walk(options, visit);
    return walk.run(root);
}

} // namespace qb
