// ExplorerModel: the search in the tab, as far as the rest of the tab relies on it.
// Until the search engine runs queries, a typed text filters the listing by name
// (see displayedItems) and no search becomes active.
#include "model/explorer_model.h"

#include "search/search_engine.h"

#include <QTimer>

namespace qb {

void ExplorerModel::reactToSearchText()
{
    m_searchDebounce->stop();
    if (!trimmedSpacesAndTabs(m_searchText).isEmpty())
        return;
    // An emptied text ends the search at once.
    m_engine->cancel();
    restoreFolderSortOrder();
    setIsSearchActive(false);
    setIsSearching(false);
    setSearchResults({});
    m_resultURLs.clear();
}

void ExplorerModel::runSearch() {}

void ExplorerModel::receiveResults(const QList<FileItem> &batch) {}

void ExplorerModel::searchFinished() {}

void ExplorerModel::clearSearch()
{
    m_searchDebounce->stop();
    m_engine->cancel();
    m_pendingResults.clear();
    if (!m_searchText.isEmpty())
        setSearchText(QString());
    restoreFolderSortOrder();
    setIsSearchActive(false);
    setIsSearching(false);
    setSearchResults({});
    m_resultURLs.clear();
}

void ExplorerModel::restoreFolderSortOrder()
{
    if (m_folderSortOrder)
        setSortOrder(*m_folderSortOrder);
    m_folderSortOrder.reset();
}

} // namespace qb
