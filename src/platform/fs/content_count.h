#pragma once

#include "platform/fs/file_path.h"

#include <QList>

#include <chrono>
#include <functional>
#include <optional>

namespace qb {

class CancelFlag;

// What a content count has found so far.
struct ContentCounts {
    qint64 bytes = 0; // the logical sizes of every non-folder entry counted
    qint64 files = 0; // every entry that is not a folder: files, symlinks, devices …
    qint64 folders = 0;
    bool finished = false; // the last report of a count that ran to its end

    friend bool operator==(const ContentCounts &, const ContentCounts &) = default;
};

// Counts what `items` hold, for the properties of a selection, on raw paths.
//
// Each item is read without following a symlink: a folder is walked (walkTree: every
// depth, hidden entries included, symlinks counted as files and never followed, each
// folder entered once) and counts itself only when there are several items; anything
// else, or an item that cannot be read, counts as one file of its size (0 when
// unreadable). The kernel's pseudo file systems (/proc, /sys, /dev, /run) are never
// entered: below a walked folder they are left out, as items they count as a folder
// with nothing in it. An entry whose values cannot be read counts as a file of 0 bytes.
//
// While walking, `report` gets the running counts (finished false) whenever more than
// `interval` has passed since the last report (checked once per entry met in a
// folder), and at the end the final counts (finished true), which are also returned.
// `cancel` is tested before every entry: once set, the count stops there without a
// final report and returns nothing. Runs on the calling thread.
std::optional<ContentCounts> countContents(const QList<FilePath> &items, const CancelFlag &cancel,
    std::chrono::milliseconds interval, const std::function<void(const ContentCounts &)> &report);

} // namespace qb
