#pragma once

#include "platform/desktop/mounted_volumes.h"
#include "platform/fs/file_path.h"

#include <QString>

#include <vector>

namespace qb {

// The name a folder is shown under, the same in breadcrumbs, tab titles and the
// folder tree: the root label for "/", the volume's name for the mount point of a
// volume the desktop shows, otherwise the last path component as stored on disk.
// Never touches the disk. Main thread only: it asks the volume monitor (see
// mountedVolumes).
QString folderDisplayName(const FilePath &folder);
// The same, its volume looked up in `volumes` (mountedVolumes read once for many names).
QString folderDisplayName(const FilePath &folder, const std::vector<MountedVolume> &volumes);
// The same for a folder known to be a mount point or not, without asking the file
// system: isMountPoint can be asked on a worker, where a hung mount holds no window.
QString folderDisplayName(const FilePath &folder, bool isMount);
// A mount point lies on another device than its parent folder. Any thread.
bool isMountPoint(const FilePath &folder);

} // namespace qb
