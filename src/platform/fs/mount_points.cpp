/*
 * Reads the kernel's mount list and tells which mounts touch a path. parseMountInfo turns the text
 * into MountPoint values; mountHolding then picks one by mount id, while mountPointsWithin
 * compares resolved paths and returns its results in the caller's spelling. mountPointWithinError
 * turns the first of those into an EBUSY error. Where statx gives no mount id, mountIdOf falls
 * back on the text in /proc.
 */
#include "platform/fs/mount_points.h"

#include "platform/fs/unique_fd.h"
#include "platform/system/kernel_file.h"
#include "platform/system/kernel_text.h"
#include "platform/texts/texts.h"

#include <QSet>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>

namespace qb {

bool MountPoint::isReadOnly() const
{
    // Whole items are compared, so an option like "errors=remount-ro" does not count.
    return options.split(',').contains("ro");
}

std::vector<MountPoint> parseMountInfo(const QByteArray &text)
{
    std::vector<MountPoint> mounts;
    // "36 35 98:0 /root /mnt/point rw,noatime shared:1 - ext4 /dev/sda1 rw"
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // The number of optional fields before "-" varies, so type and source are counted from it.
        // It is at index 7 in the sample above and at 6 without "shared:1", the least accepted.
        // The empty piece after the last newline is skipped as too short.
        const qsizetype separator = fields.indexOf("-");
        if (fields.size() < 6 || separator < 6 || separator + 1 >= fields.size())
            continue;
        MountPoint mount;
        mount.id = fields[0].toULongLong();
        // The kernel writes a space in a path as \040, so escapes are undone only after the line
        // was split at spaces.
        mount.path = FilePath(unescapeKernelOctal(fields[4]));
        mount.options = fields[5];
        mount.type = fields[separator + 1];
        if (separator + 2 < fields.size())
            mount.source = unescapeKernelOctal(fields[separator + 2]);
        mounts.push_back(std::move(mount));
    }
    return mounts;
}

std::vector<MountPoint> mountPoints()
{
    const std::optional<QByteArray> text = readKernelFile(QByteArrayLiteral("/proc/self/mountinfo"));
    return text ? parseMountInfo(*text) : std::vector<MountPoint>{};
}

std::optional<MountPoint> mountHolding(const FilePath &path)
{
    struct statx sx { };
    // statx can succeed without filling the mount id, hence the test of the mask.
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &sx) != 0 || !(sx.stx_mask & STATX_MNT_ID))
        return std::nullopt;
    // Later lines win: a mount stacked over another at the same place comes after it.
    std::optional<MountPoint> found;
    for (MountPoint &mount : mountPoints()) {
        if (mount.id == sx.stx_mnt_id)
            found = std::move(mount);
    }
    return found;
}

// `path` with the folders above it resolved, as the kernel's mount list names it; the
// entry itself is not followed. None when its folder cannot be resolved.
static std::optional<QByteArray> realPathOfEntry(const FilePath &path)
{
    const FilePath entry = path.standardized();
    if (entry.isRoot())
        return entry.bytes();
    char *folder = ::realpath(entry.parent().c_str(), nullptr);
    if (!folder)
        return std::nullopt;
    // With /l a link to /data, "/l/x" becomes "/data/x", even when x is itself a link.
    const FilePath real = FilePath(QByteArray(folder)).child(entry.lastComponentBytes());
    ::free(folder);
    return real.bytes();
}

// The mount id of the entry at `path`; a symlink is followed only when `follow`.
static std::optional<quint64> mountIdAt(const FilePath &path, bool follow)
{
    struct statx sx { };
    // AT_NO_AUTOMOUNT keeps the question from mounting something itself.
    const int flags = AT_NO_AUTOMOUNT | (follow ? 0 : AT_SYMLINK_NOFOLLOW);
    if (::statx(AT_FDCWD, path.c_str(), flags, STATX_MNT_ID, &sx) != 0)
        return std::nullopt;
    if (sx.stx_mask & STATX_MNT_ID)
        return sx.stx_mnt_id;
    // O_PATH needs no read permission on the entry and does not really open a device or FIFO.
    UniqueFd fd(::open(path.c_str(), O_PATH | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW)));
    return fd ? mountIdOf(fd.get()) : std::nullopt;
}

