#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/fs_error.h"

#include <optional>

namespace qb {

// Creates an empty file at `path` (mode 0666 less the umask). Fails with EEXIST when
// anything already holds the name, a dangling symlink included: an existing file is
// never opened, let alone truncated.
[[nodiscard]] std::optional<FsError> createNewFile(const FilePath &path);

// Creates a folder at `path` (mode 0777 less the umask); EEXIST when the name is taken.
[[nodiscard]] std::optional<FsError> createNewFolder(const FilePath &path);

// Makes the folder `folder` and every missing folder above it (mode 0700, for the
// user's own data), the bytes of each name kept. True when it exists afterwards.
[[nodiscard]] bool makeFolderPath(const FilePath &folder);

} // namespace qb
