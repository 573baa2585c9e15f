// ExplorerModel: stored state, construction, published setters and the folder listing.
#include "model/explorer_model.h"

#include "disk/disk_usage_model.h"
#include "model/folder_listing.h"
#include "model/folder_watcher.h"
#include "operations/trash_items.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/files_changed.h"
#include "platform/settings/user_defaults.h"
#include "platform/system/free_heap.h"
#include "platform/texts/texts.h"
#include "platform/trash/trash_location.h"
#include "search/query_text.h"
#include "search/search_engine.h"

#include <QPointer>
#include <QTimer>

namespace qb {

ExplorerModel::ExplorerModel(const FilePath &path, QObject *parent)
    : QObject(parent), m_id(QUuid::createUuid()), m_currentURL(path.standardized()), m_searchDebounce(new QTimer(this)),
      m_engine(std::make_unique<SearchEngine>()), m_watcher(std::make_unique<FolderWatcher>()),
      m_returnPath(std::make_shared<ReturnPath>(this))
{
    m_searchDebounce->setSingleShot(true);
    m_searchDebounce->setInterval(searchTypingDelayMs);
    connect(m_searchDebounce, &QTimer::timeout, this, &ExplorerModel::runSearch);

    // Stored without the setter's effect: the folder is listed once, at the end, with
    // the setting applied; nobody can be listening yet.
    const UserDefaults &defaults = UserDefaults::shared();
    m_showHidden = defaults.boolean(QStringLiteral("showHiddenByDefault")).value_or(false);
    if (const std::optional<QString> raw = defaults.string(QStringLiteral("defaultViewMode"))) {
        if (const std::optional<ViewMode> mode = viewModeFromRaw(*raw))
            setViewMode(*mode);
    }

    // The engine may outlive a delivery already queued for a closed tab.
    m_engine->onResults = [self = QPointer(this)](const QList<FileItem> &batch) {
        if (self)
            self->receiveResults(batch);
    };
    m_engine->onFinished = [self = QPointer(this)] {
        if (self)
            self->searchFinished();
    };
    // Ends with the model, whose connections go with it.
    connect(&FilesChanged::instance(), &FilesChanged::filesChanged, this, &ExplorerModel::filesChanged);

    nameTrail();
    reload();
}

ExplorerModel::~ExplorerModel()
{
    // A listing still under way (a hung mount's) finds nobody to deliver to.
    m_returnPath->close();
}

FilePath ExplorerModel::trashURL()
{
    static const FilePath trash = homeTrashFilesFolder().standardized();
    return trash;
}

QString ExplorerModel::trimmedSpacesAndTabs(const QString &text)
{
    return trimmedOf(text, u" \t");
}

// ===== Published setters ======================================================

void ExplorerModel::setCurrentURL(const FilePath &path)
{
    if (path == m_currentURL)
        return;
    m_currentURL = path;
    nameTrail();
    Q_EMIT currentURLChanged();
}

void ExplorerModel::setItems(QList<FileItem> items)
{
    assignDisplayed(m_items, std::move(items), &ExplorerModel::itemsChanged, true);
}

void ExplorerModel::setLoadError(const std::optional<QString> &error)
{
    assign(m_loadError, error, &ExplorerModel::loadErrorChanged);
}

void ExplorerModel::setLoadErrorIsPermission(bool permission)
{
    assign(m_loadErrorIsPermission, permission, &ExplorerModel::loadErrorIsPermissionChanged);
}

void ExplorerModel::setTrashViaFinder(bool viaFinder)
{
    assign(m_trashViaFinder, viaFinder, &ExplorerModel::trashViaFinderChanged);
}

void ExplorerModel::setTrashNeedsFinder(bool needsFinder)
{
    assign(m_trashNeedsFinder, needsFinder, &ExplorerModel::trashNeedsFinderChanged);
}

void ExplorerModel::setShowHidden(bool show)
{
    if (m_showHidden == show)
        return;
    m_showHidden = show;
    reload();
    if (m_isSearchActive)
        runSearch();
    Q_EMIT showHiddenChanged();
}

void ExplorerModel::setBackStack(const QList<FilePath> &stack)
{
    assign(m_backStack, stack, &ExplorerModel::backStackChanged);
}

void ExplorerModel::setForwardStack(const QList<FilePath> &stack)
{
    assign(m_forwardStack, stack, &ExplorerModel::forwardStackChanged);
}

void ExplorerModel::setSelection(const QSet<FilePath> &selection)
{
    assign(m_selection, selection, &ExplorerModel::selectionChanged);
}

void ExplorerModel::setViewMode(ViewMode mode)
{
    assign(m_viewMode, mode, &ExplorerModel::viewModeChanged);
}

void ExplorerModel::setSortOrder(const QList<SortComparator> &order)
{
    assignDisplayed(m_sortOrder, order, &ExplorerModel::sortOrderChanged, false);
}

void ExplorerModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    ++m_displayVersion;
    reactToSearchText();
    Q_EMIT searchTextChanged();
    Q_EMIT displayedItemsChanged();
}

