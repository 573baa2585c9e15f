#pragma once

#include "platform/fs_error.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace qb {

// The names in an open folder ("." and ".." left out), as raw bytes, in the order the
// kernel gives them. The descriptor stays open and usable by the caller for *at
// calls. Used by the tree walks (copy, removal, measuring), which
// work relative to open folders so that no path is ever resolved twice.
std::optional<FsError> readDirectoryNames(int directoryFd, std::vector<QByteArray> &names);

} // namespace qb
