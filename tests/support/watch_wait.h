#pragma once

// Folder watches are added on workers: a test that changes a watched folder first
// waits for the watch to be there, as it waits for a listing.
#include "support/wait.h"

namespace qb::test {

// Until `watcher` (a DirectoryEvents or a FolderWatcher) has heard whether its watch
// took; whether it watches then. False also after `timeoutMs`.
template <typename Watcher> bool waitForWatch(const Watcher &watcher, int timeoutMs = 5000)
{
    return waitUntil([&] { return !watcher.isStarting(); }, timeoutMs) && watcher.isWatching();
}

} // namespace qb::test
