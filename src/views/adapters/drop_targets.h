#pragma once

#include "platform/fs/file_path.h"

#include <optional>

namespace qb {

class ExplorerModel;
struct FileItem;

// Where files dropped on a tab's views go.
enum class DropSurface {
    background, // the empty area of the folder or of the grid
    tableRow, // a row of the details table
    gridCell, // a cell of the icon grid
};

// The folder that takes files dropped on `surface` (on `item` for a row or a cell);
// none when the drop is refused. A folder's row or cell takes them itself, also during
// a search. A file's row or cell and the background hand them to the folder shown,
// except during a search: there the background and a file's table row refuse them,
// while a file's grid cell still hands them to the folder shown.
std::optional<FilePath> dropDestination(
    const ExplorerModel &model, DropSurface surface, const FileItem *item = nullptr);

} // namespace qb
