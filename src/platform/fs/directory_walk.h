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

// The same walk on up to `threads` threads, the calling one among them, for large trees:
// the root's own entries are visited first, on the calling thread; then folders are
// shared out at every depth, a thread with folders not yet walked handing half of them
// to each thread that has none, so that a tree with most of its entries below one
// subfolder keeps every thread busy. `visit` is called from all of them at once, with the number
// of the calling thread (0 for the calling one, up to threads - 1) for state of its
// own. The same entries are visited as by walkTree, in another order; a folder reached
// twice (through a bind mount) is walked under whichever path a thread reaches first.
// A `stop` from any call ends the walk on every thread; the function returns once all
// have ended.
bool walkTreeInParallel(const FilePath &root, const WalkOptions &options, int threads,
    const std::function<WalkStep(const WalkEntry &, int thread)> &visit);

} // namespace qb
