#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/fs_error.h"

#include <optional>

namespace qb {

// Renames without ever replacing what is at `to`. Returns no value on success;
// otherwise the error: isAlreadyExists() when the name is taken (by anything,
// a dangling symlink included), isCrossDevice() when the two lie on different file
// systems, so that the caller can copy instead.
[[nodiscard]] std::optional<FsError> renameNoReplace(const FilePath &from, const FilePath &to);

} // namespace qb
