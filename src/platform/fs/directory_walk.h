#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/file_status.h"

#include <QByteArrayView>

#include <functional>
#include <optional>
#include <vector>

namespace qb {

// One entry met by walkTree. Valid only during the visitor's call.
struct WalkEntry {
    int folderFd = -1; // the open folder holding the entry, for *at calls
    const FilePath *folder = nullptr; // that folder's path
    QByteArrayView name; // raw bytes, never re-encoded
    EntryType type = EntryType::unknown; // of the entry itself: a symlink is Symlink
    int depth = 1; // 1 for the root's own entries

    FilePath path() const { return folder->child(name.toByteArray()); }
    // statx of the entry, a symlink resolved (see statAt). Costs a system call, so a
    // visitor reads it only for the entries it keeps.
    std::optional<FileStatus> status() const;
};

enum class WalkStep {
    proceed, // go on; a folder entry is descended into (when the walk descends)
    skipChildren, // go on, but do not descend into this folder entry
    stop, // end the walk now
};

struct WalkOptions {
    bool descend = true; // false: only the root's direct entries
    bool includeHidden = true; // false: names beginning with "." are neither visited nor descended into
    // Folders that are neither visited nor descended into (standardized paths).
    std::vector<FilePath> skippedPaths;
};

// Walks the tree below `root` on raw paths (getdents64 and *at calls), depth first,
// calling `visit` for every entry except "." and "..". The root itself is opened even
// when it is a symlink or a hidden folder, and is not visited; below it symlinks are
// never followed, and a folder already entered (same device and inode, as through a
// bind mount of an ancestor) is not entered again. Folders that cannot be opened or
// read are passed over silently. Only a bounded number of folders is kept open, so
// deep trees do not run out of descriptors.
//
// Returns false when the root could not be opened, true otherwise (also when the
// visitor stopped the walk).
bool walkTree(
    const FilePath &root, const WalkOptions &options, const std::function<WalkStep(const WalkEntry &)> &visit);

} // namespace qb
