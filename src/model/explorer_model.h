#pragma once

#include "disk/disk_info_target.h"
#include "items/file_item.h"
#include "items/sort_field.h"
#include "items/view_mode.h"
#include "model/displayed_items.h"
#include "model/item_opener.h"
#include "model/sheet_targets.h"
#include "operations/undo_action.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/file_path.h"
#include "platform/fs/fs_error.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>

Q_MOC_INCLUDE("disk/disk_usage_model.h")

class QTimer;

namespace qb {

class DiskUsageModel;
class FolderChooser;
struct FileList;
struct FolderListing;
struct TypedPathAnswer;
class FolderWatcher;
class ReturnPath;
class SearchEngine;

// The model of one browser tab: the folder it shows and its listing, the history,
// the selection, the view and sort settings, the state of a search in the tab, the
// requests for sheets and dialogs its views present, and the special pages (desk,
// disk usage, monitor) that can replace the file list.
//
// Main thread only. Every published field is a Q_PROPERTY whose NOTIFY signal is
// emitted when an assignment changes its value, once the store and its effect (listed
// at the setter) are done; setting a field to the value it holds is no change and
// emits nothing. Views read the fields, call the operations and assign the fields
// marked "set by views".
//
// The class is split by concern over several files: explorer_model.cpp (state,
// construction, listing), explorer_model_navigation.cpp, explorer_model_display.cpp,
// explorer_model_search.cpp and explorer_model_pages.cpp; the file commands in
// explorer_model_clipboard.cpp, explorer_model_rename.cpp, explorer_model_trash.cpp
// and explorer_model_archives.cpp.
class ExplorerModel final : public QObject {
    Q_OBJECT

    // Folder and listing
    Q_PROPERTY(qb::FilePath currentURL READ currentURL NOTIFY currentURLChanged)
    Q_PROPERTY(QList<qb::FileItem> items READ items NOTIFY itemsChanged)
    Q_PROPERTY(std::optional<QString> loadError READ loadError NOTIFY loadErrorChanged)
    Q_PROPERTY(bool loadErrorIsPermission READ loadErrorIsPermission NOTIFY loadErrorIsPermissionChanged)
    Q_PROPERTY(bool trashViaFinder READ trashViaFinder NOTIFY trashViaFinderChanged)
    Q_PROPERTY(bool trashNeedsFinder READ trashNeedsFinder NOTIFY trashNeedsFinderChanged)
    Q_PROPERTY(bool showHidden READ showHidden WRITE setShowHidden NOTIFY showHiddenChanged)
    Q_PROPERTY(int fileActionsUnderWay READ fileActionsUnderWay NOTIFY fileActionsUnderWayChanged)
    // History
    Q_PROPERTY(QList<qb::FilePath> backStack READ backStack NOTIFY backStackChanged)
    Q_PROPERTY(QList<qb::FilePath> forwardStack READ forwardStack NOTIFY forwardStackChanged)
    // Displayed items, sort order and selection
    Q_PROPERTY(QList<qb::FileItem> displayedItems READ displayedItems NOTIFY displayedItemsChanged)
    Q_PROPERTY(QSet<qb::FilePath> selection READ selection WRITE setSelection NOTIFY selectionChanged)
    Q_PROPERTY(qb::ViewMode viewMode READ viewMode WRITE setViewMode NOTIFY viewModeChanged)
    Q_PROPERTY(QList<qb::SortComparator> sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)
    // Search in the tab
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool searchSubfolders READ searchSubfolders WRITE setSearchSubfolders NOTIFY searchSubfoldersChanged)
    Q_PROPERTY(bool searchContents READ searchContents WRITE setSearchContents NOTIFY searchContentsChanged)
    Q_PROPERTY(QList<qb::FileItem> searchResults READ searchResults NOTIFY searchResultsChanged)
    Q_PROPERTY(bool isSearchActive READ isSearchActive NOTIFY isSearchActiveChanged)
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY isSearchingChanged)
    // Focus requests
    Q_PROPERTY(
        qint64 focusSearchRequest READ focusSearchRequest WRITE setFocusSearchRequest NOTIFY focusSearchRequestChanged)
    Q_PROPERTY(qint64 focusAddressRequest READ focusAddressRequest WRITE setFocusAddressRequest NOTIFY
            focusAddressRequestChanged)
    // Viewers and renaming
    Q_PROPERTY(
        std::optional<qb::FilePath> quickLookURL READ quickLookURL WRITE setQuickLookURL NOTIFY quickLookURLChanged)
    Q_PROPERTY(std::optional<qb::FilePath> viewerURL READ viewerURL WRITE setViewerURL NOTIFY viewerURLChanged)
    Q_PROPERTY(QString renameText READ renameText WRITE setRenameText NOTIFY renameTextChanged)
    Q_PROPERTY(std::optional<qb::FilePath> inlineRenameURL READ inlineRenameURL WRITE setInlineRenameURL NOTIFY
            inlineRenameURLChanged)
    // Special pages
    Q_PROPERTY(bool showHome READ showHome WRITE setShowHome NOTIFY showHomeChanged)
    Q_PROPERTY(bool showMonitor READ showMonitor WRITE setShowMonitor NOTIFY showMonitorChanged)
    Q_PROPERTY(qb::DiskUsageModel *diskUsage READ diskUsage WRITE setDiskUsage NOTIFY diskUsageChanged)
    // Sheet and dialog requests
    Q_PROPERTY(std::optional<qb::BatchRenameTarget> batchRename READ batchRename WRITE setBatchRename NOTIFY
            batchRenameChanged)
    Q_PROPERTY(std::optional<qb::PropertiesTarget> propertiesTarget READ propertiesTarget WRITE setPropertiesTarget
            NOTIFY propertiesTargetChanged)
    Q_PROPERTY(std::optional<qb::DiskInfoTarget> diskInfoTarget READ diskInfoTarget WRITE setDiskInfoTarget NOTIFY
            diskInfoTargetChanged)
    Q_PROPERTY(std::optional<QSet<qb::FilePath>> confirmTrashURLs READ confirmTrashURLs WRITE setConfirmTrashURLs NOTIFY
            confirmTrashURLsChanged)
    Q_PROPERTY(std::optional<QSet<qb::FilePath>> confirmPermanentDelete READ confirmPermanentDelete WRITE
            setConfirmPermanentDelete NOTIFY confirmPermanentDeleteChanged)
    Q_PROPERTY(bool confirmEmptyTrash READ confirmEmptyTrash WRITE setConfirmEmptyTrash NOTIFY confirmEmptyTrashChanged)
    Q_PROPERTY(bool showConnectServer READ showConnectServer WRITE setShowConnectServer NOTIFY showConnectServerChanged)
    Q_PROPERTY(std::optional<QString> alertMessage READ alertMessage WRITE setAlertMessage NOTIFY alertMessageChanged)

