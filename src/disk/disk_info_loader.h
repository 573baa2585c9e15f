#pragma once

#include "disk/disk_info_report.h"
#include "platform/fs/file_path.h"
#include "platform/fs/mount_points.h"
#include "platform/fs/volume_capacity.h"
#include "platform/system/block_devices.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>
#include <vector>

namespace qb {

// Where the loader reads the host: the real /proc and /sys, or fixture trees in tests.
struct DiskInfoSources {
    QByteArray procRoot = QByteArrayLiteral("/proc");
    QByteArray sysRoot = QByteArrayLiteral("/sys");
    // How long each system tool (lsblk, smartctl) and UDisks2 may take before the load
    // goes on without its answer.
    std::chrono::milliseconds commandLimit{5000};
};

// What the report of one volume starts from: read from the running system by load, or
// from recorded mountinfo and lsblk output in tests.
struct DiskInfoVolumeFacts {
    MountPoint mount; // the mount holding the volume's address (its path alone when none)
    std::optional<VolumeCapacity> capacity;
    std::vector<MountPoint> mounts; // the whole mount table: where the swap files live
    std::vector<BlockDevice> devices; // lsblk's device tree; empty when unknown
};

// Gathers the disk-details report of a mounted volume. Keeps no state: every call
// starts afresh, blocks until each tool has answered or run out of time, and never
// fails (what cannot be read is left out). Run it off the main thread.
class DiskInfoLoader final {
public:
    DiskInfoLoader() = delete;

    // The report of the volume that holds `address` (any file or folder on it).
    static DiskInfoReport load(const FilePath &address, const DiskInfoSources &sources = {});
    // The report from facts already gathered; the disks' health, NVMe details, swap and
    // activity are still read through `sources`.
    static DiskInfoReport build(const DiskInfoVolumeFacts &facts, const DiskInfoSources &sources);

    // The label tables: raw values of lsblk, sysfs and the SMART verdict to display
    // texts. Exact comparisons of whole texts, except brandName.

    // The maker of a disk from its model: known prefixes of the upper-cased model, else
    // its first word as written, "—" when it has none.
    static QString brandName(const QString &model);
    // The connection of a disk from its transport (TRAN, or "loop" for a disk image).
    static QString busLabel(const std::optional<QString> &transport);
    // The health text of a SMART verdict ("Verified", "Failing").
    static QString smartLabel(const std::optional<QString> &status);
    // The name of a partition without a label, from its type name (PARTTYPENAME).
    static QString partitionName(const QString &typeName);
    // The type text of a partition from its type name; "—" for none.
    static QString partitionTypeLabel(const QString &typeName);
    // The partition-scheme text of a disk from its table type (PTTYPE).
    static QString schemeLabel(const std::optional<QString> &tableType);
    // The role text of a volume in a container ("System", "Data", "Preboot", "VM").
    static QString apfsRoleLabel(const std::optional<QString> &role);
};

} // namespace qb
