#pragma once

#include "platform/fs/file_path.h"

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

// File systems of the kernel's own (proc, sysfs, cgroups …) that hold no user files.
bool isVirtualFileSystem(const QByteArray &type);

// File systems whose data lives on another machine (NFS, SMB, SSH …), whose server
// may be slow to answer or not answer at all.
bool isNetworkFileSystem(const QByteArray &type);

} // namespace qb
