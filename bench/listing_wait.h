#pragma once

// Tabs and tree rows list their folders on workers: a figure that includes a listing
// waits for its last rows, as the window shows them.
#include "model/explorer_model.h"
#include "model/folder_tree.h"

#include <QCoreApplication>

namespace qb::bench {

inline void waitForListing(const ExplorerModel &model)
{
    while (model.isListing())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

inline void waitForChildren(const FolderNode &node)
{
    while (!node.isListed() || node.isLoading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace qb::bench