std::vector<FilePath> mountPointsWithin(const FilePath &path)
{
    std::vector<FilePath> found;
    struct stat st { };
    if (::lstat(path.c_str(), &st) != 0)
        return found;
    // Only a folder holds entries; anything else can at most be a mount point itself
    // (a file bind-mounted over it), which its own mount id tells without the list.
    if (!S_ISDIR(st.st_mode)) {
        const std::optional<quint64> own = mountIdAt(path, false);
        // A file mounted over has another mount id than its folder. The folder is followed if it
        // is a link, because the entry lies in the link's target.
        if (own && own != mountIdAt(path.standardized().parent(), true))
            found.push_back(path.standardized());
        return found;
    }
    const std::optional<QByteArray> real = realPathOfEntry(path);
    if (!real)
        return found;
    const FilePath given = path.standardized();
    const QByteArray &top = *real;
    for (const MountPoint &mount : mountPoints()) {
        const QByteArray point = mount.path.standardized().bytes();
        if (point == top) {
            // The folder itself counts when it is a mount point.
            found.push_back(given);
        } else if (point.startsWith(top) && (top == "/" || point.at(top.size()) == '/')) {
            // The next byte must be a slash, or "/mnt/ab" would count as inside "/mnt/a". With
            // "/l/d" given and "/data/d" as its real path, the mount "/data/d/usb" loses 8 bytes
            // and is returned as "/l/d/usb".
            const qsizetype skip = top == "/" ? 1 : top.size() + 1;
            found.push_back(FilePath(given.bytes() + (given.isRoot() ? "" : "/") + point.mid(skip)));
        }
    }
    return found;
}

FsError mountPointInsideError(const FilePath &mountPoint)
{
    FsError error = FsError::fromErrno(EBUSY);
    // Only the text is replaced; the code stays EBUSY.
    error.message = Quillbrook::tr("há um ponto de montagem em “%1”").arg(mountPoint.toString());
    return error;
}

std::optional<FsError> mountPointWithinError(const FilePath &path)
{
    const std::vector<FilePath> within = mountPointsWithin(path);
    if (within.empty())
        return std::nullopt;
    return mountPointInsideError(within.front());
}

std::optional<quint64> mountIdOf(int fd)
{
    struct statx sx { };
    // AT_EMPTY_PATH makes statx examine the descriptor itself, so a rename in the meantime does
    // not matter.
    if (::statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &sx) == 0 && (sx.stx_mask & STATX_MNT_ID))
        return sx.stx_mnt_id;
    const std::optional<QByteArray> info = readKernelFile("/proc/self/fdinfo/" + QByteArray::number(fd));
    if (!info)
        return std::nullopt;
    for (const QByteArray &line : info->split('\n')) {
        if (line.startsWith("mnt_id:")) {
            bool ok = false;
            // The 7 bytes of "mnt_id:" are dropped and the blank after them trimmed.
            const quint64 id = line.mid(7).trimmed().toULongLong(&ok);
            if (ok)
                return id;
        }
    }
    return std::nullopt;
}

bool isVirtualFileSystem(const QByteArray &type)
{
    // Keep the size equal to the number of names: a larger one would leave null pointers at the
    // end.
    static constexpr std::array<const char *, 20> types = {"proc", "sysfs", "cgroup", "cgroup2", "devpts", "mqueue",
        "debugfs", "tracefs", "securityfs", "pstore", "bpf", "configfs", "fusectl", "binfmt_misc", "hugetlbfs", "nsfs",
        "efivarfs", "autofs", "rpc_pipefs", "devtmpfs"};
    return std::any_of(types.begin(), types.end(), [&](const char *known) { return type == known; });
}

bool isNetworkFileSystem(const QByteArray &type)
{
    static const QSet<QByteArray> network = {
        "nfs",
        "nfs4",
        "cifs",
        "smbfs",
        "smb3",
        "ncpfs",
        "afs",
        "coda",
        "9p",
        "ceph",
        "glusterfs",
        "davfs",
        "fuse.sshfs",
        "sshfs",
        "fuse.davfs2",
        "fuse.rclone",
        "fuse.s3fs",
        "fuse.glusterfs",
    };
    // The full type name must match, so a plain "fuse" is not taken for a network file system.
    return network.contains(type);
}

} // namespace qb
