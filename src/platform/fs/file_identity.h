#pragma once

#include "platform/fs/file_path.h"

namespace qb {

// True when both addresses name the same entry (device and inode of the entries
// themselves, symlinks not followed): two spellings of one path, a path through a
// symlinked folder, or two hard links. False when either cannot be read.
bool isSameEntry(const FilePath &a, const FilePath &b);

// True when the folder `folder` is `ancestor` or lies somewhere below it on disk,
// whatever symlinks either path passes through: the parents of `folder` are walked
// up to the root by device and inode. Both are resolved as folders (symlinks
// followed; only search permission is needed). False when either cannot be opened.
bool isFolderSameOrInside(const FilePath &folder, const FilePath &ancestor);

} // namespace qb
