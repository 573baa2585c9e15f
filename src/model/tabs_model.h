#pragma once

#include "platform/fs/file_path.h"

#include <QList>
#include <QObject>
#include <QUuid>

#include <optional>

Q_MOC_INCLUDE("model/explorer_model.h")
Q_MOC_INCLUDE("model/folder_tree.h")

namespace qb {

class ExplorerModel;
class FolderTree;

// The model of one browser window: its tabs in strip order, the selected tab and the
// folder tree of its sidebar. Owns its tabs; a tab that leaves the list is deleted
// later, from the event loop. The list is never empty: closing the last tab asks
// for this window to close instead (closeWindowRequested). An operation that changes
// both the tabs and the selection stores both first, then emits tabsChanged before
// selectedIDChanged. Main thread only.
class TabsModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<qb::ExplorerModel *> tabs READ tabs NOTIFY tabsChanged)
    Q_PROPERTY(QUuid selectedID READ selectedID NOTIFY selectedIDChanged)
    Q_PROPERTY(qb::FolderTree *tree READ tree CONSTANT)

public:
    // The window's first tab opens where the "startPage" setting says: the desk over
    // the home folder, the home folder, or the last folder reached (the home folder
    // when that is gone). Builds the folder tree and lists its volumes.
    explicit TabsModel(QObject *parent = nullptr);
    ~TabsModel() override;

    const QList<ExplorerModel *> &tabs() const { return m_tabs; }
    const QUuid &selectedID() const { return m_selectedID; }
    FolderTree *tree() const { return m_tree; }

    // The selected tab; the first tab when the identifier names none.
    ExplorerModel *selected() const;
    // The tab with that identifier, or none.
    ExplorerModel *tab(const QUuid &id) const;

    // Opens a tab on `folder`, or on the home folder (the desk over it when the
    // start page is the desk), right after the selected tab, and selects it.
    ExplorerModel *newTab(const std::optional<FilePath> &folder = std::nullopt);
    // Opens a tab on the folder of that tab, right after it; history, selection,
    // search and view settings start fresh. Unknown identifiers do nothing.
    void duplicateTab(const QUuid &id);
    // Closes that tab; the tab that takes its place (or the new last one) becomes
    // selected when it was selected. Closing the only tab emits closeWindowRequested
    // and leaves the list alone. Unknown identifiers do nothing.
    void closeTab(const QUuid &id);
    // Keeps only that tab and selects it. Unknown identifiers change nothing.
    void closeOtherTabs(const QUuid &id);
    // Moves the selection by `offset` tabs, wrapping around at both ends.
    void selectRelative(int offset);
    // Selects the tab with that identifier (the strip's click).
    void setSelectedID(const QUuid &id);

Q_SIGNALS:
    void tabsChanged();
    void selectedIDChanged();
    // The last tab was asked to close: the window that owns this model should close.
    void closeWindowRequested();

private:
    ExplorerModel *makeTab(const FilePath &folder);
    qsizetype indexOf(const QUuid &id) const;
    // Stores the tabs and, when given, the selected tab, then emits tabsChanged and
    // selectedIDChanged.
    void setTabs(const QList<ExplorerModel *> &tabs, const std::optional<QUuid> &selected);

    QList<ExplorerModel *> m_tabs;
    QUuid m_selectedID;
    FolderTree *m_tree = nullptr;
};

} // namespace qb
