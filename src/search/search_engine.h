#pragma once

#include "model/items/file_item.h"

#include <QList>

#include <functional>

namespace qb {

// Finds files below a folder for a tab's search and hands them over in batches.
// Results and the end of a search reach the owner through the two callbacks, always
// on the main thread.
class SearchEngine final
{
public:
    SearchEngine();
    ~SearchEngine();
    SearchEngine(const SearchEngine &) = delete;
    SearchEngine &operator=(const SearchEngine &) = delete;

    // Receives each batch of results of the running search.
    std::function<void(const QList<FileItem> &)> onResults;
    // Called once when the running search has delivered everything.
    std::function<void()> onFinished;

    // Ends the running search; nothing more is delivered for it.
    void cancel();
};

} // namespace qb