public:
    // Returns the new tab, or null when none was opened.
    using OpenInNewTab = std::function<ExplorerModel *(const FilePath &folder)>;

    // ===== Construction and identity ==========================================

    // A tab showing the folder at `path` (standardized). Reads "showHiddenByDefault"
    // and "defaultViewMode" (an unknown mode leaves details), lists the folder,
    // starts watching it and subscribes to the files-changed notice.
    explicit ExplorerModel(const FilePath &path, QObject *parent = nullptr);
    ~ExplorerModel() override;

    // The tab's identity (also the owner of a name-conflict question).
    const QUuid &id() const { return m_id; }

    // Installed by the window's tab list: opens a folder in a new tab of the same
    // window. Empty until installed.
    const OpenInNewTab &openInNewTab() const { return m_openInNewTab; }
    void setOpenInNewTab(OpenInNewTab open) { m_openInNewTab = std::move(open); }

    // The way back to this tab for what its pages ask of the disk on a worker
    // (runDetached): closed when the tab goes, so a late answer reaches nothing.
    const std::shared_ptr<ReturnPath> &returnPath() const { return m_returnPath; }

    // The folder every view compares against to behave differently inside the Trash:
    // the home trash's files/ folder, standardized, computed once per process.
    static FilePath trashURL();

    // ===== Folder and listing ==================================================

    const FilePath &currentURL() const { return m_currentURL; }
    // The folder's entries in the order the file system returned them.
    const QList<FileItem> &items() const { return m_items; }
    // Text of the last listing failure; none after a successful listing.
    const std::optional<QString> &loadError() const { return m_loadError; }
    // The last listing failed for lack of permission. A folder that is gone is
    // reported as gone, not as a permission problem.
    bool loadErrorIsPermission() const { return m_loadErrorIsPermission; }
    // The Trash is always listed directly here; both stay false.
    bool trashViaFinder() const { return m_trashViaFinder; }
    bool trashNeedsFinder() const { return m_trashNeedsFinder; }

    bool showHidden() const { return m_showHidden; }
    // Set by views. Effect: lists the folder again; during a search, restarts it.
    void setShowHidden(bool show);

    // Lists `currentURL` again (hidden entries only with showHidden), refreshes the
    // error fields, keeps only the selected items still listed (outside a search) and
    // points the folder watch at the folder. The watch is left alone when it already
    // watches this folder, and made anew when it ended (the folder was deleted or
    // moved away, and its path may hold a folder again). Showing the Trash creates the home trash
    // when it is missing, and lists the items of every trash (the home trash and those
    // of the mounted volumes) under the names they had before they were trashed; each
    // item's path is its entry in its own trash.
    //
    // The folder is read on a worker, so a folder that takes long (a slow or hung
    // mount) never holds up the window: reload returns at once with isListing true,
    // and the rows come in as their stats arrive (items, in the kernel's order), the
    // last delivery setting the error fields, the selection and the watch, then
    // listingFinished. Moving to another folder empties items at once and shows the
    // rows as they come; listing the same folder again keeps the old rows until the
    // whole new list replaces them. A later reload supersedes
    // an earlier one, whose deliveries are dropped.
    void reload();
    // A listing is under way (the view shows a busy indicator when it lasts).
    bool isListing() const { return m_isListing; }
    // The files-changed notice: lists the folder again and, during a search, drops
    // the results whose files are gone, from the results and from the selection
    // (results are not read again).
    void filesChanged();

    // The watcher of the folder shown (for inspection; the model drives it).
    FolderWatcher &watcher() const { return *m_watcher; }

    // ===== Navigation, history and location texts =============================

    const QList<FilePath> &backStack() const { return m_backStack; }
    const QList<FilePath> &forwardStack() const { return m_forwardStack; }

    // Shows the folder at `path`. The same folder again does nothing unless a search
    // or a special page shows; then those end without touching the history.
    // Otherwise the folder shown goes onto the back stack and forward is emptied.
    // Ends any search, lists the folder and stores its path under "lastFolder".
    void navigate(const FilePath &path);
    // Closes a special page or ends a search first; otherwise one step back. A search
    // still waiting for typing to pause never starts.
    void goBack();
    // One step forward; ends any search, keeps a special page.
    void goForward();
    // The parent folder with the folder left selected; nothing at "/".
    void goUp();
    // The address bar's text: trimmed of spaces and tabs, a leading "~" or "~user"
    // expanded from the user database, a relative path taken from the working
    // directory. A folder is navigated to, another entry opened with its default
    // application as open() opens files (a failure named in alertMessage, nothing
    // noted in the recent files); a missing path sets alertMessage quoting the text
    // as typed.
    //
    // The path is read on a worker (its mount may hang): the tab acts when the answer
    // comes, or, when none has come within mountAnswerLimit, goes to the path as to a
    // folder, showing its listing under way. When the late answer then says it is no
    // such folder, the tab, unless it moved since, goes back to where it was (history
    // and page as they were) and acts on the answer. A later typed path supersedes one
    // still unanswered.
    void goToTypedPath(const QString &text);
    // A typed path waits for its answer.
    bool isOpeningTypedPath() const { return m_isOpeningTypedPath; }

    // The folders from "/" down to currentURL.
    QList<FilePath> breadcrumbs() const;
    // The name shown for a folder: "Lixeira" for the Trash, the root label for "/",
    // the volume's name for a mount root, otherwise the last path component.
    static QString displayName(const FilePath &path);
    // displayName of a folder on the way to currentURL (a crumb, the tab's title),
    // worked out once when the tab moves there, so redrawing asks nothing anew;
    // displayName for any other folder.
    QString folderName(const FilePath &folder) const;
    // Title of the tab strip and the window.
    QString tabTitle() const;
    // The folder column of a search result at `path`: relative to the searched
    // folder when inside it, "~"-abbreviated otherwise.
    QString locationText(const FilePath &path) const;

    // ===== Displayed items, sort order and selection ==========================

    // searchResults during a search, items otherwise.
    const QList<FileItem> &currentItems() const;
    // What the file views show: currentItems filtered by the search text while no
    // search runs, sorted by sortOrder then by name (always ascending), folders
    // first outside a search. Computed at most once per displayVersion. The rows
    // refer to currentItems' records; views read them there, which costs a large
    // folder no copy of its records.
    DisplayedRows displayedRows() const;
    // The same rows as records of their own (a copy of each, made on every call and
    // kept nowhere: a large folder's copy would stay resident).
    QList<FileItem> displayedItems() const;
    // Bumped whenever what the tab displays may change (see displayedItemsChanged).
    qint64 displayVersion() const { return m_displayVersion; }

    const QList<SortComparator> &sortOrder() const { return m_sortOrder; }
    // Set by views (the details table). Effect: the displayed items sort anew.
    void setSortOrder(const QList<SortComparator> &order);
    // The field of the first comparator (name when there is none).
    SortField sortField() const;
    // Replaces sortOrder by this field alone, keeping the direction.
    void setSortField(SortField field);
    // Whether the first comparator runs forward (true when there is none).
    bool sortAscending() const;
    // Replaces sortOrder by the current field alone in this direction.
    void setSortAscending(bool ascending);

    ViewMode viewMode() const { return m_viewMode; }
    void setViewMode(ViewMode mode);

    const QSet<FilePath> &selection() const { return m_selection; }
    void setSelection(const QSet<FilePath> &selection);
    // The selected records of currentItems, in that list's order (items hidden by
    // the name filter included).
    QList<FileItem> selectedItems() const;
    // Selects every displayed item.
    void selectAll();
    // A click on an item of the icon grid: with Ctrl held it toggles the item,
    // otherwise it selects the item alone. Other modifiers do nothing.
    void click(const FilePath &path, Qt::KeyboardModifiers modifiers);
    void click(const FilePath &path);

    // ===== Search in the tab ===================================================

    // How the search in the tab paces itself, by default.
    static constexpr int searchTypingDelayMs = 350; // after the last keystroke, before a search starts
    static constexpr int resultsMergeDelayMs = 250; // results are merged at most this often
    static constexpr int maxSearchResults = 5000;

    // This tab's pacing, in milliseconds (the defaults above). A new typing delay also
    // applies to a start already pending, counted from the change; a new merge delay
    // from the next batch that arrives with nothing waiting to be merged.
    int searchTypingDelay() const;
    void setSearchTypingDelay(int milliseconds);
    int resultsMergeDelay() const { return m_resultsMergeDelay; }
    void setResultsMergeDelay(int milliseconds) { m_resultsMergeDelay = milliseconds; }

    const QString &searchText() const { return m_searchText; }
    // Set by views (the search field). Effect, only when the text changes: the
    // displayed items filter anew and the search logic reacts: a text that is not
    // blank leaves a special page at once (an empty result list with the activity
    // indicator shows) and starts the search once typing has paused for
    // searchTypingDelay; a blank text ends the search at once.
    void setSearchText(const QString &text);
    bool searchSubfolders() const { return m_searchSubfolders; }
    void setSearchSubfolders(bool include); // restarts a running search
    bool searchContents() const { return m_searchContents; }
    void setSearchContents(bool include); // restarts a running search
    // The results so far, each URL once, in the order they were merged (at most
    // maxSearchResults); views show them sorted by sortOrder.
    const QList<FileItem> &searchResults() const { return m_searchResults; }
    // Results replace the listing, in relevance order (the folder's order comes back
    // when the search ends).
    bool isSearchActive() const { return m_isSearchActive; }
    // The activity indicator: a search is running, or about to start after a special
    // page was left for it.
    bool isSearching() const { return m_isSearching; }

    // Starts the search of searchText below currentURL, at once (a pending typing
    // delay is dropped). A text that parses to an empty query starts nothing; it only
    // turns off an activity indicator that no running search needs.
    void runSearch();
    // Ends the search: no results, the folder's sort order back, no search text, and
    // of a selection made among the results only what the folder lists. Emptying
    // searchText ends a search the same way.
    void clearSearch();
    // Stops the search where it stands: the engine delivers nothing more (batches it
    // already handed over are merged), a start still waiting for typing to pause is
    // dropped, and the activity indicator goes off. The text, the results and the
    // results view stay.
    void stopSearch();
    // The command bar's filter menus: inserts a Portuguese filter token ("tipo:pdf"),
    // in English when the interface does not run in Portuguese, replacing a token
    // with the same key already in searchText; other words and tokens stay.
    void applySearchFilter(const QString &token);
    // The English token of the same row for a Portuguese filter token of the menus;
    // another "tipo:", "data:" or "tamanho:" token gets "type:", "date:" or "size:";
    // any other text comes back unchanged.
    static QString englishFilterToken(const QString &token);

    // ===== Focus requests (views add one to ask) ===============================

    qint64 focusSearchRequest() const { return m_focusSearchRequest; }
    void setFocusSearchRequest(qint64 request);
    qint64 focusAddressRequest() const { return m_focusAddressRequest; }
    void setFocusAddressRequest(qint64 request);

    // ===== Viewers and renaming ================================================

    const std::optional<FilePath> &quickLookURL() const { return m_quickLookURL; }
    void setQuickLookURL(const std::optional<FilePath> &path);
    const std::optional<FilePath> &viewerURL() const { return m_viewerURL; }
    void setViewerURL(const std::optional<FilePath> &path);
    // Whether images and videos open in the built-in viewer ("openMediaInViewer",
    // true when absent); read from and written to the settings each time.
    bool openMediaInViewer() const;
    void setOpenMediaInViewer(bool inViewer);

    const QString &renameText() const { return m_renameText; }
    void setRenameText(const QString &text);
    const std::optional<FilePath> &inlineRenameURL() const { return m_inlineRenameURL; }
    void setInlineRenameURL(const std::optional<FilePath> &path);

    // ===== Opening items, viewers and the terminal (explorer_model_open.cpp) ==

    // Opens the listed items among `paths` (currentItems; others are ignored): one
    // folder is navigated to; one image or video goes to the media viewer while
    // openMediaInViewer is on; otherwise, in the list's order, folders open in new
    // tabs (through openInNewTab; nothing without it) and every other item is noted in
    // the recent files and handed to its type's default application. Files no
    // application takes are named in alertMessage.
    void open(const QSet<FilePath> &paths);
    // Hands `files` to their types' default applications as open() does, noting nothing
    // in the recent files; files no application could take are named in alertMessage.
    void openFiles(std::span<const FilePath> files);
    // Notes `path` in the recent files, closes Quick Look and shows `path` in the viewer.
    void openInViewer(const FilePath &path);
    // Selects the file the viewer shows now (the user may have paged), then closes it.
    void closeViewer();
    // The displayed images and videos, in display order: what the viewer pages through.
    QList<FilePath> mediaURLs() const;

    // The chooser openWith runs ("Outro…"), installed by the views; not owned: it must
    // outlive the tab or be uninstalled (null) first. Without one, openWith does nothing.
    void setApplicationChooser(ApplicationChooser *chooser);
    // Asks the chooser for an application and opens `path` with it; a cancelled chooser
    // does nothing. Not noted in the recent files; a failed launch sets alertMessage.
    void openWith(const FilePath &path);

    // Closes Quick Look when open, else opens it on the first selected displayed item.
    void toggleQuickLook();
    // What Quick Look pages through: the selected displayed items when two or more are
    // selected, else every displayed item, in display order.
    QList<FilePath> quickLookURLs() const;

    // Opens a terminal at `path`, else at the one selected item, else at currentURL. A
    // file opens the terminal in its folder with its name offered to `shell` (bash or
    // zsh; others get the folder alone). Failures set alertMessage.
    void openInTerminal(const std::optional<FilePath> &path = std::nullopt, const QString &shell = loginShell());

    // ===== Special pages =======================================================

    bool showHome() const { return m_showHome; }
    void setShowHome(bool show);
    bool showMonitor() const { return m_showMonitor; }
    void setShowMonitor(bool show);
    DiskUsageModel *diskUsage() const { return m_diskUsage; }
    void setDiskUsage(DiskUsageModel *model);
    // True while the disk-usage page, the monitor or the desk replaces the file list.
    bool isShowingSpecialPage() const;
    // What the tab shows, from the three fields above by one rule: the analyser before
    // the monitor before the desk. Every view that depends on the page reads this.
    enum class Page { files, desk, diskUsage, monitor };
    Page page() const;

    // Shows the disk-usage analyser of `folder`, or of the folder it analysed last.
    // Closes the viewers, ends a search and the other pages.
    void showDiskUsage(const std::optional<FilePath> &folder = std::nullopt);
    // Shows the system monitor, or the desk, in place of the file list. Closes the
    // viewers, ends a search and the other pages.
    void showMonitorPage();
    void showHomePage();

    // ===== Sheet and dialog requests ===========================================

    // Asks for the properties sheet of `paths` (sorted by path), or of the folder
    // shown when `paths` is empty; a fresh request every time.
    void showProperties(const QSet<FilePath> &paths);

    const std::optional<PropertiesTarget> &propertiesTarget() const { return m_propertiesTarget; }
    void setPropertiesTarget(const std::optional<PropertiesTarget> &target);
    const std::optional<BatchRenameTarget> &batchRename() const { return m_batchRename; }
    void setBatchRename(const std::optional<BatchRenameTarget> &target);
    const std::optional<DiskInfoTarget> &diskInfoTarget() const { return m_diskInfoTarget; }
    void setDiskInfoTarget(const std::optional<DiskInfoTarget> &target);
    const std::optional<QSet<FilePath>> &confirmTrashURLs() const { return m_confirmTrashURLs; }
    void setConfirmTrashURLs(const std::optional<QSet<FilePath>> &paths);
    const std::optional<QSet<FilePath>> &confirmPermanentDelete() const { return m_confirmPermanentDelete; }
    void setConfirmPermanentDelete(const std::optional<QSet<FilePath>> &paths);
    bool confirmEmptyTrash() const { return m_confirmEmptyTrash; }
    void setConfirmEmptyTrash(bool confirm);
    bool showConnectServer() const { return m_showConnectServer; }
    void setShowConnectServer(bool show);
    // The tab's alert; views clear it when the alert is dismissed.
    const std::optional<QString> &alertMessage() const { return m_alertMessage; }
    void setAlertMessage(const std::optional<QString> &message);

    // ===== Clipboard, paste and drop ===========================================

    // Puts `paths` on the clipboard as files (in the forms other file managers read)
    // and forgets this tab's last cut. An empty set changes nothing.
    void copy(const QSet<FilePath> &paths);
    // The same, marked as a cut, and remembers `paths` as this tab's last cut.
    void cut(const QSet<FilePath> &paths);
    // The items last cut in this tab; emptied by a copy and by this tab's paste that
    // moves them.
    const QSet<FilePath> &cutURLs() const { return m_cutURLs; }
    // Hands the files on the clipboard to FileOperations::transfer into currentURL.
    // They are moved when the clipboard marks them as cut, whichever tab or program
    // cut them (the clipboard then holds them as copied, so a second paste cannot move
    // them again); otherwise copied.
    // No files on the clipboard: nothing happens. When the transfer ends the folder is
    // listed again, what arrived is selected (when the tab still shows that folder and
    // no search), and failures go to the alert, one a line. In the Trash, items that
    // would be moved are trashed instead (as a drop on the Trash) and copies are refused.
    void paste();
    // Whether the clipboard holds at least one local file that a paste here takes.
    bool canPaste() const;
    // Puts the paths of `paths` (sorted), or of currentURL when empty, on the clipboard
    // as text, one a line. The cut is left as it is.
    void copyPaths(const QSet<FilePath> &paths);
    // Files dropped on `folder` (in drag order): an item that is the folder or holds it
    // is skipped; an item already in the folder is skipped, or copied beside itself
    // when a copy is forced; an item on the folder's file system is moved, any other
    // copied. Alt or Ctrl held forces a copy. A drop on the Trash moves the items to
    // the trash instead. The moves run first, then the copies, each finished as a
    // paste is. Returns false when nothing was taken, so the view can refuse the drop.
    [[nodiscard]] bool drop(const QList<FilePath> &paths, const FilePath &folder, Qt::KeyboardModifiers modifiers);

    // ===== New items and renaming ==============================================
    //
    // New items, renames and batch renames ask the folder's mount, which may not
    // answer (a share gone to sleep): each runs on a worker and finishes when the worker
    // reports, in the steps given below. Its undo entry and its alert come whatever
    // the tab shows by then; the listing, the selection and the rename field only while
    // the tab still shows the folder it was given in. Actions given one after the other
    // may report in the order their mounts answer.

    // New items, renames and batch renames given and not reported yet.
    int fileActionsUnderWay() const { return m_fileActionsUnderWay; }

    // Creates an empty file (or a folder) in currentURL under the first free name
    // "baseName", "baseName (2)" … with ".extension" appended, never opening anything
    // that exists; ends a search first. Then registers the undo entry "Novo", lists the
    // folder, selects the item and starts its inline rename. A failure sets the alert.
    // Nothing in the Trash.
    void newFile(const QString &baseName, const std::optional<QString> &extension = std::nullopt);
    void newFolder(const QString &baseName, const std::optional<QString> &extension = std::nullopt);
    // Starts the inline rename of `path`: renameText becomes its name, it becomes the
    // selection and inlineRenameURL shows the field on it.
    void beginRename(const FilePath &path);
    // Inline rename of the single selected item, or the batch-rename sheet (the
    // selected displayed items, in display order) for several. Nothing on a special
    // page or in the Trash.
    void renameSelection();
    // Applies renameText (trimmed of spaces and tabs) to the item under rename. The
    // field closes first whatever happens; an empty or unchanged name changes nothing
    // and says nothing; an invalid name or a name already taken sets the alert and
    // leaves the item as it was. Registers "Renomear", updates a search result in
    // place, lists the folder and selects the renamed item.
    void commitRename();
    // Closes the field without renaming (the views' cancel).
    void cancelRename();
    // The batch-rename sheet's changed names (bytes, as the folder will hold them), in
    // its order; a name equal to the item's own bytes is no change. Goes through temporary
    // ".quillbrook-" names so that items can swap names; an item whose new name is
    // invalid or taken keeps (or gets back) its old name, or a free numbered form of it
    // when another item of the batch took it, and is reported in the alert, one line
    // per item. Registers one "Renomear" entry for what changed, posts
    // FilesChanged, lists the folder and selects the renamed items.
    void applyBatchRename(const QList<std::pair<FilePath, QByteArray>> &pairs);

    // ===== Trash ===============================================================

    // Moves `paths` to the trash (their own volume's, or the home trash). With the
    // setting "confirmTrash" on and not `confirmed`, only asks (confirmTrashURLs).
    // Items that all lie directly in a trash are offered for deletion for good
    // instead (confirmPermanentDelete). Registers "Excluir" with the items' new
    // places, drops them from the selection and posts FilesChanged; the last failure
    // goes to the alert.
    void moveToTrash(const QSet<FilePath> &paths, bool confirmed = false);
    // Deletes trashed items for good, in the background; anything not in a trash is
    // kept and reported. Drops them from the selection.
    void deletePermanently(const QSet<FilePath> &paths);
    // Asks the folder chooser where trashed items go (starting at the folder they came
    // from when they share one that still exists, else at the desktop folder), then
    // takes them out of the trash into that folder under their original names, made
    // free. Without a chooser, or when the user
    // cancels, nothing happens. Where they came from is read on a worker (a trash may
    // lie on a mount that does not answer): the chooser runs when it reports, unless
    // the tab has moved or another put back was asked for meanwhile.
    void restoreFromTrash(const QSet<FilePath> &paths);
    // Empties every trash in the background; a failure goes to the alert.
    void emptyTrash();
    // The chooser restoreFromTrash runs; not owned, may be null.
    void setFolderChooser(FolderChooser *chooser) { m_folderChooser = chooser; }
    FolderChooser *folderChooser() const { return m_folderChooser; }

    // ===== Archives ============================================================

    // Packs `paths` into a ZIP archive beside the first of them by name: "item.zip"
    // (extension kept) for one, "first.zip" (extension dropped) for several, numbered
    // when taken, the name claimed first, in the background. Each item goes in under its own name, numbered
    // "name (2).ext" when an earlier item of another folder has that name. Runs in
    // the background; on success the new archive is selected when the tab shows its
    // folder, on failure the alert says so and nothing is left behind.
    void compress(const QSet<FilePath> &paths);
    // Extracts the ZIP archive `path` into a new folder beside it, named after it
    // without the extension (numbered when taken). Runs in the background; on success
    // the folder is selected when the tab shows its folder, on failure the alert names
    // the archive.
    void extract(const FilePath &path);

