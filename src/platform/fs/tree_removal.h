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
// followed. The walk stays on the mount of the entry's folder: it enters no mount
// point, `path` itself included, whatever is mounted there (a bind mount of the same
// file system too, found by its mount id); such a folder is reported (EBUSY) and kept
// with all it shows. Nor does it enter another file system met below the tree (a
// btrfs subvolume: EXDEV) or a folder it has already passed through.
// Removal goes on past a failure, so that as much as possible is gone; the first
// failure is returned. A path that does not exist is an error (NotFound). A path that
// holds a mount point (mountPointsWithin) is refused before anything is removed, with
// the mount named.
[[nodiscard]] std::optional<FsError> removeTree(const FilePath &path, RemoveOptions options = {});

// The same relative to an open folder, without the refusal beforehand: the walk still
// stops at every mount point.
[[nodiscard]] std::optional<FsError> removeTreeAt(int parentFd, const QByteArray &name, RemoveOptions options = {});

} // namespace qb
