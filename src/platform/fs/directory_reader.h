#pragma once

#include "platform/fs/fs_error.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace qb {

// Appends the names in an open folder ("." and ".." left out) to `names`, as raw bytes,
// in the order the kernel gives them, from the folder's first entry whatever was read
// of it before. The descriptor stays open and usable by the caller for *at calls: the
// listing, the tree copy, the removal and the archive writer work relative to open
// folders so that no path is ever resolved twice.
//
// No value when the whole folder was read; otherwise the error, with the names read
// until then appended.
[[nodiscard]] std::optional<FsError> readDirectoryNames(int directoryFd, std::vector<QByteArray> &names);

} // namespace qb
