#include "platform/desktop/folder_names.h"

#include "platform/desktop/mounted_volumes.h"
#include "platform/fs/file_status.h"

namespace qb {

bool isMountPoint(const FilePath &folder)
{
    const std::optional<FileStatus> self = statPath(folder, FollowLinks::no);
    const std::optional<FileStatus> parent = statPath(folder.parent(), FollowLinks::yes);
    return self && parent && self->isDirectory() && self->device != parent->device;
}

QString folderDisplayName(const FilePath &folder)
{
    return folderDisplayName(folder, true);
}

QString folderDisplayName(const FilePath &folder, const std::vector<MountedVolume> &volumes)
{
    const FilePath path = folder.standardized();
    if (path.isRoot())
        return rootVolumeLabel();
    // The volume monitor's list is in memory and holds only mount points: a name is
    // found without asking the disk, which may belong to a mount that does not answer.
    for (const MountedVolume &volume : volumes) {
        if (volume.root == path)
            return volume.name;
    }
    return path.lastComponent();
}

QString folderDisplayName(const FilePath &folder, bool isMount)
{
    if (!isMount)
        return folderDisplayName(folder, std::vector<MountedVolume>{});
    return folderDisplayName(folder, mountedVolumes());
}

} // namespace qb
