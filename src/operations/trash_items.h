#pragma once

#include "items/file_item.h"

#include <vector>

namespace qb {

// Every item of every trash as the browser lists it: the address is the item's entry in
// its trash's files/ folder (what restore and delete take), the name and kind are
// those of the name it had before it was trashed.
std::vector<FileItem> trashFileItems();

} // namespace qb
