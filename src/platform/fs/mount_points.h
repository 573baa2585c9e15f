#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/fs_error.h"

#include <optional>
#include <vector>

namespace qb {

struct MountPoint {
    FilePath path; // where it is mounted, as the kernel reports it
    QByteArray type; // "ext4", "tmpfs", "vfat" …
    quint64 id = 0; // the kernel's mount id
    // What is mounted: a device path ("/dev/nvme0n1p2", also for every btrfs
    // subvolume of that device), or a name for file systems without one ("tmpfs").
    QByteArray source;
    QByteArray options; // this mount's own options: "rw,relatime", "ro,nosuid"

    // Mounted read-only ("ro" among the options).
    bool isReadOnly() const;
};

// The mounts this process sees, from /proc/self/mountinfo, in the kernel's order.
std::vector<MountPoint> mountPoints();

// The mounts of a mountinfo text, in its order; lines it cannot read are skipped.
std::vector<MountPoint> parseMountInfo(const QByteArray &text);

// The mount that holds the entry at `path` (the entry itself is not followed when it
// is a symlink: a link lives where its folder lives). None when it cannot be read.
std::optional<MountPoint> mountHolding(const FilePath &path);

// The mount points at `path` and below it, in the kernel's order, each under `path`
// as given (the kernel's list names them by their real path: symlinks in the folders
// above `path` are resolved to compare, the entry itself is never followed). A bind
// mount of the same file system counts like any other: it has no device of its own.
// Empty when there is none or `path` cannot be resolved.
std::vector<FilePath> mountPointsWithin(const FilePath &path);

// The refusal for removing, trashing or moving an entry that holds the mount point
// `mountPoint`: EBUSY, as the kernel answers for a mount point, with a text that names it.
FsError mountPointInsideError(const FilePath &mountPoint);
// That refusal for the first mount point at or below `path`; none when it holds none.
std::optional<FsError> mountPointWithinError(const FilePath &path);

// The id of the mount that holds the open file `fd` (statx, or /proc/self/fdinfo on
// kernels before 5.8); none when neither tells. Two entries with the same device lie
// on different mounts, a bind mount's and its source's, when their ids differ.
std::optional<quint64> mountIdOf(int fd);

// File systems of the kernel's own (proc, sysfs, cgroups …) that hold no user files.
bool isVirtualFileSystem(const QByteArray &type);

// File systems whose data lives on another machine (NFS, SMB, SSH …), whose server
// may be slow to answer or not answer at all.
bool isNetworkFileSystem(const QByteArray &type);

} // namespace qb
