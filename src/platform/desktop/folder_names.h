#pragma once

#include "platform/fs/file_path.h"

#include <QString>

namespace qb {

// The name a folder is shown under, the same in breadcrumbs, tab titles and the
// folder tree: the root label for "/", the volume's name for the mount point of a
// volume the desktop shows, otherwise the last path component as stored on disk.
// Main thread only: it asks the volume monitor (see mountedVolumes).
QString folderDisplayName(const FilePath &folder);

} // namespace qb
