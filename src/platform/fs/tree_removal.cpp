#include "platform/fs/tree_removal.h"

#include "platform/fs/directory_reader.h"
#include "platform/fs/mount_points.h"
#include "platform/fs/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <utility>

namespace qb {

namespace {

class TreeRemover {
public:
    // `mountId`: the mount of the top entry's folder, which the whole tree must share.
    TreeRemover(RemoveOptions options, std::optional<quint64> mountId) : m_options(options), m_mountId(mountId) { }

    // `device` is the file system of the tree, unknown (nullopt) for its top entry,
    // whose parent folder is never changed.
    void remove(int parentFd, const QByteArray &name, std::optional<dev_t> device)
    {
        if (::unlinkat(parentFd, name.constData(), 0) == 0)
            return;
        if (errno != EISDIR) {
            if (!(errno == EACCES && device && m_options.makeWritable && retryWritable(parentFd, name, 0)))
                note(errno);
            return;
        }
        removeFolder(parentFd, name, device);
    }

    std::optional<FsError> firstError;

private:
    void note(int err)
    {
        if (!firstError)
            firstError = FsError::fromErrno(err);
    }

    // The parent refused: make it writable (it is ours to destroy) and try once more.
    bool retryWritable(int parentFd, const QByteArray &name, int flags)
    {
        if (::fchmod(parentFd, 0700) != 0)
            return false;
        return ::unlinkat(parentFd, name.constData(), flags) == 0;
    }

    UniqueFd openFolder(int parentFd, const QByteArray &name)
    {
        constexpr int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        UniqueFd fd(::openat(parentFd, name.constData(), flags));
        // Not through a symlink put in the folder's place meanwhile: its target is not ours.
        if (!fd && errno == EACCES && m_options.makeWritable
            && ::fchmodat(parentFd, name.constData(), 0700, AT_SYMLINK_NOFOLLOW) == 0)
            fd.reset(::openat(parentFd, name.constData(), flags));
        return fd;
    }

    void removeFolder(int parentFd, const QByteArray &name, std::optional<dev_t> device)
    {
        UniqueFd fd = openFolder(parentFd, name);
        if (!fd) {
            note(errno);
            return;
        }
        struct stat st { };
        if (::fstat(fd.get(), &st) != 0) {
            note(errno);
            return;
        }
        // Whatever is mounted here is not part of what was asked to go, a bind mount of
        // this same file system included: it has no device of its own, and removing
        // through it would delete the files it shows from their real place. The top
        // entry itself may be a mount point too.
        if (mountIdOf(fd.get()) != m_mountId) {
            note(EBUSY);
            return;
        }
        // Another file system met below the top (a btrfs subvolume) stays as well.
        if (device && st.st_dev != *device) {
            note(EXDEV);
            return;
        }
        if (!m_passed.insert({st.st_dev, st.st_ino}).second) {
            note(ELOOP);
            return;
        }
        if (m_options.makeWritable && (st.st_mode & 0700) != 0700)
            ::fchmod(fd.get(), 0700);

        std::vector<QByteArray> names;
        if (std::optional<FsError> error = readDirectoryNames(fd.get(), names)) {
            if (!firstError)
                firstError = error;
        }
        for (const QByteArray &child : names)
            remove(fd.get(), child, st.st_dev);
        fd.reset();

        if (::unlinkat(parentFd, name.constData(), AT_REMOVEDIR) == 0)
            return;
        if (errno == EACCES && device && m_options.makeWritable && retryWritable(parentFd, name, AT_REMOVEDIR))
            return;
        note(errno);
    }

    RemoveOptions m_options;
    std::optional<quint64> m_mountId;
    std::set<std::pair<dev_t, ino_t>> m_passed;
};

} // namespace

std::optional<FsError> removeTreeAt(int parentFd, const QByteArray &name, RemoveOptions options)
{
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/'))
        return FsError::fromErrno(EINVAL);
    TreeRemover remover(options, mountIdOf(parentFd));
    remover.remove(parentFd, name, std::nullopt);
    return remover.firstError;
}

std::optional<FsError> removeTree(const FilePath &path, RemoveOptions options)
{
    const FilePath standardized = path.standardized();
    if (standardized.isRoot())
        return FsError::fromErrno(EBUSY);
    // Refused whole, before anything goes, and with the mount named.
    if (std::optional<FsError> refusal = mountPointWithinError(standardized))
        return refusal;
    UniqueFd parent(::open(standardized.parent().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent)
        return FsError::fromErrno(errno);
    return removeTreeAt(parent.get(), standardized.lastComponentBytes(), options);
}

} // namespace qb
