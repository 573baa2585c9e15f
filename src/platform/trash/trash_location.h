#pragma once

#include "platform/fs/file_path.h"

namespace qb {

// The user's home trash: $XDG_DATA_HOME/Trash with its files/ and info/ folders.
FilePath homeTrashFolder();
FilePath homeTrashFilesFolder();
FilePath homeTrashInfoFolder();

// Creates the home trash's folders (mode 0700) when they are missing, so that a
// new account shows an empty trash rather than an error. Returns false when they
// could not be made.
bool ensureHomeTrash();

} // namespace qb
