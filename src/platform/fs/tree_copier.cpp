#include "platform/fs/tree_copier.h"

#include "platform/fs/cancel_flag.h"
#include "platform/fs/directory_reader.h"
#include "platform/fs/file_attributes.h"
#include "platform/fs/file_data_copier.h"
#include "platform/fs/file_identity.h"
#include "platform/fs/file_status.h"
#include "platform/fs/tree_removal.h"
#include "platform/fs/unique_fd.h"
#include "platform/log/platform_logging.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace qb {

namespace {

using EntryId = std::pair<dev_t, ino_t>;

// What a file created in one target folder gets without being asked: its owner and
// group (the process's, or the folder's group when the folder passes it on) and the
// mode a requested creation mode turns into (less the umask, or shaped by a default
// access control list). Learnt from the files created there, so that later ones skip
// the calls that would change nothing.
struct FolderDefaults {
    std::optional<std::pair<uid_t, gid_t>> owner;
    std::vector<std::pair<mode_t, mode_t>> modes; // requested, given

    std::optional<mode_t> modeFor(mode_t requested) const
    {
        for (const auto &[asked, given] : modes) {
            if (asked == requested)
                return given;
        }
        return std::nullopt;
    }
};

class TreeCopier {
public:
    TreeCopier(const CancelFlag *cancel, CopyObserver *observer, CopiedLinks &links)
        : m_cancel(cancel), m_observer(observer), m_links(links)
    {
    }

