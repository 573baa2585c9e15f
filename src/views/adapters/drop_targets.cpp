/*
 * A folder's own row or cell takes the drop; otherwise the current folder does, unless a search is
 * active, where just grid cells still reach it.
 */
#include "views/adapters/drop_targets.h"

#include "model/explorer_model.h"

namespace qb {

std::optional<FilePath> dropDestination(const ExplorerModel &model, DropSurface surface, const FileItem *item)
{
    if (item && item->isDirectory && surface != DropSurface::background)
        return item->url;
    if (model.isSearchActive() && surface != DropSurface::gridCell)
        return std::nullopt;
    return model.currentURL();
}

} // namespace qb
