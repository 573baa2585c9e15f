#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qb {

// What the kernel tells about the NVMe controller behind one disk.
struct NvmeDetails {
    std::optional<QString> firmware; // firmware_rev, without surrounding blanks
    std::optional<QString> link; // the PCIe link: "8.0 GT/s PCIe, x4"
    std::optional<bool> trim; // the disk accepts discards (queue/discard_max_bytes > 0)
};

// The details of the disk `diskName` ("nvme0n1") from the sysfs tree at `sysRoot` ("/sys"
// on a real host): its controller is the one under class/nvme that holds the namespace,
// so two identical drives each get their own firmware. None when no NVMe controller
// holds the disk.
std::optional<NvmeDetails> readNvmeDetails(const QByteArray &sysRoot, const QByteArray &diskName);

} // namespace qb