Q_SIGNALS:
    void currentURLChanged();
    void itemsChanged();
    void loadErrorChanged();
    void loadErrorIsPermissionChanged();
    void trashViaFinderChanged();
    void trashNeedsFinderChanged();
    void showHiddenChanged();
    void backStackChanged();
    void forwardStackChanged();
    // Emitted after every bump of displayVersion, after the signal of the field that
    // caused it: the displayed items may have changed.
    void displayedItemsChanged();
    void selectionChanged();
    void viewModeChanged();
    void sortOrderChanged();
    void searchTextChanged();
    void searchSubfoldersChanged();
    void searchContentsChanged();
    void searchResultsChanged();
    void isSearchActiveChanged();
    void isSearchingChanged();
    void focusSearchRequestChanged();
    void focusAddressRequestChanged();
    void quickLookURLChanged();
    void viewerURLChanged();
    void renameTextChanged();
    void inlineRenameURLChanged();
    void showHomeChanged();
    void showMonitorChanged();
    void diskUsageChanged();
    // Once per change of page(), after all three page fields hold their new values.
    void pageChanged();
    void batchRenameChanged();
    void propertiesTargetChanged();
    void diskInfoTargetChanged();
    void confirmTrashURLsChanged();
    void confirmPermanentDeleteChanged();
    void confirmEmptyTrashChanged();
    void showConnectServerChanged();
    void alertMessageChanged();
    void isListingChanged();
    // The listing that reload started has delivered its last rows.
    void listingFinished();
    void fileActionsUnderWayChanged();

