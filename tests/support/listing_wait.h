#pragma once

// Listings run on workers: a test that reads what a listing found first waits for the
// listing's report, with a deadline, as the window would.
#include "model/explorer_model.h"
#include "model/folder_tree.h"
#include "model/folder_watcher.h"
#include "support/wait.h"

namespace qb::test {

// Until the tab's listing (started by its construction, reload, a navigation or a
// change of showHidden) has delivered its last rows, a typed path its answer, a new
// item or a rename its worker's report (and the listing that follows it), and the
// folder's watch (added on a worker once the listing ends) its own; false after
// `timeoutMs`.
inline bool waitForListing(const ExplorerModel &model, int timeoutMs = 10000)
{
    return waitUntil(
        [&] {
            return model.fileActionsUnderWay() == 0 && !model.isListing() && !model.isOpeningTypedPath()
                && !model.watcher().isStarting();
        },
        timeoutMs);
}

// Until the node's subfolders are listed, and the watch of a node that shows them has
// its answer (the listing that catches up with it included); false after `timeoutMs`.
inline bool waitForChildren(const FolderNode &node, int timeoutMs = 10000)
{
    return waitUntil(
        [&] { return node.isListed() && !node.isLoading() && !node.isStartingToFollowChanges(); }, timeoutMs);
}

// Until the tree's reveal has gone as far as it can, every node on its way listed;
// false after `timeoutMs`.
inline bool waitForReveal(const FolderTree &tree, int timeoutMs = 10000)
{
    return waitUntil([&] { return !tree.isRevealing(); }, timeoutMs);
}

} // namespace qb::test
