#include "platform/fs/file_attributes.h"

#include "platform/fs/unique_fd.h"

#include <QByteArray>
#include <QList>

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>

namespace qb {

namespace {

// Extended attributes of an entry, through its descriptor or, for a FIFO, through a
// path-only descriptor seen as /proc/self/fd/N (which opens nothing).
class XattrEntry {
public:
    explicit XattrEntry(const AttributeEntry &entry)
    {
        if (entry.fd >= 0) {
            m_fd = entry.fd;
            return;
        }
        m_pathFd.reset(::openat(entry.folderFd, entry.name, O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (m_pathFd)
            m_procPath = "/proc/self/fd/" + QByteArray::number(m_pathFd.get());
    }

    bool isUsable() const { return m_fd >= 0 || !m_procPath.isEmpty(); }

    QByteArray names() const
    {
        return readGrowing([this](char *buffer, size_t size) {
            return m_fd >= 0 ? ::flistxattr(m_fd, buffer, size) : ::listxattr(m_procPath.constData(), buffer, size);
        }).value_or(QByteArray());
    }

    std::optional<QByteArray> value(const char *name) const
    {
        return readGrowing([this, name](char *buffer, size_t size) {
            return m_fd >= 0 ? ::fgetxattr(m_fd, name, buffer, size)
                             : ::getxattr(m_procPath.constData(), name, buffer, size);
        });
    }

    void set(const char *name, const QByteArray &value) const
    {
        if (m_fd >= 0)
            ::fsetxattr(m_fd, name, value.constData(), size_t(value.size()), 0);
        else
            ::setxattr(m_procPath.constData(), name, value.constData(), size_t(value.size()), 0);
    }

private:
    // Asks for the size first; a value that grows between the two calls is asked again.
    // No value when it cannot be read; an empty value is a value.
    template <typename Read> static std::optional<QByteArray> readGrowing(Read read)
    {
        for (int attempt = 0; attempt < 4; ++attempt) {
            const ssize_t size = read(nullptr, 0);
            if (size < 0)
                return std::nullopt;
            if (size == 0)
                return QByteArray("");
            QByteArray buffer(size, Qt::Uninitialized);
            const ssize_t got = read(buffer.data(), size_t(buffer.size()));
            if (got >= 0) {
                buffer.truncate(got);
                return buffer;
            }
            if (errno != ERANGE)
                return std::nullopt;
        }
        return std::nullopt;
    }

    int m_fd = -1;
    UniqueFd m_pathFd;
    QByteArray m_procPath;
};

void copyExtendedAttributes(const AttributeEntry &from, const AttributeEntry &to)
{
    const XattrEntry source(from);
    const XattrEntry target(to);
    if (!source.isUsable() || !target.isUsable())
        return;
    const QByteArray names = source.names();
    for (const QByteArray &name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        // An attribute the destination refuses (another file system, a security label
        // only the system may set) is left behind, as cp -a does.
        if (const std::optional<QByteArray> value = source.value(name.constData()))
            target.set(name.constData(), *value);
    }
}

} // namespace

void copyAttributes(
    const AttributeEntry &from, const struct stat &source, const AttributeEntry &to, AttributesInPlace inPlace)
{
    if (!to.isSymlink && !from.isSymlink)
        copyExtendedAttributes(from, to);

    bool ownerKept = inPlace.owner;
    if (!ownerKept) {
        ownerKept = to.fd >= 0
            ? ::fchown(to.fd, source.st_uid, source.st_gid) == 0
            : ::fchownat(to.folderFd, to.name, source.st_uid, source.st_gid, AT_SYMLINK_NOFOLLOW) == 0;
    }
    bool groupKept = ownerKept;
    if (!ownerKept) {
        groupKept = to.fd >= 0 ? ::fchown(to.fd, uid_t(-1), source.st_gid) == 0
                               : ::fchownat(to.folderFd, to.name, uid_t(-1), source.st_gid, AT_SYMLINK_NOFOLLOW) == 0;
    }

    if (!to.isSymlink && !inPlace.mode) {
        mode_t mode = source.st_mode & 07777;
        // A set-id bit must not end up on a file owned by someone else.
        if (!ownerKept && source.st_uid != ::geteuid())
            mode &= ~mode_t(S_ISUID);
        if (!groupKept && source.st_gid != ::getegid())
            mode &= ~mode_t(S_ISGID);
        // A FIFO is changed by its name: never through a symlink that took the name meanwhile.
        if (to.fd >= 0)
            ::fchmod(to.fd, mode);
        else
            ::fchmodat(to.folderFd, to.name, mode, AT_SYMLINK_NOFOLLOW);
    }

    const struct timespec times[2] = {source.st_atim, source.st_mtim};
    if (to.fd >= 0)
        ::futimens(to.fd, times);
    else
        ::utimensat(to.folderFd, to.name, times, AT_SYMLINK_NOFOLLOW);
}

} // namespace qb
