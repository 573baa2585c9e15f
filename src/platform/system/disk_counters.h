#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace qb {

// The bytes a whole physical disk has read and written since start-up.
struct DiskCounters {
    QByteArray name; // the kernel's name: "sda", "nvme0n1"
    quint64 bytesRead = 0;
    quint64 bytesWritten = 0;

    friend bool operator==(const DiskCounters &, const DiskCounters &) = default;
};

// The counters of /proc/diskstats (under `procRoot`, "/proc" on a real host) for the
// whole physical disks only: those with a device behind them
// (`sysRoot`/block/<name>/device, "/sys" on a real host). Partitions, loop devices,
// device-mapper and RAM disks are left out, so no byte is counted twice. The file counts
// sectors of 512 bytes whatever the disk's own sector size. None when the file cannot
// be read.
std::optional<std::vector<DiskCounters>> readDiskCounters(const QByteArray &procRoot, const QByteArray &sysRoot);

} // namespace qb