    // Copies the entry `name` of `sourceFolder` to `targetName` in `targetFolder`
    // (whose address is `targetFolderPath`).
    std::optional<CopyFailure> copyEntry(int sourceFolder, const QByteArray &name, int targetFolder,
        const FilePath &targetFolderPath, FolderDefaults &defaults, const QByteArray &targetName,
        const FilePath &sourcePath, bool isTop)
    {
        if (isCancelled())
            return failure(CopyFailure::Reason::cancelled, ECANCELED, sourcePath);
        struct stat st { };
        if (::fstatat(sourceFolder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return systemFailure(sourcePath);

        const Entry entry{sourceFolder, name, targetFolder, targetFolderPath, defaults, targetName, sourcePath, isTop};
        switch (st.st_mode & S_IFMT) {
        case S_IFREG:
            return copyFile(entry, st);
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
        const FilePath &targetFolderPath;
        FolderDefaults &defaults;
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

    // A later name of a file copied before becomes a link to that copy. False when
    // the data must be copied after all (no copy yet, a file system without links),
    // or with `failed` set when the name is taken.
    bool linkToCopy(const Entry &entry, const struct stat &listed, std::optional<CopyFailure> &failed)
    {
        const std::optional<FilePath> copy = m_links.copyOf(listed.st_dev, listed.st_ino);
        if (!copy)
            return false;
        if (::linkat(AT_FDCWD, copy->c_str(), entry.targetFolder, entry.targetName.constData(), 0) != 0) {
            if (errno == EEXIST)
                failed = systemFailure(entry.sourcePath);
            return false;
        }
        created(entry);
        if (m_observer) {
            m_observer->fileStarted(entry.name, listed.st_size);
            m_observer->fileFinished();
        }
        return true;
    }

    std::optional<CopyFailure> copyFile(const Entry &entry, const struct stat &listed)
    {
        const bool hasOtherNames = listed.st_nlink > 1;
        if (hasOtherNames) {
            std::optional<CopyFailure> failed;
            if (linkToCopy(entry, listed, failed) || failed)
                return failed;
        }
        UniqueFd in(::openat(entry.sourceFolder, entry.name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (!in)
            return systemFailure(entry.sourcePath);
        struct stat st { };
        if (::fstat(in.get(), &st) != 0)
            return systemFailure(entry.sourcePath);
        // Replaced by something else since it was looked at.
        if (!S_ISREG(st.st_mode))
            return systemFailure(entry.sourcePath, EAGAIN);

        // Nobody but the owner may read what is written until the copy has the
        // source's owner and group; when it has them from the start, the source's own
        // bits are safe at once and usually need no change afterwards.
        FolderDefaults &defaults = entry.defaults;
        const std::pair<uid_t, gid_t> sourceOwner{st.st_uid, st.st_gid};
        const bool ownerInPlace = defaults.owner == sourceOwner;
        const mode_t requested = st.st_mode & (ownerInPlace ? 0777 : 0700);
        UniqueFd out(::openat(entry.targetFolder, entry.targetName.constData(),
            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, requested));
        if (!out)
            return systemFailure(entry.sourcePath);
        created(entry);
        std::optional<mode_t> given = defaults.modeFor(requested);
        if (!defaults.owner || !given) {
            struct stat made { };
            if (::fstat(out.get(), &made) == 0) {
                defaults.owner = std::pair(made.st_uid, made.st_gid);
                given = made.st_mode & 07777;
                defaults.modes.emplace_back(requested, *given);
            }
        }

        if (m_observer)
            m_observer->fileStarted(entry.name, st.st_size);
        if (const int error = m_data.copy(in.get(), out.get(), st, m_cancel, m_observer)) {
            if (error == ECANCELED)
                return failure(CopyFailure::Reason::cancelled, ECANCELED, entry.sourcePath);
            return systemFailure(entry.sourcePath, error);
        }
        const AttributesInPlace inPlace{defaults.owner == sourceOwner, given == (st.st_mode & 07777)};
        copyAttributes(AttributeEntry{in.get()}, st, AttributeEntry{out.get()}, inPlace);
        // Data that could not be written shows up at close on some network file systems.
        if (::close(out.release()) != 0)
            return systemFailure(entry.sourcePath);
        if (hasOtherNames)
            m_links.remember(st.st_dev, st.st_ino, entry.targetFolderPath.child(entry.targetName));
        if (m_observer)
            m_observer->fileFinished();
        return std::nullopt;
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
        const FilePath folderPath = entry.targetFolderPath.child(entry.targetName);
        FolderDefaults defaults;
        m_ancestors.insert(id);
        for (const QByteArray &child : names) {
            std::optional<CopyFailure> failed = copyEntry(
                in.get(), child, out.get(), folderPath, defaults, child, entry.sourcePath.child(child), false);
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
    CopiedLinks &m_links;
    std::set<EntryId> m_made;
    std::set<EntryId> m_ancestors;
    FileDataCopier m_data;
    bool m_createdTop = false;
};

} // namespace

std::optional<FilePath> CopiedLinks::copyOf(dev_t device, ino_t inode) const
{
    const auto found = m_copies.find({device, inode});
    if (found == m_copies.end())
        return std::nullopt;
    return found->second;
}

void CopiedLinks::remember(dev_t device, ino_t inode, const FilePath &copy)
{
    m_copies.insert_or_assign({device, inode}, copy);
}

std::optional<CopyFailure> copyTree(const FilePath &source, const FilePath &destination, const CancelFlag *cancel,
    CopyObserver *observer, CopiedLinks *links)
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

    CopiedLinks linksOfThisTree;
    TreeCopier copier(cancel, observer, links ? *links : linksOfThisTree);
    FolderDefaults defaults;
    const FilePath toFolder = to.parent();
    std::optional<CopyFailure> failed =
        copier.copyEntry(sourceFolder.get(), fromName, targetFolder.get(), toFolder, defaults, toName, from, true);
    if (failed && copier.createdTop()) {
        // The copy's own failure is what the user hears of; a part left behind is recorded.
        if (const std::optional<FsError> error =
                removeTreeAt(targetFolder.get(), toName, RemoveOptions{.makeWritable = true}))
            qCWarning(platformLog, "cannot remove the part copied to %s: %s", to.c_str(), qPrintable(error->message));
    }
    return failed;
}

} // namespace qb
