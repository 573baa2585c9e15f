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
    return folderDisplayName(folder, isMountPoint(folder.standardized()));
}

QString folderDisplayName(const FilePath &folder, bool isMount)
{
    const FilePath path = folder.standardized();
    if (path.isRoot())
        return rootVolumeLabel();
    if (isMount) {
        for (const MountedVolume &volume : mountedVolumes()) {
            if (volume.root == path)
                return volume.name;
        }
    }
    return path.lastComponent();
}

} // namespace qb
