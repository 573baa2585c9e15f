#pragma once

#include "items/file_item.h"
#include "platform/fs/fs_error.h"

#include <optional>

#include <vector>

namespace qb {

// Every item of every trash as the browser lists it: the address is the item's entry in
// its trash's files/ folder (what restore and delete take), the name and kind are
// those of the name it had before it was trashed. `error`, when given, tells why the
// home trash could not be read (allTrashedItems).
std::vector<FileItem> trashFileItems(std::optional<FsError> *error = nullptr);

} // namespace qb