void ExplorerModel::setSearchSubfolders(bool include)
{
    if (m_searchSubfolders == include)
        return;
    m_searchSubfolders = include;
    if (m_isSearchActive)
        runSearch();
    Q_EMIT searchSubfoldersChanged();
}

void ExplorerModel::setSearchContents(bool include)
{
    if (m_searchContents == include)
        return;
    m_searchContents = include;
    if (m_isSearchActive)
        runSearch();
    Q_EMIT searchContentsChanged();
}

void ExplorerModel::setSearchResults(QList<FileItem> results)
{
    assignDisplayed(m_searchResults, std::move(results), &ExplorerModel::searchResultsChanged, true);
}

void ExplorerModel::setIsSearchActive(bool active)
{
    // currentItems switches between the listing and the results.
    assignDisplayed(m_isSearchActive, active, &ExplorerModel::isSearchActiveChanged, true);
}

void ExplorerModel::setIsSearching(bool searching)
{
    assign(m_isSearching, searching, &ExplorerModel::isSearchingChanged);
}

void ExplorerModel::setFocusSearchRequest(qint64 request)
{
    assign(m_focusSearchRequest, request, &ExplorerModel::focusSearchRequestChanged);
}

void ExplorerModel::setFocusAddressRequest(qint64 request)
{
    assign(m_focusAddressRequest, request, &ExplorerModel::focusAddressRequestChanged);
}

void ExplorerModel::setQuickLookURL(const std::optional<FilePath> &path)
{
    assign(m_quickLookURL, path, &ExplorerModel::quickLookURLChanged);
}

void ExplorerModel::setViewerURL(const std::optional<FilePath> &path)
{
    assign(m_viewerURL, path, &ExplorerModel::viewerURLChanged);
}

bool ExplorerModel::openMediaInViewer() const
{
    return ItemOpener::opensMediaInViewer();
}

void ExplorerModel::setOpenMediaInViewer(bool inViewer)
{
    ItemOpener::setOpensMediaInViewer(inViewer);
}

void ExplorerModel::setRenameText(const QString &text)
{
    assign(m_renameText, text, &ExplorerModel::renameTextChanged);
}

void ExplorerModel::setInlineRenameURL(const std::optional<FilePath> &path)
{
    assign(m_inlineRenameURL, path, &ExplorerModel::inlineRenameURLChanged);
}

void ExplorerModel::setShowHome(bool show)
{
    setPageFields(show, m_showMonitor, m_diskUsage);
}

void ExplorerModel::setShowMonitor(bool show)
{
    setPageFields(m_showHome, show, m_diskUsage);
}

void ExplorerModel::setDiskUsage(DiskUsageModel *model)
{
    setPageFields(m_showHome, m_showMonitor, model);
}

void ExplorerModel::setPropertiesTarget(const std::optional<PropertiesTarget> &target)
{
    assign(m_propertiesTarget, target, &ExplorerModel::propertiesTargetChanged);
}

void ExplorerModel::setBatchRename(const std::optional<BatchRenameTarget> &target)
{
    assign(m_batchRename, target, &ExplorerModel::batchRenameChanged);
}

void ExplorerModel::setDiskInfoTarget(const std::optional<DiskInfoTarget> &target)
{
    assign(m_diskInfoTarget, target, &ExplorerModel::diskInfoTargetChanged);
}

void ExplorerModel::setConfirmTrashURLs(const std::optional<QSet<FilePath>> &paths)
{
    assign(m_confirmTrashURLs, paths, &ExplorerModel::confirmTrashURLsChanged);
}

