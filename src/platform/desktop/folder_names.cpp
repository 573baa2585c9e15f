#include "platform/desktop/folder_names.h"

#include "platform/desktop/mounted_volumes.h"
#include "platform/fs/file_status.h"

namespace qb {

// A mount point lies on another device than its parent folder.
static bool isMountPoint(const FilePath &folder)
{
    const std::optional<FileStatus> self = statPath(folder, FollowLinks::no);
    const std::optional<FileStatus> parent = statPath(folder.parent(), FollowLinks::yes);
    return self && parent && self->isDirectory() && self->device != parent->device;
}

QString folderDisplayName(const FilePath &folder)
{
    const FilePath path = folder.standardized();
    if (path.isRoot())
        return rootVolumeLabel();
    if (isMountPoint(path)) {
        for (const MountedVolume &volume : mountedVolumes()) {
            if (volume.root == path)
                return volume.name;
        }
    }
    return path.lastComponent();
}

} // namespace qb
