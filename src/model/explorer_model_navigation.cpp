// ExplorerModel: navigation, history, typed paths and the texts that name a location.
#include "model/explorer_model.h"

#include "items/start_page.h"
#include "platform/desktop/folder_names.h"
#include "platform/desktop/user_folders.h"
#include "platform/fs/displayed_path.h"
#include "platform/fs/file_status.h"
#include "platform/texts/texts.h"

#include <QTimer>

namespace qb {

void ExplorerModel::navigate(const FilePath &path)
{
    const FilePath target = path.standardized();
    if (target == m_currentURL && !m_isSearchActive && !isShowingSpecialPage())
        return;

    showPage(Page::files);
    // Reaching the same folder again, to leave a search or a page, keeps the history.
    if (target != m_currentURL) {
        setBackStack(m_backStack + QList<FilePath>{m_currentURL});
        setForwardStack({});
    }
    setCurrentURL(target);
    clearSearch();
    reload();
    rememberLastFolder(target);
}

void ExplorerModel::goBack()
{
    // A search still waiting for typing to pause would otherwise start in the folder
    // gone back to.
    m_searchDebounce->stop();
    if (m_diskUsage) {
        setDiskUsage(nullptr);
        return;
    }
    if (m_showMonitor) {
        setShowMonitor(false);
        return;
    }
    if (m_showHome) {
        setShowHome(false);
        return;
    }
    if (m_isSearchActive) {
        clearSearch();
        return;
    }
    if (!m_backStack.isEmpty())
        stepThroughHistory(HistoryStep::back);
}

void ExplorerModel::goForward()
{
    if (!m_forwardStack.isEmpty())
        stepThroughHistory(HistoryStep::forward);
}

void ExplorerModel::stepThroughHistory(HistoryStep step)
{
    const bool back = step == HistoryStep::back;
    QList<FilePath> from = back ? m_backStack : m_forwardStack;
    const QList<FilePath> to = (back ? m_forwardStack : m_backStack) + QList<FilePath>{m_currentURL};
    const FilePath target = from.takeLast();
    setBackStack(back ? from : to);
    setForwardStack(back ? to : from);
    setCurrentURL(target);
    // Back during a search ends only the search (goBack); forward always ends it.
    if (!back)
        clearSearch();
    reload();
}

void ExplorerModel::goUp()
{
    if (m_currentURL.isRoot())
        return;
    const FilePath child = m_currentURL;
    navigate(m_currentURL.parent());
    setSelection({child});
}

void ExplorerModel::goToTypedPath(const QString &text)
{
    const QString expanded = expandTilde(trimmedSpacesAndTabs(text));
    if (!expanded.isEmpty()) {
        // A relative path is taken from the working directory, never from the tab's folder.
        FilePath path = FilePath::fromString(expanded).standardized();
        if (!pathExists(path) && expanded.contains(QChar::ReplacementCharacter)) {
            // Text copied from how a name that is not UTF-8 shows: find the name it shows.
            const DisplayedPathMatch match = findDisplayedPath(path.toString());
            if (match.ambiguous) {
                setAlertMessage(Quillbrook::tr("Mais de um item aparece como “%1”. Abra-o pela lista de arquivos.")
                                    .arg(text.trimmed()));
                return;
            }
            if (match.path)
                path = *match.path;
        }
        const std::optional<FileStatus> status = statPath(path, FollowLinks::yes);
        const bool danglingLink = status && status->type == EntryType::symlink;
        if (status && !danglingLink) {
            if (status->isDirectory())
                navigate(path);
            else
                m_opener.openFiles(std::span<const FilePath>(&path, 1));
            return;
        }
    }
    setAlertMessage(
        Quillbrook::tr("O Quillbrook não encontrou “%1”. Verifique o caminho e tente novamente.").arg(text));
}

QList<FilePath> ExplorerModel::breadcrumbs() const
{
    QList<FilePath> trail;
    FilePath folder = m_currentURL;
    for (;;) {
        trail.prepend(folder);
        const FilePath parent = folder.parent();
        if (folder.isRoot() || parent == folder)
            break;
        folder = parent;
    }
    return trail;
}

QString ExplorerModel::displayName(const FilePath &path)
{
    if (path.standardized() == trashURL())
        return Quillbrook::tr("Lixeira");
    return folderDisplayName(path);
}

QString ExplorerModel::tabTitle() const
{
    switch (page()) {
    case Page::diskUsage:
        return Quillbrook::tr("Uso do disco");
    case Page::monitor:
        return Quillbrook::tr("Monitor");
    case Page::desk:
        return Quillbrook::tr("Mesa de trabalho");
    case Page::files:
        break;
    }
    if (m_isSearchActive)
        return Quillbrook::tr("Resultados da pesquisa em %1").arg(displayName(m_currentURL));
    return displayName(m_currentURL);
}

QString ExplorerModel::locationText(const FilePath &path) const
{
    const FilePath parent = path.parent();
    const FilePath &root = m_currentURL;
    if (parent == root)
        return displayName(root);
    if (root.isRoot())
        return parent.toString();
    const QByteArray prefix = root.bytes() + '/';
    if (parent.bytes().startsWith(prefix))
        return FilePath::displayText(parent.bytes().mid(prefix.size()));
    return abbreviateHome(parent);
}

} // namespace qb
