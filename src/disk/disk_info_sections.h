#pragma once

// The parts of the disk-details report, each built by its own file for DiskInfoLoader.

#include "disk/disk_info_loader.h"

namespace qb::disk_info {

using Row = DiskInfoReport::Row;

// True when an encrypted (dm-crypt) device lies on one of the ways from a disk down to
// the device, the device itself included.
bool isEncrypted(const std::vector<BlockDeviceChain> &chains);

// The volume's rows; `chains` lead to the volume's device (none for a file system
// without one, such as tmpfs).
std::vector<Row> volumeRows(
    const DiskInfoVolumeFacts &facts, const std::vector<BlockDeviceChain> &chains, const QString &volumeName);

// The whole disks and disk images above the volume's device, in plain text order of
// their names.
std::vector<DiskInfoReport::PhysicalDisk> physicalDisks(
    const std::vector<BlockDeviceChain> &chains, const DiskInfoSources &sources);

// The swap rows and swap files, from the swap areas in use.
void addSwap(DiskInfoReport &report, const DiskInfoVolumeFacts &facts, const DiskInfoSources &sources);

// Bytes read and written by the physical disks since start-up, and the time since.
std::vector<Row> activityRows(const DiskInfoSources &sources);

} // namespace qb::disk_info
