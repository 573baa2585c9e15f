/*
 * Turns trashed entries into the items the browser lists, built from their status and then
 * renamed.
 */
#include "operations/trash_items.h"

#include "platform/trash/trash.h"

namespace qb {

std::vector<FileItem> trashFileItems(std::optional<FsError> *error)
{
    std::vector<FileItem> items;
    for (const TrashedItem &trashed : allTrashedItems(error)) {
        FileItem item = FileItem::fromStatus(trashed.path, trashed.status);
        item.name = FilePath::displayText(trashed.originalName());
        // Needs isDirectory, so it comes after fromStatus() has filled the item.
        item.setKind(FileItem::kindText(trashed.originalName(), item.isDirectory));
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace qb
