#pragma once

#include "items/file_item.h"
#include "platform/fs/file_path.h"
#include "platform/fs/fs_error.h"

#include <QList>

#include <functional>
#include <optional>

namespace qb {

// What one listing of a folder found: its records in the order the kernel gave the
// names, or why the folder could not be read.
struct FolderListing {
    QList<FileItem> items;
    std::optional<FsError> error;
    // The records were found equal to those the tab showed when the listing began, and
    // were dropped where they were made: the tab keeps the list it has.
    bool sameAsShown = false;
};

using RowsReady = std::function<void(QList<FileItem> rows)>;

// The records of the entries in `folder` (those whose names begin with "." only with
// `showHidden`), read on several threads for a large folder. `rowsReady`, when given,
// hears of the rows read so far while a slow folder is read, on the calling thread.
FolderListing listFolder(const FilePath &folder, bool showHidden, const RowsReady &rowsReady = nullptr);

// Whether `listed` holds records equal to those of `shown`, in the same order; a long
// list is compared on several threads.
bool sameRecords(const QList<FileItem> &listed, const QList<FileItem> &shown);

} // namespace qb
