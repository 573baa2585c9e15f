#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace qb {

// Everything the disk-details sheet shows for one mounted volume, gathered in one pass
// by DiskInfoLoader and never changed afterwards. Texts are finished display texts in
// the user's language; sizes the sheet draws or adds up itself also stand as numbers.
struct DiskInfoReport {
    // One caption and its value.
    struct Row {
        QString label;
        QString value;

        friend bool operator==(const Row &, const Row &) = default;
    };

    // A file system (or swap area) inside an encrypted or logical-volume container.
    struct APFSVolume {
        QString id; // the device's name ("vg-home"); "?" when none is given
        QString name; // its label; its identifier when it has none
        QString role; // what it serves as, from where it is mounted
        qint64 used = 0; // bytes in use; 0 when not mounted
        std::optional<QString> mountPoint;
        bool encrypted = false; // an encrypted device lies between it and the partition
    };

    struct Partition {
        QString id; // "nvme0n1p3"; "?" when none is given
        QString name; // its label or partition label, else the name its type implies
        QString type; // the partition-type text
        qint64 size = 0;
        // The container on this partition (LUKS and/or LVM): its top device, the one
        // lying on the partition. Absent when there is none or it has no single device.
        std::optional<QString> containerID;
        // The container's free space: not known without administrator rights.
        std::optional<qint64> containerFree;
        std::vector<APFSVolume> volumes; // the container's volumes, largest `used` first
    };

    struct PhysicalDisk {
        QString id; // the kernel's name: "nvme0n1", "sda", "loop0"
        QString model; // "Disco " and the identifier when the disk gives no model
        std::vector<Row> fields;
        QString scheme; // the partition-scheme text
        qint64 size = 0;
        std::vector<Partition> partitions; // in the order the device listing gives them
    };

    struct SwapFile {
        QString name; // the swap file's path
        qint64 size = 0; // bytes; 0 when it cannot be read
        std::optional<QDateTime> date; // last modified; absent when it cannot be read
    };

    QString volumeName;
    std::vector<Row> volumeFields;
    std::vector<PhysicalDisk> disks; // ordered by identifier in plain text order
    std::vector<Row> swapFields; // empty when the swap usage cannot be read
    std::vector<SwapFile> swapFiles; // in name order, numbers by value
    std::vector<Row> activityFields; // always three rows
};

} // namespace qb
