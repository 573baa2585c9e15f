/*
 * Reads the size and free space of mounted file systems with statvfs, either directly on the
 * calling thread or, under a time limit, by passing the same function to askMounts.
 */
#include "platform/fs/volume_capacity.h"

#include "platform/fs/mount_questions.h"

#include <sys/statvfs.h>

namespace qb {

namespace {

std::optional<VolumeCapacity> readCapacity(const FilePath &mountPoint)
{
    struct statvfs values { };
    if (::statvfs(mountPoint.c_str(), &values) != 0)
        return std::nullopt;
    // Both counts are in units of f_frsize and are widened before multiplying: 1000 blocks of 4096
    // bytes give 4096000.
    return VolumeCapacity{
        qint64(values.f_blocks) * qint64(values.f_frsize), qint64(values.f_bavail) * qint64(values.f_frsize)};
}

} // namespace

std::vector<std::optional<VolumeCapacity>> volumeCapacities(
    const std::vector<FilePath> &mountPoints, std::chrono::milliseconds limit)
{
    return askMounts<VolumeCapacity>(QByteArrayLiteral("capacity"), mountPoints, limit, readCapacity);
}

std::optional<VolumeCapacity> volumeCapacity(const FilePath &mountPoint, std::optional<std::chrono::milliseconds> limit)
{
    if (!limit)
        return readCapacity(mountPoint);
    return volumeCapacities({mountPoint}, *limit).front();
}

} // namespace qb