void ExplorerModel::setConfirmPermanentDelete(const std::optional<QSet<FilePath>> &paths)
{
    assign(m_confirmPermanentDelete, paths, &ExplorerModel::confirmPermanentDeleteChanged);
}

void ExplorerModel::setConfirmEmptyTrash(bool confirm)
{
    assign(m_confirmEmptyTrash, confirm, &ExplorerModel::confirmEmptyTrashChanged);
}

void ExplorerModel::setShowConnectServer(bool show)
{
    assign(m_showConnectServer, show, &ExplorerModel::showConnectServerChanged);
}

void ExplorerModel::setAlertMessage(const std::optional<QString> &message)
{
    assign(m_alertMessage, message, &ExplorerModel::alertMessageChanged);
}

// ===== Listing ================================================================

// The listing error as the user reads it. The error's kind decides the text, so a
// folder deleted while shown reads as gone rather than as a permission problem.
static QString listingErrorText(const FsError &error, const QString &folderName)
{
    switch (error.kind) {
    case FsError::Kind::permission:
        return Quillbrook::tr("Você não tem permissão para ver o conteúdo da pasta “%1”.").arg(folderName);
    case FsError::Kind::notFound:
        return Quillbrook::tr("A pasta “%1” não existe mais.").arg(folderName);
    case FsError::Kind::other:
        break;
    }
    return Quillbrook::tr("Não foi possível abrir a pasta “%1”: %2").arg(folderName, error.message);
}

namespace {

using Listing = FolderListing;

// From this many entries on, a finished listing hands the heap's free pages back.
constexpr qsizetype largeListing = 10000;

// The Trash shows what every trash holds, as a desktop's Trash does: the home trash
// and those of the mounted volumes. Hidden means a name that began with "." before
// the item was trashed. A home trash that cannot be read is an error like any folder's,
// never an empty Trash.
Listing listTrash(bool showHidden)
{
    // A new account has no home trash yet: showing it empty beats an error.
    ensureHomeTrash();
    Listing listed;
    std::vector<FileItem> items = trashFileItems(&listed.error);
    if (listed.error)
        return listed;
    for (FileItem &item : items) {
        if (showHidden || !item.name.startsWith(QLatin1Char('.')))
            listed.items.append(std::move(item));
    }
    return listed;
}

} // namespace

void ExplorerModel::reload()
{
    const quint64 generation = ++m_listingGeneration;
    // Rows of the folder left behind must not show under the new folder's address.
    // Rows read so far show only in a tab emptied for them: listing the shown folder
    // again keeps its full rows until the new full list replaces them.
    m_showsRowsSoFar = m_listedURL != m_currentURL;
    if (m_showsRowsSoFar) {
        m_listedURL = m_currentURL;
        setItems({});
        setLoadError(std::nullopt);
        setLoadErrorIsPermission(false);
    }
    setIsListing(true);

    // The watch comes first, so that a change while the folder is read is never missed:
    // a folder newly shown, or whose watch ended (deleted or moved away, made again
    // since), is read once its watch was added on a worker, whether it took or not.
    if (m_watchedURL != m_currentURL || !m_watcher->isWatching()) {
        m_watchedURL = m_currentURL;
        m_watcher->watch(m_currentURL, [self = QPointer(this)] {
            if (self)
                self->reload();
        });
    }
    const FilePath folder = m_currentURL;
    const bool showHidden = m_showHidden;
    const bool trash = folder == trashURL();
    // Listed again, a folder usually holds what it held: the worker compares its
    // records with the shown ones, so that neither the comparison nor freeing the
    // duplicate costs the main thread anything. Only this listing's report or a later
    // listing replaces the shown list meanwhile, so the comparison still holds when
    // the report comes. (A shared list is only read by the worker.)
    QList<FileItem> shown = m_showsRowsSoFar ? QList<FileItem>() : m_items;
    const bool compare = !m_showsRowsSoFar;
    // The worker holds nothing of the model: it reaches back through the return path
    // only, which the model closes when it goes.
    const auto startListing = [this, generation, folder, showHidden, trash, shown = std::move(shown), compare] {
        startDetached([path = m_returnPath, self = QPointer(this), generation, folder, showHidden, trash, shown,
                          compare]() mutable {
            const RowsReady rowsReady = [&](QList<FileItem> rows) {
                path->post([self, generation, rows = std::move(rows)]() mutable {
                    if (self)
                        self->receiveRows(generation, std::move(rows));
                });
            };
            auto listing =
                std::make_shared<Listing>(trash ? listTrash(showHidden) : listFolder(folder, showHidden, rowsReady));
            // Freed here once the report is on its way.
            QList<FileItem> duplicate;
            if (compare && !listing->error && sameRecords(listing->items, shown)) {
                duplicate = std::move(listing->items);
                listing->sameAsShown = true;
            }
            path->post([self, generation, listing] {
                if (self)
                    self->finishListing(generation, *listing);
            });
        });
    };
    if (!m_watcher->isStarting()) {
        startListing();
        return;
    }
    // One call, for this listing only; a later reload lists instead of it.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(m_watcher.get(), &FolderWatcher::started, this, [this, generation, startListing, once] {
        disconnect(*once);
        if (generation == m_listingGeneration)
            startListing();
    });
}

