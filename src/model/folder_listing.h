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
};

using RowsReady = std::function<void(QList<FileItem> rows)>;

// The records of the entries in `folder` (those whose names begin with "." only with
// `showHidden`), read on several threads for a large folder. `rowsReady`, when given,
// hears of the rows read so far while a slow folder is read, on the calling thread.
FolderListing listFolder(const FilePath &folder, bool showHidden, const RowsReady &rowsReady = nullptr);

} // namespace qb
