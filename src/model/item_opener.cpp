/*
 * Turns requests to open items into tab navigation, viewer state or launches of other programs.
 * What is shown or selected is read from the tab on each call and changed through its setters, so
 * nothing about it is kept here. open() sorts the items and passes them on to the viewer or to
 * openFiles. Launches with default applications and terminals go through runDetached with the
 * tab's return path, and a failure comes back as alert text.
 */
#include "model/item_opener.h"

#include "desk/recent_files.h"
#include "items/file_item.h"
#include "items/media_types.h"
#include "model/application_chooser.h"
#include "platform/desktop/applications.h"
#include "platform/desktop/terminal_launcher.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/file_status.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/texts.h"

#include <vector>

namespace qb {

namespace {

QString failureText(const std::vector<OpenFailure> &failures)
{
    QStringList lines;
    for (const OpenFailure &failure : failures)
        lines.append(failure.message);
    return lines.join(u'\n');
}

} // namespace

void ItemOpener::open(const QSet<FilePath> &paths)
{
    // Standardized first, so that a path spelled another way can still match an item's url.
    QSet<FilePath> wanted;
    for (const FilePath &path : paths)
        wanted.insert(path.standardized());
    std::vector<const FileItem *> items;
    for (const FileItem &item : m_tab.currentItems()) {
        if (wanted.contains(item.url))
            items.push_back(&item);
    }

    if (items.size() == 1 && items.front()->isDirectory) {
        m_tab.navigate(items.front()->url);
        return;
    }
    if (items.size() == 1 && opensMediaInViewer() && isImageOrVideoFile(*items.front())) {
        openInViewer(items.front()->url);
        return;
    }

    // Reached with several items, or with one that neither shortcut took. A folder and two photos
    // give one new tab and two launched files, even while the media viewer is turned on.
    std::vector<FilePath> files;
    for (const FileItem *item : items) {
        if (item->isDirectory) {
            m_tab.openInNewTab(item->url);
        } else {
            RecentFiles::shared().record(item->url);
            files.push_back(item->url);
        }
    }
    openFiles(files);
}

void ItemOpener::openFiles(std::span<const FilePath> files)
{
    if (files.empty())
        return;
    Tab *tab = &m_tab;
    // The work owns a copy of the files, because the caller's span may be gone before the worker
    // reads it. The reply holds a plain pointer to the tab and relies on the return path being
    // closed when the tab goes.
    runDetached(
        m_tab.returnPath(),
        [files = std::vector<FilePath>(files.begin(), files.end())] { return openWithDefaultApplications(files); },
        [tab](const std::vector<OpenFailure> &failures) {
            if (!failures.empty())
                tab->setAlertMessage(failureText(failures));
        });
}

void ItemOpener::openInViewer(const FilePath &path)
{
    RecentFiles::shared().record(path);
    m_tab.setQuickLookURL(std::nullopt);
    m_tab.setViewerURL(path.standardized());
}

void ItemOpener::closeViewer()
{
    // The path is read and selected before the viewer's URL is cleared; the other way round there
    // would be nothing left to select.
    if (const std::optional<FilePath> shown = m_tab.viewerURL())
        m_tab.setSelection({*shown});
    m_tab.setViewerURL(std::nullopt);
}

static const QString openMediaInViewerKey = QStringLiteral("openMediaInViewer");

bool ItemOpener::opensMediaInViewer()
{
    return UserDefaults::shared().boolean(openMediaInViewerKey).value_or(true);
}

void ItemOpener::setOpensMediaInViewer(bool inViewer)
{
    UserDefaults::shared().setBool(openMediaInViewerKey, inViewer);
}

QList<FilePath> ItemOpener::mediaURLs() const
{
    QList<FilePath> paths;
    // The kind comes from the item's own folder flag and name, so walking the rows reads nothing
    // from disk.
    for (const FileItem &item : m_tab.displayedItems()) {
        if (isImageOrVideoFile(item))
            paths.append(item.url);
    }
    return paths;
}

void ItemOpener::openWith(const FilePath &path)
{
    if (!m_chooser)
        return;
    const QString title = Quillbrook::tr("Escolha o app para abrir “%1”").arg(path.lastComponent());
    const std::optional<QString> application = m_chooser->chooseApplication(path, title);
    if (!application)
        return;
    // Unlike openFiles, this launch runs in the calling thread, so its failure is known on return.
    const FilePath files[] = {path};
    if (const std::optional<QString> failure = openWithApplication(*application, files))
        m_tab.setAlertMessage(*failure);
}

void ItemOpener::toggleQuickLook()
{
    if (m_tab.quickLookURL()) {
        m_tab.setQuickLookURL(std::nullopt);
        return;
    }
    // The selection is a set without order, so the rows are walked to find its first item. A
    // selected item that is not among the displayed rows is passed over.
    const QSet<FilePath> selection = m_tab.selection();
    for (const FileItem &item : m_tab.displayedItems()) {
        if (selection.contains(item.url)) {
            m_tab.setQuickLookURL(item.url);
            return;
        }
    }
}

QList<FilePath> ItemOpener::quickLookURLs() const
{
    const QSet<FilePath> selection = m_tab.selection();
    QList<FilePath> selected;
    QList<FilePath> all;
    for (const FileItem &item : m_tab.displayedItems()) {
        all.append(item.url);
        if (selection.contains(item.url))
            selected.append(item.url);
    }
    // One selected row is not enough to page through: 1 of 10 gives all 10, while 3 of 10 give
    // those 3. Only displayed rows count, so two selected items with one filtered out also give
    // all.
    return selected.size() >= 2 ? selected : all;
}

void ItemOpener::openInTerminal(const std::optional<FilePath> &path, const QString &shell)
{
    FilePath target;
    if (path) {
        target = *path;
    } else if (const QSet<FilePath> selection = m_tab.selection(); selection.size() == 1) {
        target = *selection.cbegin();
    } else {
        // With several items selected none is singled out, so the tab's folder is used, as with no
        // selection.
        target = m_tab.currentURL();
    }
    target = target.standardized();

    // The target's kind, and the terminal started in its folder, wait on its mount: on
    // a worker, so that one that does not answer holds up nothing but this terminal.
    Tab *tab = &m_tab;
    runDetached(
        m_tab.returnPath(),
        [target, shell] {
            // Links are followed, so a link to a folder opens as that folder. A failed stat also
            // takes the folder branch; a file such as /a/b.txt opens /a and passes the file along.
            const std::optional<FileStatus> status = statPath(target, FollowLinks::yes);
            return !status || status->isDirectory() ? openFolderInTerminal(target)
                                                    : openFileInTerminal(target.parent(), target, shell);
        },
        [tab](const std::optional<QString> &failure) {
            if (failure)
                tab->setAlertMessage(*failure);
        });
}

} // namespace qb
