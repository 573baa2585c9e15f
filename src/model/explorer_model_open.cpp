// ExplorerModel: opening items, the media viewer, Quick Look and the terminal. The
// decisions live in ItemOpener; the tab hands it its state through OpenerTab.
#include "model/explorer_model.h"

namespace qb {

// Passes the tab's requests to open, view or preview items straight to m_opener, and gives the
// opener its way back into the tab. Calls go out through the ExplorerModel methods; OpenerTab then
// answers the opener's questions about items, selection and location, and applies its changes
// through the model's own setters. OpenerTab keeps no copy of that state, so each answer reflects
// the model at the time of the call.
void ExplorerModel::open(const QSet<FilePath> &paths)
{
    m_opener.open(paths);
}

void ExplorerModel::openFiles(std::span<const FilePath> files)
{
    m_opener.openFiles(files);
}

void ExplorerModel::openInViewer(const FilePath &path)
{
    m_opener.openInViewer(path);
}

void ExplorerModel::closeViewer()
{
    m_opener.closeViewer();
}

QList<FilePath> ExplorerModel::mediaURLs() const
{
    return m_opener.mediaURLs();
}

void ExplorerModel::setApplicationChooser(ApplicationChooser *chooser)
{
    m_opener.setApplicationChooser(chooser);
}

void ExplorerModel::openWith(const FilePath &path)
{
    m_opener.openWith(path);
}

void ExplorerModel::toggleQuickLook()
{
    m_opener.toggleQuickLook();
}

QList<FilePath> ExplorerModel::quickLookURLs() const
{
    return m_opener.quickLookURLs();
}

void ExplorerModel::openInTerminal(const std::optional<FilePath> &path, const QString &shell)
{
    m_opener.openInTerminal(path, shell);
}

// ===== What the opener sees of the tab ========================================

std::span<const FileItem> ExplorerModel::OpenerTab::currentItems() const
{
    // The reference matters: the span points into the model's own list, and a copy made here would
    // be gone on return. The span must not be used after that list changes.
    const QList<FileItem> &items = m_model.currentItems();
    // Braces forbid narrowing, and QList counts in a signed type, hence the cast.
    return {items.constData(), size_t(items.size())};
}

DisplayedRows ExplorerModel::OpenerTab::displayedItems() const
{
    // Unlike currentItems(), these rows are filtered by the typed text and sorted.
    return m_model.displayedRows();
}

QSet<FilePath> ExplorerModel::OpenerTab::selection() const
{
    // Returned by value, so a later setSelection() does not alter the set a caller holds.
    return m_model.selection();
}

void ExplorerModel::OpenerTab::setSelection(const QSet<FilePath> &paths)
{
    m_model.setSelection(paths);
}

FilePath ExplorerModel::OpenerTab::currentURL() const
{
    return m_model.currentURL();
}

void ExplorerModel::OpenerTab::navigate(const FilePath &folder)
{
    // `folder` may name an entry of the listing that navigating replaces.
    const FilePath target = folder;
    // The tab's navigate() also ends a search, leaves a special page and records the history.
    m_model.navigate(target);
}

void ExplorerModel::OpenerTab::openInNewTab(const FilePath &folder)
{
    // With no callback set, the request does nothing.
    if (m_model.m_openInNewTab)
        m_model.m_openInNewTab(folder);
}

std::optional<FilePath> ExplorerModel::OpenerTab::viewerURL() const
{
    return m_model.viewerURL();
}

void ExplorerModel::OpenerTab::setViewerURL(const std::optional<FilePath> &path)
{
    m_model.setViewerURL(path);
}

std::optional<FilePath> ExplorerModel::OpenerTab::quickLookURL() const
{
    return m_model.quickLookURL();
}

void ExplorerModel::OpenerTab::setQuickLookURL(const std::optional<FilePath> &path)
{
    m_model.setQuickLookURL(path);
}

void ExplorerModel::OpenerTab::setAlertMessage(const QString &text)
{
    m_model.setAlertMessage(text);
}

std::shared_ptr<ReturnPath> ExplorerModel::OpenerTab::returnPath() const
{
    // The caller shares ownership, so the return path can outlive the tab while a caller still
    // holds it.
    return m_model.m_returnPath;
}

} // namespace qb