private:
    // Stores a published field and notifies when its value changed. An equal value
    // is left alone: a reload that finds the folder as it was, or a selection set
    // again, costs the views no redraw.
    template <typename Field, typename Value> void assign(Field &field, Value &&value, void (ExplorerModel::*notify)())
    {
        if (field == value)
            return;
        field = std::forward<Value>(value);
        Q_EMIT(this->*notify)();
    }
    // The same for the fields the displayed items depend on: also bumps
    // displayVersion (and the list's version when currentItems may be another list)
    // and then emits displayedItemsChanged.
    template <typename Field, typename Value>
    void assignDisplayed(Field &field, Value &&value, void (ExplorerModel::*notify)(), bool listReplaced)
    {
        // An equal list keeps its records, so the rows the display refers to stay valid.
        if (field == value)
            return;
        field = std::forward<Value>(value);
        ++m_displayVersion;
        if (listReplaced)
            letGoOfDisplayedList();
        Q_EMIT(this->*notify)();
        Q_EMIT displayedItemsChanged();
    }

    // Bumps the list's version and drops what the display kept of the list it
    // replaces, so that a tab never holds two folders' records for long.
    void letGoOfDisplayedList();
    // Typed texts are trimmed of spaces and tabs only: a pasted line break is part of
    // what was typed.
    static QString trimmedSpacesAndTabs(const QString &text);
    // Setters of fields the model alone changes.
    void setCurrentURL(const FilePath &path);
    void setItems(QList<FileItem> items);
    void setLoadError(const std::optional<QString> &error);
    void setLoadErrorIsPermission(bool permission);
    void setTrashViaFinder(bool viaFinder);
    void setTrashNeedsFinder(bool needsFinder);
    void setBackStack(const QList<FilePath> &stack);
    void setForwardStack(const QList<FilePath> &stack);
    void setSearchResults(QList<FileItem> results);
    void setIsSearchActive(bool active);
    void setIsSearching(bool searching);

    enum class HistoryStep { back, forward };
    // Moves the folder shown onto one stack and shows the last folder of the other.
    void stepThroughHistory(HistoryStep step);

    // What every special page does first: close the viewers, drop a search waiting for
    // typing to pause and end an active search.
    void leaveFileList();
    // Sets the three page fields together; each notifies only if it changed, and
    // pageChanged follows once all three are stored, so no reader ever sees a page
    // that was never meant to show.
    void setPageFields(bool showHome, bool showMonitor, DiskUsageModel *diskUsage);
    void showPage(Page page);

    // File commands: the end of a paste's or a drop's transfer, and of an archive job.
    void finishTransfer(const QList<FilePath> &destinations, const QStringList &errors, const FilePath &folder);
    // Restores the trashed entries among `moves`, then moves the rest, then copies
    // `copies`, each stage once the one before has finished.
    void startTransfers(const QList<FilePath> &moves, const QList<FilePath> &copies, const FilePath &folder);
    bool dropOnTrash(const QList<FilePath> &paths);
    // Whether a paste of `files` moves them: the clipboard marks them as cut.
    static bool pasteMoves(const FileList &files);
    // A trash or one of its own folders, where only trashing may put entries (they
    // need their info files).
    static bool isTrashFolder(const FilePath &folder);
    // An entry of a trash's files/ folder: what a restore takes.
    static bool isTrashedEntry(const FilePath &path);
    // The items of a command in one steady order (by their bytes), whatever the set's.
    static QList<FilePath> sortedPaths(const QSet<FilePath> &paths);
    // `failureText` for any failure, unless the failure is a lack of space and
    // `noSpaceText` is given.
    void finishArchiveJob(const std::optional<FsError> &failure, const FilePath &created, const QString &failureText,
        const QString &noSpaceText = {});
    void createItem(const QString &baseName, const std::optional<QString> &extension, bool folder);
    // Runs `work` on a worker of its own, then `then` with its result on the main
    // thread (never once the tab is gone), counted in fileActionsUnderWay meanwhile.
    template <typename Work, typename Then> void runFileAction(Work work, Then then)
    {
        setFileActionsUnderWay(m_fileActionsUnderWay + 1);
        runDetached(m_returnPath, std::move(work), [this, then = std::move(then)](auto result) mutable {
            then(result);
            setFileActionsUnderWay(m_fileActionsUnderWay - 1);
        });
    }
    void setFileActionsUnderWay(int count);
    struct BatchRenameOutcome {
        QList<UndoStep> steps; // in the order of the pairs
        QSet<FilePath> renamed;
        QStringList errors; // one line per item that kept or got back its old name
    };
    // The batch rename's two steps, on the disk; any thread.
    static BatchRenameOutcome renameAll(const QList<std::pair<FilePath, QByteArray>> &pairs);

    // Drops from the selection what `items` does not hold.
    void keepSelectedAmong(const QList<FileItem> &items);
    // The search results found gone by the look `check` leave the results.
    void dropGoneResults(quint64 check, const QSet<FilePath> &gone);
    void receiveRows(quint64 generation, QList<FileItem> rows);
    void finishListing(quint64 generation, FolderListing &listing);
    void setIsListing(bool listing);
    // A typed path taken as a folder while its answer was late: where the tab was
    // before, and the history the guess left, so that an answer saying it is no folder
    // can put the tab back while it has not moved since.
    struct TypedFolderGuess {
        FilePath path;
        Page pageBefore = Page::files;
        FilePath urlBefore;
        QList<FilePath> backBefore;
        QList<FilePath> forwardBefore;
        QList<FilePath> backAfter;
        QList<FilePath> forwardAfter;
    };
    void answerTypedPath(quint64 question, const QString &text, const TypedPathAnswer &answer);
    void takeTypedPathAsFolder(quint64 question, const FilePath &path);
    // Whether a guess the answer proved wrong was undone (false: the tab moved since).
    bool undoTypedFolderGuess(const TypedFolderGuess &guess);

    // Search steps (explorer_model_search.cpp).
    void reactToSearchText();
    // Stops the engine and shows the folder again in its own sort order; a selection
    // made among the results keeps only what the folder lists.
    void endSearch();
    void restoreFolderSortOrder();
    void receiveResults(const QList<FileItem> &batch);
    void flushPendingResults();
    void searchFinished();
    void leaveSpecialPageForSearch();
    // Makes the search active; on the way in, saves the folder's sort order and sorts
    // by relevance.
    void showResultsByRelevance();

    // Identity and window wiring
    QUuid m_id;
    OpenInNewTab m_openInNewTab;

    // Folder, listing and history
    FilePath m_currentURL;
    QList<FileItem> m_items;
    std::optional<QString> m_loadError;
    QList<FilePath> m_backStack;
    QList<FilePath> m_forwardStack;

    // Selection, view and sort
    QSet<FilePath> m_selection;
    ViewMode m_viewMode = ViewMode::details;
    QList<SortComparator> m_sortOrder{comparator(SortField::name, SortOrder::forward)};
    bool m_showHidden = false;

    // Search
    QString m_searchText;
    bool m_searchSubfolders = true;
    bool m_searchContents = true;
    QList<FileItem> m_searchResults;
    bool m_isSearchActive = false;
    bool m_isSearching = false;
    QSet<FilePath> m_resultURLs; // every URL accepted into the current results
    QList<FileItem> m_pendingResults; // received and not merged yet
    bool m_flushScheduled = false;
    int m_resultsMergeDelay = resultsMergeDelayMs;
    quint64 m_resultsCheck = 0; // the newest look for results gone; older answers are dropped

    // What is displayed
    qint64 m_displayVersion = 0;
    mutable std::optional<std::pair<qint64, DisplayedRows>> m_displayCache;
    // Sort and filter keys of currentItems, kept while that list stays the same.
    mutable DisplayedItems m_arranger;
    mutable qint64 m_arrangerListVersion = -1;
    qint64 m_listVersion = 0; // bumped when currentItems is replaced

    std::optional<QList<SortComparator>> m_folderSortOrder; // saved while results show in relevance order
    QTimer *m_searchDebounce = nullptr; // pending start of a search
    std::unique_ptr<SearchEngine> m_engine;

    // Focus requests
    qint64 m_focusSearchRequest = 0;
    qint64 m_focusAddressRequest = 0;

    // Viewers, renaming, sheets and pages
    std::optional<FilePath> m_quickLookURL;
    QString m_renameText;
    std::optional<FilePath> m_inlineRenameURL;
    std::optional<FilePath> m_renameTarget;
    std::optional<BatchRenameTarget> m_batchRename;
    std::optional<QSet<FilePath>> m_confirmTrashURLs;
    bool m_showHome = false;
    std::optional<DiskInfoTarget> m_diskInfoTarget;
    bool m_showConnectServer = false;
    std::optional<QString> m_alertMessage;
    QSet<FilePath> m_cutURLs;
    std::optional<PropertiesTarget> m_propertiesTarget;
    DiskUsageModel *m_diskUsage = nullptr;
    bool m_showMonitor = false;
    bool m_confirmEmptyTrash = false;
    std::optional<QSet<FilePath>> m_confirmPermanentDelete;
    bool m_loadErrorIsPermission = false;
    bool m_trashViaFinder = false;
    bool m_trashNeedsFinder = false;
    std::optional<FilePath> m_viewerURL;
    FolderChooser *m_folderChooser = nullptr;

    // Opening items (explorer_model_open.cpp). The opener reaches the tab through
    // this adapter, so the tab's own getters keep their list types.
    class OpenerTab final : public ItemOpener::Tab {
    public:
        explicit OpenerTab(ExplorerModel &model) : m_model(model) { }
        std::span<const FileItem> currentItems() const override;
        DisplayedRows displayedItems() const override;
        QSet<FilePath> selection() const override;
        void setSelection(const QSet<FilePath> &paths) override;
        FilePath currentURL() const override;
        void navigate(const FilePath &folder) override;
        void openInNewTab(const FilePath &folder) override;
        std::optional<FilePath> viewerURL() const override;
        void setViewerURL(const std::optional<FilePath> &path) override;
        std::optional<FilePath> quickLookURL() const override;
        void setQuickLookURL(const std::optional<FilePath> &path) override;
        void setAlertMessage(const QString &text) override;
        std::shared_ptr<ReturnPath> returnPath() const override;

    private:
        ExplorerModel &m_model;
    };
    OpenerTab m_openerTab{*this};
    ItemOpener m_opener{m_openerTab};

    // Watching the folder shown
    std::unique_ptr<FolderWatcher> m_watcher;
    std::optional<FilePath> m_watchedURL;

    // Listing on a worker
    std::shared_ptr<ReturnPath> m_returnPath; // the workers' way back, closed with the model
    quint64 m_listingGeneration = 0; // the newest reload; older deliveries are dropped
    bool m_isListing = false;
    int m_fileActionsUnderWay = 0;
    FilePath m_listedURL; // the folder `items` came from
    bool m_showsRowsSoFar = false; // the listing under way shows its rows as they come
    QHash<FilePath, QString> m_trailNames; // folderName of currentURL and the folders above it
    quint64 m_typedPathQuestion = 0; // the newest typed path; older answers are dropped
    quint64 m_putBackQuestion = 0; // the newest restoreFromTrash; older answers are dropped
    void choosePutBackFolder(
        const QList<FilePath> &items, const std::optional<FilePath> &start, const QString &message);
    bool m_isOpeningTypedPath = false;
    std::optional<TypedFolderGuess> m_typedFolderGuess;
    void nameTrail();
};

} // namespace qb
