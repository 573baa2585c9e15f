// ExplorerModel: the search in the tab. A typed text filters the listing by name at
// once (see displayedItems); once typing pauses, the text is parsed and handed to the
// tab's SearchEngine, whose batches are merged into searchResults a few times a second.
#include "model/explorer_model.h"

#include "platform/texts/translations.h"
#include "search/search_engine.h"
#include "search/search_query.h"

#include <QHash>
#include <QRegularExpression>
#include <QTimer>

namespace qb {

namespace {

const QList<SortComparator> &relevanceOrder()
{
    static const QList<SortComparator> order{comparator(SortField::relevance, SortOrder::reverse)};
    return order;
}

// The filter tokens of the command bar's menus and their English forms.
const QHash<QString, QString> &englishFilterTokens()
{
    static const QHash<QString, QString> tokens{
        {QStringLiteral("data:ontem"), QStringLiteral("date:yesterday")},
        {QStringLiteral("data:hoje"), QStringLiteral("date:today")},
        {QStringLiteral("data:semana"), QStringLiteral("date:thisweek")},
        {QStringLiteral("data:\"semana passada\""), QStringLiteral("date:lastweek")},
        {QStringLiteral("data:mês"), QStringLiteral("date:thismonth")},
        {QStringLiteral("data:\"mês passado\""), QStringLiteral("date:lastmonth")},
        {QStringLiteral("data:ano"), QStringLiteral("date:thisyear")},
        {QStringLiteral("data:\"ano passado\""), QStringLiteral("date:lastyear")},
        {QStringLiteral("tipo:pasta"), QStringLiteral("type:folder")},
        {QStringLiteral("tipo:documento"), QStringLiteral("type:document")},
        {QStringLiteral("tipo:pdf"), QStringLiteral("type:pdf")},
        {QStringLiteral("tipo:imagem"), QStringLiteral("type:image")},
        {QStringLiteral("tipo:vídeo"), QStringLiteral("type:video")},
        {QStringLiteral("tipo:música"), QStringLiteral("type:music")},
        {QStringLiteral("tipo:zip"), QStringLiteral("type:zip")},
        {QStringLiteral("tipo:app"), QStringLiteral("type:app")},
        {QStringLiteral("tipo:código"), QStringLiteral("type:code")},
        {QStringLiteral("tamanho:vazio"), QStringLiteral("size:empty")},
        {QStringLiteral("tamanho:minúsculo"), QStringLiteral("size:tiny")},
        {QStringLiteral("tamanho:pequeno"), QStringLiteral("size:small")},
        {QStringLiteral("tamanho:médio"), QStringLiteral("size:medium")},
        {QStringLiteral("tamanho:grande"), QStringLiteral("size:large")},
        {QStringLiteral("tamanho:enorme"), QStringLiteral("size:huge")},
        {QStringLiteral("tamanho:gigantesco"), QStringLiteral("size:gigantic")},
    };
    return tokens;
}

} // namespace

void ExplorerModel::reactToSearchText()
{
    m_searchDebounce->stop();
    if (!trimmedSpacesAndTabs(m_searchText).isEmpty()) {
        leaveSpecialPageForSearch();
        // Every keystroke starts the delay again: the search starts once typing pauses.
        m_searchDebounce->start();
        return;
    }
    // An emptied text ends the search at once.
    endSearch();
}

int ExplorerModel::searchTypingDelay() const
{
    return m_searchDebounce->interval();
}

void ExplorerModel::setSearchTypingDelay(int milliseconds)
{
    m_searchDebounce->setInterval(milliseconds);
}

void ExplorerModel::endSearch()
{
    m_engine->cancel();
    m_pendingResults.clear();
    restoreFolderSortOrder();
    const bool wasActive = m_isSearchActive;
    setIsSearchActive(false);
    setIsSearching(false);
    setSearchResults({});
    m_resultURLs.clear();
    // Results the folder does not list (those in subfolders) are no longer shown, and
    // a command on the selection must not reach them unseen.
    if (wasActive)
        keepSelectedAmong(m_items);
}

void ExplorerModel::runSearch()
{
    m_searchDebounce->stop();
    const SearchQuery query = SearchQuery::parse(m_searchText);
    if (query.isEmpty()) {
        // Nothing to look for. An indicator switched on when a special page was left
        // for this text has no search to wait for; a search still running keeps its.
        if (m_isSearching && !m_engine->isRunning())
            setIsSearching(false);
        return;
    }
    leaveSpecialPageForSearch();
    setSearchResults({});
    m_resultURLs.clear();
    m_pendingResults.clear();
    setSelection({});
    showResultsByRelevance();
    setIsSearching(true);
    SearchEngine::Options options;
    options.includeSubfolders = m_searchSubfolders;
    options.showHidden = m_showHidden;
    options.includeContents = m_searchContents;
    m_engine->start(query, m_currentURL, options);
}

void ExplorerModel::receiveResults(const QList<FileItem> &batch)
{
    if (!m_isSearchActive)
        return;
    m_pendingResults += batch;
    if (m_flushScheduled)
        return;
    m_flushScheduled = true;
    QTimer::singleShot(m_resultsMergeDelay, this, &ExplorerModel::flushPendingResults);
}

void ExplorerModel::flushPendingResults()
{
    m_flushScheduled = false;
    const QList<FileItem> pending = std::exchange(m_pendingResults, {});
    const qsizetype room = maxSearchResults - m_searchResults.size();
    if (!m_isSearchActive || pending.isEmpty() || room <= 0)
        return;
    // The first delivery of a URL wins, whichever source sent it; URLs beyond the cap
    // are remembered all the same.
    QList<FileItem> fresh;
    for (const FileItem &item : pending) {
        const qsizetype known = m_resultURLs.size();
        m_resultURLs.insert(item.url);
        if (m_resultURLs.size() != known && fresh.size() < room)
            fresh.append(item);
    }
    if (!fresh.isEmpty())
        setSearchResults(m_searchResults + fresh);
}

void ExplorerModel::searchFinished()
{
    flushPendingResults();
    setIsSearching(false);
}

void ExplorerModel::clearSearch()
{
    m_searchDebounce->stop();
    // Emptying the text ends the search through its effect.
    if (!m_searchText.isEmpty())
        setSearchText(QString());
    else
        endSearch();
}

void ExplorerModel::stopSearch()
{
    m_searchDebounce->stop();
    m_engine->cancel();
    flushPendingResults();
    setIsSearching(false);
}

void ExplorerModel::restoreFolderSortOrder()
{
    if (m_folderSortOrder)
        setSortOrder(*m_folderSortOrder);
    m_folderSortOrder.reset();
}

void ExplorerModel::showResultsByRelevance()
{
    // A search that starts again while active keeps the order the user has now, and
    // the folder's order saved when it began.
    if (!m_isSearchActive) {
        m_folderSortOrder = m_sortOrder;
        setSortOrder(relevanceOrder());
    }
    setIsSearchActive(true);
}

void ExplorerModel::leaveSpecialPageForSearch()
{
    if (!isShowingSpecialPage())
        return;
    showPage(Page::files);
    setViewerURL(std::nullopt);
    setSelection({});
    setSearchResults({});
    m_resultURLs.clear();
    // An empty result list with the activity indicator shows at once, before the
    // typing delay has passed.
    showResultsByRelevance();
    setIsSearching(true);
}

void ExplorerModel::applySearchFilter(const QString &token)
{
    const QString written = currentLanguage().startsWith(QLatin1String("pt")) ? token : englishFilterToken(token);
    const QStringList pieces = written.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const QString key = pieces.isEmpty() ? written : pieces.first();
    // The key's tokens, each with the whitespace before it; a quoted value may hold spaces.
    const QRegularExpression sameKey(
        QLatin1String("(^|\\s)") + QRegularExpression::escape(key) + QLatin1String(":(\"[^\"]*\"|\\S+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QString rest = QString(m_searchText).remove(sameKey).trimmed();
    setSearchText(rest.isEmpty() ? written : rest + QLatin1Char(' ') + written);
}

QString ExplorerModel::englishFilterToken(const QString &token)
{
    if (const auto found = englishFilterTokens().constFind(token); found != englishFilterTokens().cend())
        return *found;
    const std::pair<QLatin1String, QLatin1String> keys[] = {
        {QLatin1String("tipo:"), QLatin1String("type:")},
        {QLatin1String("data:"), QLatin1String("date:")},
        {QLatin1String("tamanho:"), QLatin1String("size:")},
    };
    for (const auto &[portuguese, english] : keys) {
        if (token.startsWith(portuguese))
            return english + token.mid(portuguese.size());
    }
    return token;
}

} // namespace qb
