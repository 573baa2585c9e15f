#include "platform/fs/mount_points.h"

#include "platform/system/kernel_file.h"
#include "platform/system/kernel_text.h"

#include <QSet>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>

namespace qb {

bool MountPoint::isReadOnly() const
{
    return options.split(',').contains("ro");
}

std::vector<MountPoint> parseMountInfo(const QByteArray &text)
{
    std::vector<MountPoint> mounts;
    // "36 35 98:0 /root /mnt/point rw,noatime shared:1 - ext4 /dev/sda1 rw"
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype separator = fields.indexOf("-");
        if (fields.size() < 6 || separator < 6 || separator + 1 >= fields.size())
            continue;
        MountPoint mount;
        mount.id = fields[0].toULongLong();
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

bool isVirtualFileSystem(const QByteArray &type)
{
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
    return network.contains(type);
}

} // namespace qb
