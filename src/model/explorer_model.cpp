// ExplorerModel: stored state, construction, published setters and the folder listing.
#include "model/explorer_model.h"

#include "disk/disk_usage_model.h"
#include "model/folder_watcher.h"
#include "operations/trash_items.h"
#include "platform/fs/directory_listing.h"
#include "platform/fs/files_changed.h"
#include "platform/fs/parallel_chunks.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/texts.h"
#include "platform/trash/trash_location.h"
#include "search/query_text.h"
#include "search/search_engine.h"

#include <QPointer>
#include <QTimer>

namespace qb {

ExplorerModel::ExplorerModel(const FilePath &path, QObject *parent)
    : QObject(parent), m_id(QUuid::createUuid()), m_currentURL(path.standardized()), m_searchDebounce(new QTimer(this)),
      m_engine(std::make_unique<SearchEngine>()), m_watcher(std::make_unique<FolderWatcher>())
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

    reload();
}

ExplorerModel::~ExplorerModel() = default;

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
    assign(m_currentURL, path, &ExplorerModel::currentURLChanged);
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

struct Listing {
    QList<FileItem> items;
    std::optional<FsError> error;
};

// Below this many entries per extra thread, records are built on the calling thread.
constexpr size_t recordsPerThread = 4096;

Listing listFolder(const FilePath &folder, bool showHidden)
{
    const DirectoryListing listing = listDirectory(folder, {.includeHidden = showHidden});
    if (listing.error)
        return {{}, listing.error};
    // The records of a large folder are built by several threads, each its own part.
    Listing listed;
    // Reserved first: growing an empty list rounds its room up to a power of two.
    listed.items.reserve(qsizetype(listing.entries.size()));
    listed.items.resize(qsizetype(listing.entries.size()));
    FileItem *records = listed.items.data();
    runInChunks(listing.entries.size(), recordsPerThread, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            const DirectoryEntry &entry = listing.entries[i];
            records[i] = FileItem::fromStatus(folder.child(entry.name), entry.status);
        }
    });
    return listed;
}

// The Trash shows what every trash holds, as a desktop's Trash does: the home trash
// and those of the mounted volumes. Hidden means a name that began with "." before
// the item was trashed. A home trash that cannot be read is an error like any folder's,
// never an empty Trash.
Listing listTrash(bool showHidden)
{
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
    // A new account has no home trash yet: showing it empty beats an error.
    if (m_currentURL == trashURL())
        ensureHomeTrash();

    Listing listing = m_currentURL == trashURL() ? listTrash(m_showHidden) : listFolder(m_currentURL, m_showHidden);
    if (listing.error) {
        setItems({});
        setLoadError(listingErrorText(*listing.error, displayName(m_currentURL)));
    } else {
        setItems(std::move(listing.items));
        setLoadError(std::nullopt);
    }
    // There is no second way to list the Trash here: its folders are read directly.
    setTrashViaFinder(false);
    setTrashNeedsFinder(false);
    setLoadErrorIsPermission(listing.error && listing.error->isPermission());

    // During a search the selection refers to the results.
    if (!m_isSearchActive)
        keepSelectedAmong(m_items);

    // A folder deleted or moved away ends its watch; once a folder is at the path
    // again, the next listing watches it.
    if (m_watchedURL != m_currentURL || !m_watcher->isWatching()) {
        m_watchedURL = m_currentURL;
        m_watcher->watch(m_currentURL, [self = QPointer(this)] {
            if (self)
                self->reload();
        });
    }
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
    QList<FileItem> remaining;
    QSet<FilePath> remainingPaths;
    for (const FileItem &result : std::as_const(m_searchResults)) {
        if (pathExists(result.url)) {
            remaining.append(result);
            remainingPaths.insert(result.url);
        }
    }
    setSearchResults(std::move(remaining));
    m_resultURLs = std::move(remainingPaths);
    keepSelectedAmong(m_searchResults);
}

} // namespace qb
