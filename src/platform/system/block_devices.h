#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <vector>

namespace qb {

// One block device as lsblk lists it, with the devices built on it as children: a disk
// holds its partitions, a partition an encrypted device or logical volumes, and so on
// up to the file systems. A device built on several others (a volume group spanning
// two disks) appears below each of them.
struct BlockDevice {
    QString name; // NAME: "nvme0n1p3", "cryptroot", "vg-home"
    QByteArray kernelName; // KNAME: "dm-1"
    QByteArray path; // PATH: "/dev/mapper/vg-home"
    QString type; // TYPE: "disk", "loop", "part", "crypt", "lvm", "rom", "raid1" …
    QString model; // MODEL, without surrounding blanks; empty when the disk gives none
    QString vendor; // VENDOR, likewise
    QString transport; // TRAN: "nvme", "sata", "usb" …; empty when unknown
    std::optional<bool> rotational; // ROTA
    std::optional<bool> removable; // RM
    std::optional<bool> hotplug; // HOTPLUG
    std::optional<qint64> size; // SIZE in bytes
    std::optional<qint64> logicalSectorSize; // LOG-SEC in bytes
    std::optional<qint64> fileSystemUsed; // FSUSED in bytes, for a mounted file system
    QString label; // LABEL of the file system
    QString partitionLabel; // PARTLABEL
    QString partitionTypeName; // PARTTYPENAME: "EFI System", "Linux filesystem" …
    QString partitionTableType; // PTTYPE: "gpt", "dos"
    QString fileSystemType; // FSTYPE: "ext4", "swap", "crypto_LUKS", "LVM2_member" …
    QString uuid; // UUID of the file system
    QStringList mountPoints; // where it is mounted ("[SWAP]" for an active swap area)
    std::vector<BlockDevice> children;
};

// The devices of lsblk's JSON (-J -b with the columns above), as top-level devices with
// their children. Values may come as JSON numbers and Booleans or, from older lsblk,
// as texts; a value of another type, or null, is absent. Empty for text that is not
// such JSON.
std::vector<BlockDevice> parseBlockDevices(const QByteArray &json);

// The ways down the tree to the device that `devicePath` names: each a list of devices
// from a top-level device to that one. The path is compared with each device's PATH
// ("/dev/mapper/vg-root") and, resolved, with its kernel node ("/dev/dm-1"), never by
// device number (a btrfs subvolume shows an anonymous one). Empty when none matches.
using BlockDeviceChain = std::vector<const BlockDevice *>;
std::vector<BlockDeviceChain> deviceChains(const std::vector<BlockDevice> &devices, const QByteArray &devicePath);

// Runs lsblk once for the whole device tree. None when it is not installed, fails or
// takes longer than `limit`.
std::optional<std::vector<BlockDevice>> readBlockDevices(std::chrono::milliseconds limit);

} // namespace qb
