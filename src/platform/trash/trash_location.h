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

// Whether the home trash's files/ folder can be opened for listing (made first when missing, so a
// fresh account passes): the probe of the access that measuring the whole home folder
// needs. Safe from any thread.
bool canListHomeTrash();

} // namespace qb
