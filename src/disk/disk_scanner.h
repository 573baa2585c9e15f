#pragma once

#include "disk/scan_result.h"
#include "platform/fs/fs_error.h"

#include <functional>
#include <optional>

namespace qb {

class CancelFlag;

using ScanReport = std::function<void(const ScanProgress &)>;

// What performScan gives back: a result, or the reason the folder could not be read;
// neither when the scan was cancelled.
struct ScanOutcome {
    std::optional<ScanResult> result;
    std::optional<FsError> error;
};

// Whether the scan passes `path` over: the kernel's own trees (/proc, /sys, /dev,
// /run), by exact path. The analysed folder itself is never tested.
bool isExcludedFromScan(const FilePath &path);

// Measures the tree below the folder `root` (standardized) into a size tree with the
// bytes per category and the largest files, on `threads` threads (0: one per
// processor); blocks until it is done.
//
// - A file's size is its allocated size on disk (st_blocks × 512): a sparse file
//   counts only its written blocks. Folders add nothing of their own.
// - Symlinks are neither counted nor followed; the walk never leaves the root's file
//   system (see walkUsage).
// - A file with several hard links counts once in the whole scan, in the first folder
//   that reaches it.
// - A folder that cannot be read counts in `unreadable` (its path among the first
//   60) and adds nothing; the walk goes on.
// - The result does not depend on the number of threads, save which folder a hard
//   link counts in and the order of equally large files and of unreadable paths.
//
// `report` gets the running totals at most every 0.15 s, from any thread of the scan,
// and once more at the end with the totals of the result. A cancelled scan (`cancel`
// set) returns neither result nor error; a root that cannot be opened or read returns
// its error.
[[nodiscard]] ScanOutcome performScan(
    const FilePath &root, const CancelFlag &cancel, const ScanReport &report, int threads = 0);

} // namespace qb
