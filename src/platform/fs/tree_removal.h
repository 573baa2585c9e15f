#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/fs_error.h"

#include <optional>

namespace qb {

struct RemoveOptions {
    // Folders that refuse the removal of their entries are made writable (0700) first.
    // Only for trees Quillbrook made itself or that the user asked to destroy (an item
    // deleted from the trash); a plain removal behaves like rm and leaves them.
    bool makeWritable = false;
};

// Removes `path` and, for a folder, everything below it. Symlinks are removed, never
// followed; the walk does not enter another file system mounted below the tree (that
// folder is reported and kept) nor a folder it has already passed through.
// Removal goes on past a failure, so that as much as possible is gone; the first
// failure is returned. A path that does not exist is an error (NotFound).
std::optional<FsError> removeTree(const FilePath &path, RemoveOptions options = {});

// The same relative to an open folder.
std::optional<FsError> removeTreeAt(int parentFd, const QByteArray &name, RemoveOptions options = {});

} // namespace qb
