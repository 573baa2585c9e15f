#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/unique_fd.h"

namespace qb {

// Opens the regular file at `path` for reading by its raw bytes, so that a name that
// is not valid UTF-8 opens too (Qt's file classes take text paths). A symlink is
// followed; a folder, a FIFO, a device or anything that cannot be opened gives an
// invalid descriptor. The descriptor is close-on-exec.
UniqueFd openRegularFileForReading(const FilePath &path);

} // namespace qb
