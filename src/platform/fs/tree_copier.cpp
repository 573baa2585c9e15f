#include "platform/fs/tree_copier.h"

#include "platform/fs/cancel_flag.h"
#include "platform/fs/directory_reader.h"
#include "platform/fs/file_attributes.h"
#include "platform/fs/file_identity.h"
#include "platform/fs/file_status.h"
#include "platform/fs/tree_removal.h"
#include "platform/fs/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <set>
#include <utility>

namespace qb {

namespace {

using EntryId = std::pair<dev_t, ino_t>;

// Large enough that the kernel's own copy runs at full speed, small enough that a
// cancel is seen within a moment even on a slow stick.
constexpr size_t copyChunk = 4 * 1024 * 1024;
constexpr size_t bufferSize = 1024 * 1024;

class TreeCopier {
public:
    TreeCopier(const CancelFlag *cancel, CopyObserver *observer) : m_cancel(cancel), m_observer(observer) { }

    // Copies the entry `name` of `sourceFolder` to `targetName` in `targetFolder`.
    std::optional<CopyFailure> copyEntry(int sourceFolder, const QByteArray &name, int targetFolder,
        const QByteArray &targetName, const FilePath &sourcePath, bool isTop)
    {
        if (isCancelled())
            return failure(CopyFailure::Reason::cancelled, ECANCELED, sourcePath);
        struct stat st { };
        if (::fstatat(sourceFolder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return systemFailure(sourcePath);

        const Entry entry{sourceFolder, name, targetFolder, targetName, sourcePath, isTop};
        switch (st.st_mode & S_IFMT) {
        case S_IFREG:
            return copyFile(entry);
        case S_IFDIR:
            return copyFolder(entry);
        case S_IFLNK:
            return copySymlink(entry, st);
        case S_IFIFO:
            return copyFifo(entry, st);
        default:
            return failure(CopyFailure::Reason::specialFile, EOPNOTSUPP, sourcePath);
        }
    }

    // Whether the top entry was made, so that a failure knows there is something to undo.
    bool createdTop() const { return m_createdTop; }

private:
    struct Entry {
        int sourceFolder;
        const QByteArray &name;
        int targetFolder;
        const QByteArray &targetName;
        const FilePath &sourcePath;
        bool isTop;
    };

    bool isCancelled() const { return m_cancel && m_cancel->isCancelled(); }

    static CopyFailure failure(CopyFailure::Reason reason, int err, const FilePath &path)
    {
        return CopyFailure{reason, FsError::fromErrno(err), path};
    }
    static CopyFailure systemFailure(const FilePath &path, int err = errno)
    {
        return failure(CopyFailure::Reason::system, err, path);
    }

    void created(const Entry &entry)
    {
        if (entry.isTop)
            m_createdTop = true;
    }

    std::optional<CopyFailure> copyFile(const Entry &entry)
    {
        UniqueFd in(::openat(entry.sourceFolder, entry.name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (!in)
            return systemFailure(entry.sourcePath);
        struct stat st { };
        if (::fstat(in.get(), &st) != 0)
            return systemFailure(entry.sourcePath);
        // Replaced by something else since it was looked at.
        if (!S_ISREG(st.st_mode))
            return systemFailure(entry.sourcePath, EAGAIN);

        UniqueFd out(::openat(entry.targetFolder, entry.targetName.constData(),
            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!out)
            return systemFailure(entry.sourcePath);
        created(entry);

        if (m_observer)
            m_observer->fileStarted(entry.name, st.st_size);
        if (std::optional<CopyFailure> failed = copyData(in.get(), out.get(), st.st_size, entry.sourcePath))
            return failed;
        copyAttributes(AttributeEntry{in.get()}, st, AttributeEntry{out.get()});
        // Data that could not be written shows up at close on some network file systems.
        if (::close(out.release()) != 0)
            return systemFailure(entry.sourcePath);
        if (m_observer)
            m_observer->fileFinished();
        return std::nullopt;
    }

    std::optional<CopyFailure> copyData(int in, int out, qint64 expectedSize, const FilePath &path)
    {
        qint64 copied = 0;
        bool kernelCopy = true;
        for (;;) {
            if (isCancelled())
                return failure(CopyFailure::Reason::cancelled, ECANCELED, path);
            ssize_t n = -1;
            if (kernelCopy) {
                n = ::copy_file_range(in, nullptr, out, nullptr, copyChunk, 0);
                if (n < 0 && errno == EINTR)
                    continue;
                // File systems (or pairs of them) without it, and files whose size the
                // kernel does not know (/proc, /sys) go through plain reads and writes,
                // from where the kernel copy left both offsets.
                const bool unsupported = n < 0
                    && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == EBADF
                        || errno == EPERM || errno == ETXTBSY);
                if (unsupported || (n == 0 && copied < expectedSize) || (n == 0 && copied == 0)) {
                    kernelCopy = false;
                    continue;
                }
            } else {
                n = readWrite(in, out);
            }
            if (n < 0)
                return systemFailure(path);
            if (n == 0)
                return std::nullopt;
            copied += n;
            if (m_observer)
                m_observer->fileProgress(copied);
        }
    }

    // One buffer's worth: bytes copied, 0 at the end of the file, -1 on error (errno).
    ssize_t readWrite(int in, int out)
    {
        if (!m_buffer)
            m_buffer = std::make_unique<char[]>(bufferSize);
        ssize_t got;
        do {
            got = ::read(in, m_buffer.get(), bufferSize);
        } while (got < 0 && errno == EINTR);
        if (got <= 0)
            return got;
        ssize_t written = 0;
        while (written < got) {
            const ssize_t n = ::write(out, m_buffer.get() + written, size_t(got - written));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return n < 0 ? -1 : (errno = EIO, -1);
            written += n;
        }
        return got;
    }

    // A folder opened for reading (never through a symlink), with its status.
    static UniqueFd openFolder(int parent, const QByteArray &name, struct stat &st)
    {
        UniqueFd fd(::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (fd && ::fstat(fd.get(), &st) != 0)
            fd.reset();
        return fd;
    }

    std::optional<CopyFailure> copyFolder(const Entry &entry)
    {
        struct stat st { };
        UniqueFd in = openFolder(entry.sourceFolder, entry.name, st);
        if (!in)
            return systemFailure(entry.sourcePath);
        const EntryId id{st.st_dev, st.st_ino};
        // A folder this copy made: the destination lies inside the source.
        if (m_made.contains(id))
            return failure(CopyFailure::Reason::intoItself, ELOOP, entry.sourcePath);
        if (m_ancestors.contains(id))
            return failure(CopyFailure::Reason::loop, ELOOP, entry.sourcePath);

        // Owner-only while it is filled: nobody else sees a half-made folder, and a
        // read-only source folder still takes its children.
        if (::mkdirat(entry.targetFolder, entry.targetName.constData(), 0700) != 0)
            return systemFailure(entry.sourcePath);
        created(entry);
        struct stat made { };
        UniqueFd out = openFolder(entry.targetFolder, entry.targetName, made);
        if (!out)
            return systemFailure(entry.sourcePath);
        m_made.insert({made.st_dev, made.st_ino});

        std::vector<QByteArray> names;
        if (std::optional<FsError> error = readDirectoryNames(in.get(), names))
            return CopyFailure{CopyFailure::Reason::system, *error, entry.sourcePath};
        m_ancestors.insert(id);
        for (const QByteArray &child : names) {
            std::optional<CopyFailure> failed =
                copyEntry(in.get(), child, out.get(), child, entry.sourcePath.child(child), false);
            if (failed) {
                m_ancestors.erase(id);
                return failed;
            }
        }
        m_ancestors.erase(id);
        // Last, so that the children's arrival does not change the times and a
        // read-only mode does not lock them out.
        copyAttributes(AttributeEntry{in.get()}, st, AttributeEntry{out.get()});
        return std::nullopt;
    }

    std::optional<CopyFailure> copySymlink(const Entry &entry, const struct stat &st)
    {
        const std::optional<QByteArray> target = readSymlinkAt(entry.sourceFolder, entry.name.constData());
        if (!target)
            return systemFailure(entry.sourcePath);
        if (::symlinkat(target->constData(), entry.targetFolder, entry.targetName.constData()) != 0)
            return systemFailure(entry.sourcePath);
        created(entry);
        copyAttributes(AttributeEntry{-1, entry.sourceFolder, entry.name.constData(), true}, st,
            AttributeEntry{-1, entry.targetFolder, entry.targetName.constData(), true});
        return std::nullopt;
    }

    std::optional<CopyFailure> copyFifo(const Entry &entry, const struct stat &st)
    {
        if (::mkfifoat(entry.targetFolder, entry.targetName.constData(), 0600) != 0)
            return systemFailure(entry.sourcePath);
        created(entry);
        copyAttributes(AttributeEntry{-1, entry.sourceFolder, entry.name.constData()}, st,
            AttributeEntry{-1, entry.targetFolder, entry.targetName.constData()});
        return std::nullopt;
    }

    const CancelFlag *m_cancel;
    CopyObserver *m_observer;
    std::set<EntryId> m_made;
    std::set<EntryId> m_ancestors;
    std::unique_ptr<char[]> m_buffer;
    bool m_createdTop = false;
};

} // namespace

std::optional<CopyFailure> copyTree(
    const FilePath &source, const FilePath &destination, const CancelFlag *cancel, CopyObserver *observer)
{
    const FilePath from = source.standardized();
    const FilePath to = destination.standardized();
    const QByteArray fromName = from.lastComponentBytes();
    const QByteArray toName = to.lastComponentBytes();
    if (fromName.isEmpty() || toName.isEmpty())
        return CopyFailure{CopyFailure::Reason::system, FsError::fromErrno(EINVAL), from};

    UniqueFd sourceFolder(::open(from.parent().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!sourceFolder)
        return CopyFailure{CopyFailure::Reason::system, FsError::fromErrno(errno), from};
    UniqueFd targetFolder(::open(to.parent().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!targetFolder)
        return CopyFailure{CopyFailure::Reason::system, FsError::fromErrno(errno), from};

    struct stat st { };
    if (::fstatat(sourceFolder.get(), fromName.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)
        && isFolderSameOrInside(to.parent(), from))
        return CopyFailure{CopyFailure::Reason::intoItself, FsError::fromErrno(EINVAL), from};

    TreeCopier copier(cancel, observer);
    std::optional<CopyFailure> failed =
        copier.copyEntry(sourceFolder.get(), fromName, targetFolder.get(), toName, from, true);
    if (failed && copier.createdTop())
        removeTreeAt(targetFolder.get(), toName, RemoveOptions{.makeWritable = true});
    return failed;
}

} // namespace qb
