/*
 * Builds the list of volumes with their capacities and answers questions about it. The caller's
 * thread supplies the mounted volumes; a detached worker adds the home folder's mount when it is
 * missing, then reads the capacities, and the finished list goes to the callback through the
 * return path. The remaining functions keep no state and work on a list or volume already built:
 * one matches a folder to its mount by path bytes, the others derive how full a volume is.
 */
#include "disk/volume_info.h"

#include "platform/desktop/user_folders.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/mount_points.h"
#include "platform/fs/mount_questions.h"
#include "platform/fs/volume_capacity.h"

#include <algorithm>

namespace qb {

namespace {

// The mount of the home folder, when none of `volumes` is it.
std::optional<MountedVolume> separateHomeVolume(const std::vector<MountedVolume> &volumes)
{
    // The home folder may lie on a share that does not answer either.
    const std::optional<MountPoint> mount =
        askMounts<MountPoint>(QByteArrayLiteral("homeMount"), {homeFolder()}, mountAnswerLimit, mountHolding).front();
    if (!mount)
        return std::nullopt;
    const FilePath root = mount->path.standardized();
    // Mounts are compared by standardized root, so a home folder lying on a volume already listed
    // adds no second entry.
    if (std::any_of(volumes.begin(), volumes.end(), [&](const MountedVolume &volume) { return volume.root == root; }))
        return std::nullopt;
    return MountedVolume{root, root.lastComponent(), false, isNetworkFileSystem(mount->type)};
}

std::vector<VolumeInfo> volumesWithHome(std::vector<MountedVolume> mounted)
{
    if (std::optional<MountedVolume> home = separateHomeVolume(mounted))
        mounted.push_back(std::move(*home));
    return volumesWithCapacity(mounted);
}

} // namespace

void loadVolumesLater(const std::vector<MountedVolume> &mounted, const std::shared_ptr<ReturnPath> &path,
    std::function<void(std::vector<VolumeInfo>)> then)
{
    // The list is captured by copy because the worker may run after the caller's vector is gone.
    runDetached(
        path, [mounted] { return volumesWithHome(mounted); }, std::move(then));
}

void askVolumesLater(const std::shared_ptr<ReturnPath> &path, std::function<void(std::vector<VolumeInfo>)> then)
{
    loadVolumesLater(mountedVolumes(), path, std::move(then));
}

std::vector<VolumeInfo> volumesWithCapacity(const std::vector<MountedVolume> &mounted)
{
    std::vector<FilePath> roots;
    for (const MountedVolume &volume : mounted)
        roots.push_back(volume.root);
    const std::vector<std::optional<VolumeCapacity>> capacities = volumeCapacities(roots, mountAnswerLimit);

    std::vector<VolumeInfo> volumes;
    for (std::size_t index = 0; index < mounted.size(); ++index) {
        const MountedVolume &volume = mounted[index];
        // Capacities pair with volumes by index, so `roots` must keep one entry per volume, in the
        // same order.
        const std::optional<VolumeCapacity> &capacity = capacities[index];
        if (!capacity || capacity->total <= 0)
            continue;
        VolumeInfo info;
        info.url = volume.root;
        info.name = volume.name.isEmpty() ? volume.root.lastComponent() : volume.name;
        info.total = capacity->total;
        // A negative available count becomes 0, which keeps the used share from passing 1.
        info.free = std::max<qint64>(capacity->available, 0);
        info.freeWithPurgeable = info.free;
        info.isInternal = !volume.isRemovable && !volume.isNetwork;
        volumes.push_back(std::move(info));
    }
    return volumes;
}

std::optional<VolumeInfo> volumeHolding(const std::vector<VolumeInfo> &volumes, const FilePath &folder)
{
    std::optional<VolumeInfo> best;
    for (const VolumeInfo &volume : volumes) {
        const QByteArray &mount = volume.url.bytes();
        const QByteArray &path = folder.bytes();
        // Reading the byte after the prefix stays in range: equal paths were accepted before, so
        // `path` is longer here. A mount ending in a slash, such as "/", needs no such check.
        const bool holds =
            path == mount || (path.startsWith(mount) && (mount.endsWith('/') || path.at(mount.size()) == '/'));
        // For /home/x, "/home" (5 bytes) replaces "/" (1 byte).
        if (holds && (!best || mount.size() > best->url.bytes().size()))
            best = volume;
    }
    return best;
}

double usedFraction(const VolumeInfo &volume)
{
    if (volume.total <= 0)
        return 0;
    // With total 100 and 10 free this gives 0.9; a free size above the total gives 0.
    return double(std::max<qint64>(0, volume.total - volume.freeWithPurgeable)) / double(volume.total);
}

bool isNearlyFull(const VolumeInfo &volume)
{
    return usedFraction(volume) > 0.9;
}

} // namespace qb
