#include "model/tabs_model.h"

#include "items/start_page.h"
#include "model/explorer_model.h"
#include "model/folder_tree.h"
#include "operations/file_operations.h"
#include "platform/desktop/user_folders.h"

#include <QCoreApplication>
#include <QPointer>

namespace qb {

TabsModel::TabsModel(QObject *parent) : QObject(parent), m_tree(new FolderTree(mountedVolumes, this))
{
    m_tree->reloadRoots();

    FilePath first = homeFolder();
    if (currentStartPage() == StartPage::lastFolder)
        first = lastFolderURL().value_or(first);
    ExplorerModel *tab = makeTab(first);
    if (currentStartPage() == StartPage::home)
        tab->setShowHome(true);
    m_selectedID = tab->id();
    m_tabs = {tab};
}

TabsModel::~TabsModel()
{
    // The window goes with its tabs: their name questions have nobody left to ask.
    // Once the application itself is going, the service goes with it.
    if (QCoreApplication::closingDown())
        return;
    for (const ExplorerModel *tab : std::as_const(m_tabs))
        FileOperations::shared().tabClosed(tab->id());
}

ExplorerModel *TabsModel::makeTab(const FilePath &folder)
{
    auto *tab = new ExplorerModel(folder, this);
    tab->setOpenInNewTab([self = QPointer(this)](
                             const FilePath &path) -> ExplorerModel * { return self ? self->newTab(path) : nullptr; });
    return tab;
}

qsizetype TabsModel::indexOf(const QUuid &id) const
{
    for (qsizetype i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs[i]->id() == id)
            return i;
    }
    return -1;
}

void TabsModel::setTabs(const QList<ExplorerModel *> &tabs, const std::optional<QUuid> &selected)
{
    const QList<ExplorerModel *> previous = m_tabs;
    m_tabs = tabs;
    // Both fields hold their new values before either is announced, so that a view
    // redrawing the strip finds the selected tab in it.
    if (selected)
        m_selectedID = *selected;
    Q_EMIT tabsChanged();
    if (selected)
        Q_EMIT selectedIDChanged();
    // Later, so that a tab may close itself from inside one of its own calls. Its
    // pending name questions are answered with cancel: nobody is left to ask.
    for (ExplorerModel *tab : previous) {
        if (!m_tabs.contains(tab)) {
            FileOperations::shared().tabClosed(tab->id());
            tab->deleteLater();
        }
    }
}

void TabsModel::setSelectedID(const QUuid &id)
{
    if (m_selectedID == id)
        return;
    m_selectedID = id;
    Q_EMIT selectedIDChanged();
}

ExplorerModel *TabsModel::selected() const
{
    const qsizetype index = indexOf(m_selectedID);
    return index >= 0 ? m_tabs[index] : m_tabs.first();
}

ExplorerModel *TabsModel::tab(const QUuid &id) const
{
    const qsizetype index = indexOf(id);
    return index >= 0 ? m_tabs[index] : nullptr;
}

ExplorerModel *TabsModel::newTab(const std::optional<FilePath> &folder)
{
    ExplorerModel *tab = makeTab(folder.value_or(homeFolder()));
    if (!folder && currentStartPage() == StartPage::home)
        tab->setShowHome(true);
    const qsizetype selectedIndex = indexOf(m_selectedID);
    QList<ExplorerModel *> tabs = m_tabs;
    tabs.insert(selectedIndex >= 0 ? selectedIndex + 1 : tabs.size(), tab);
    setTabs(tabs, tab->id());
    return tab;
}

void TabsModel::duplicateTab(const QUuid &id)
{
    const ExplorerModel *original = tab(id);
    if (!original)
        return;
    setSelectedID(id);
    newTab(original->currentURL());
}

void TabsModel::closeTab(const QUuid &id)
{
    if (m_tabs.size() < 2) {
        Q_EMIT closeWindowRequested();
        return;
    }
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    QList<ExplorerModel *> tabs = m_tabs;
    tabs.removeAt(index);
    std::optional<QUuid> selected;
    if (m_selectedID == id)
        selected = tabs[std::min(index, tabs.size() - 1)]->id();
    setTabs(tabs, selected);
}

void TabsModel::closeOtherTabs(const QUuid &id)
{
    ExplorerModel *kept = tab(id);
    if (!kept)
        return;
    setTabs({kept}, id);
}

void TabsModel::selectRelative(int offset)
{
    const qsizetype index = indexOf(m_selectedID);
    if (index < 0)
        return;
    const qsizetype count = m_tabs.size();
    const qsizetype target = ((index + offset) % count + count) % count;
    setSelectedID(m_tabs[target]->id());
}

} // namespace qb
