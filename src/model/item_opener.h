#pragma once

#include "model/displayed_items.h"
#include "platform/desktop/terminal_launcher.h"
#include "platform/fs/file_path.h"

#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <span>

namespace qb {

class ApplicationChooser;
class ReturnPath;
struct FileItem;

// What "open" means for the items of one browser tab, and the tab's two in-window
// viewers: the media viewer (viewerURL) and Quick Look (quickLookURL). The tab owns
// the state; the opener reads and writes it through `Tab`, which the tab's model
// implements. Everything runs on the main thread.
class ItemOpener final {
public:
    // The part of a browser tab the opener needs.
    class Tab {
    public:
        // The search results during a search, else the folder's items.
        virtual std::span<const FileItem> currentItems() const = 0;
        // The sorted, filtered rows the views show.
        virtual DisplayedRows displayedItems() const = 0;
        virtual QSet<FilePath> selection() const = 0;
        virtual void setSelection(const QSet<FilePath> &paths) = 0;
        virtual FilePath currentURL() const = 0;
        // Goes to `folder` in this tab (history, listing, watcher: the tab's own navigation).
        virtual void navigate(const FilePath &folder) = 0;
        // Opens `folder` in a new tab of the window; does nothing when the window gave
        // the tab no way to do so.
        virtual void openInNewTab(const FilePath &folder) = 0;
        virtual std::optional<FilePath> viewerURL() const = 0;
        virtual void setViewerURL(const std::optional<FilePath> &path) = 0;
        virtual std::optional<FilePath> quickLookURL() const = 0;
        virtual void setQuickLookURL(const std::optional<FilePath> &path) = 0;
        virtual void setAlertMessage(const QString &text) = 0;
        // The way back from the opener's workers to the tab's thread, closed when the
        // tab goes.
        virtual std::shared_ptr<ReturnPath> returnPath() const = 0;

    protected:
        ~Tab() = default;
    };

    explicit ItemOpener(Tab &tab) : m_tab(tab) { }

    // The setting "openMediaInViewer" (default true): images and videos open in the
    // built-in viewer rather than with their applications.
    static bool opensMediaInViewer();
    static void setOpensMediaInViewer(bool inViewer);

    // The chooser that openWith runs; not owned, may be null (then openWith does nothing).
    void setApplicationChooser(ApplicationChooser *chooser) { m_chooser = chooser; }

    // Opens the items of currentItems() whose path is in `paths` (others are ignored):
    // one folder is navigated to; one image or video goes to the media viewer while
    // the setting "openMediaInViewer" (default true) is on; otherwise, in the items'
    // order, folders open in new tabs, and every other item is noted in the recent
    // files and handed to openFiles.
    void open(const QSet<FilePath> &paths);
    // Hands `files` to their types' default applications, one launch per application;
    // files no application could take are named in the alert. Notes nothing in the
    // recent files: open() does that for the items it opens. Which application takes a
    // file asks its mount (is it a folder? a trusted launcher?), which may not answer:
    // the launches run on a worker and returns at once; the alert comes when it ends.
    void openFiles(std::span<const FilePath> files);

    // Notes `path` in the recent files, closes Quick Look and shows `path`, standardized,
    // in the media viewer.
    void openInViewer(const FilePath &path);
    // Selects the file the viewer shows at this moment (the user may have paged), then
    // closes the viewer.
    void closeViewer();
    // The displayed images and videos, in display order (folders never).
    QList<FilePath> mediaURLs() const;

    // Asks the chooser for an application and opens `path` with it; a cancelled chooser
    // does nothing. Not noted in the recent files. A failed launch sets the alert.
    void openWith(const FilePath &path);

    // Closes Quick Look when it is open; otherwise opens it on the first selected item
    // in display order (nothing selected: nothing happens).
    void toggleQuickLook();
    // The selected displayed items when two or more are selected, else all displayed
    // items, in display order.
    QList<FilePath> quickLookURLs() const;

    // Opens a terminal: at `path` when given, else at the one selected item, else at the
    // tab's folder. A folder (or a path where nothing exists) is opened as it is; for
    // a file, the terminal opens at its folder with the file's name offered to the
    // shell (`shell`: the login shell, see openFileInTerminal). A failure sets the
    // alert; the folder is still opened when it can be. Looking at the target, and
    // starting the terminal in its folder, run on a worker: returns at once.
    void openInTerminal(const std::optional<FilePath> &path, const QString &shell = loginShell());

private:
    Tab &m_tab;
    ApplicationChooser *m_chooser = nullptr;
};

} // namespace qb