void ExplorerModel::receiveRows(quint64 generation, QList<FileItem> rows)
{
    if (generation == m_listingGeneration && m_showsRowsSoFar)
        setItems(std::move(rows));
}

void ExplorerModel::finishListing(quint64 generation, FolderListing &listing)
{
    // A result for a folder (or a setting) the tab has left since.
    if (generation != m_listingGeneration)
        return;
    if (listing.error) {
        setItems({});
        setLoadError(listingErrorText(*listing.error, folderName(m_currentURL)));
    } else {
        const bool large = (listing.sameAsShown ? m_items.size() : listing.items.size()) >= largeListing;
        if (!listing.sameAsShown)
            setItems(std::move(listing.items));
        setLoadError(std::nullopt);
        // The workers' batches and the rows this listing replaced are freed by now.
        if (large)
            releaseFreeHeapSoon();
    }
    // There is no second way to list the Trash here: its folders are read directly.
    setTrashViaFinder(false);
    setTrashNeedsFinder(false);
    setLoadErrorIsPermission(listing.error && listing.error->isPermission());

    // During a search the selection refers to the results.
    if (!m_isSearchActive)
        keepSelectedAmong(m_items);

    setIsListing(false);
    Q_EMIT listingFinished();
}

void ExplorerModel::setIsListing(bool listing)
{
    if (listing == m_isListing)
        return;
    m_isListing = listing;
    Q_EMIT isListingChanged();
}

void ExplorerModel::keepSelectedAmong(const QList<FileItem> &items)
{
    // The selection is small and the list may be long: look the items up in the
    // selection, not the other way round.
    QSet<FilePath> kept;
    if (!m_selection.isEmpty()) {
        for (const FileItem &item : items) {
            if (!m_selection.contains(item.url))
                continue;
            kept.insert(item.url);
            if (kept.size() == m_selection.size())
                break;
        }
    }
    setSelection(kept);
}

void ExplorerModel::filesChanged()
{
    reload();
    if (!m_isSearchActive)
        return;
    // Whether a result is still there asks its mount, which may not answer: a worker
    // looks, and the results lose those gone once it reports, as they are by then.
    QList<FilePath> urls;
    urls.reserve(m_searchResults.size());
    for (const FileItem &result : std::as_const(m_searchResults))
        urls.append(result.url);
    const quint64 check = ++m_resultsCheck;
    runDetached(
        m_returnPath,
        [urls] {
            QSet<FilePath> gone;
            for (const FilePath &url : urls) {
                if (!pathExists(url))
                    gone.insert(url);
            }
            return gone;
        },
        [self = QPointer(this), check](const QSet<FilePath> &gone) {
            if (self)
                self->dropGoneResults(check, gone);
        });
}

void ExplorerModel::dropGoneResults(quint64 check, const QSet<FilePath> &gone)
{
    // A later change looks again.
    if (check != m_resultsCheck || !m_isSearchActive || gone.isEmpty())
        return;
    QList<FileItem> remaining;
    for (const FileItem &result : std::as_const(m_searchResults)) {
        if (!gone.contains(result.url))
            remaining.append(result);
    }
    if (remaining.size() == m_searchResults.size())
        return;
    for (const FilePath &url : gone)
        m_resultURLs.remove(url);
    setSearchResults(std::move(remaining));
    keepSelectedAmong(m_searchResults);
}

} // namespace qb
