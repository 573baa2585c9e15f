#pragma once

#include "platform/fs/file_path.h"
#include "views/adapters/file_context_menu.h"
#include "views/adapters/menu_entry.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QList>

#include <memory>
#include <vector>

namespace qb {

class ExplorerModel;
class FolderNode;
class FolderTree;
class QuickAccessStore;

// The rows of a tab's sidebar as an item model, over the tab's model, the window's
// folder tree and the desk store. Two sections at the top level:
//   "Este Mac": the desk row, one row per volume with its folder tree below it, the
//     Trash, the disk-usage row, the monitor row and the connect-to-server row;
//   "Acesso rápido": one row per pinned folder.
// Folder rows follow their nodes: a listing, a refresh, a mount or an unmount becomes
// row inserts and removes of exactly what changed, so the view keeps its other rows,
// their expansion and its scroll position. The folder tree refreshes in time linear in
// the number of subfolders. The volumes follow the desktop's volume events
// (VolumeEvents): every mount or unmount reloads the tree's roots.
//
// Disclosure belongs to the tree's nodes: a view calls setExpanded when the user
// discloses a row and follows expansionChanged (emitted after a node's state changed,
// whoever changed it, and after the rows of a newly listed node are in).
//
// Main thread only; no widgets.
class SidebarModel final : public QAbstractItemModel {
    Q_OBJECT

public:
    enum class RowKind { section, desk, folder, trash, diskUsage, monitor, connectServer, pinned };
    Q_ENUM(RowKind)
    // How a row's symbol is tinted.
    enum class Tone { accent, folderYellow, secondary };
    Q_ENUM(Tone)

    enum Role {
        KindRole = Qt::UserRole + 1, // RowKind
        UrlRole, // FilePath: the folder a folder, Trash or pinned row opens
        SymbolRole, // QString: the symbol name of the row's icon
        ToneRole, // Tone
        HighlightedRole, // bool: a page row whose page shows
        VolumeRootRole, // bool: a row of a volume itself
    };

    SidebarModel(ExplorerModel &model, FolderTree &tree, QuickAccessStore &quickAccess, QObject *parent = nullptr);
    ~SidebarModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // A folder row not listed yet has children as far as the view knows; a listed one
    // without subfolders has none, so its disclosure control goes.
    bool hasChildren(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // None: the list has no column title, and the default one ("1") would be read out.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    RowKind kind(const QModelIndex &index) const;
    FilePath url(const QModelIndex &index) const;
    QModelIndex sectionIndex(int section) const;
    // The row of a node the model shows; invalid for any other node.
    QModelIndex indexOf(const FolderNode *node) const;
    FolderNode *node(const QModelIndex &index) const;

    // What the user's click on a row does: a folder, Trash or pinned row opens its
    // folder in the tab; the desk, disk-usage and monitor rows show their pages; the
    // connect row asks for the connect-to-server sheet. Sections do nothing.
    void activate(const QModelIndex &index);

    // The row that shows the tab's folder as selected: none while a special page
    // shows; otherwise the tree row of the folder, else the Trash row, else its pinned
    // row, else none.
    QModelIndex currentIndex() const;
    // Discloses the tree down to the tab's folder (FolderTree::reveal) and returns the
    // row to scroll into view: the folder's row or its nearest visible ancestor's;
    // invalid when no volume holds the folder.
    QModelIndex followCurrentFolder();

    // Discloses or collapses a folder row's node; other rows ignore it.
    void setExpanded(const QModelIndex &index, bool expanded);
    // Every folder row whose node is disclosed, parents before children.
    QList<QModelIndex> expandedIndexes() const;

    // The context menu of a row: the folder menu for tree rows (with "Atualizar") and
    // pinned rows, the Trash menu for the Trash; none for the others.
    QList<MenuEntry> menuEntries(const QModelIndex &index, const RevealItems &reveal = {}) const;

    // Whether files dragged over `index` may be dropped there: the desk row, the Trash,
    // folder and pinned rows, and the "Acesso rápido" section.
    bool acceptsFiles(const QModelIndex &index) const;
    // Drops `paths` on `index`. The desk row files each address in the desk store
    // (QuickAccessStore::add); the Trash moves them to the trash (asking first when the
    // settings say so); the "Acesso rápido" section pins the folders among them (a
    // symlink to a folder counts) and refuses files alone; a folder or pinned row hands
    // them to the tab's drop (Ctrl or Alt in `modifiers` forces a copy). Returns
    // whether the drop was taken.
    [[nodiscard]] bool dropFiles(
        const QModelIndex &index, const QList<FilePath> &paths, Qt::KeyboardModifiers modifiers);
    // Moves the pinned rows at `rows` to `destination` (a row of the section before the
    // move), as the user's drag asks.
    void movePinnedRows(const QList<int> &rows, int destination);

    // The structure matches the tree and the pinned list it shows (for tests).
    bool isConsistent() const;

Q_SIGNALS:
    void expansionChanged(const QModelIndex &index, bool expanded);

private:
    struct Item;

    Item *itemOf(const QModelIndex &index) const;
    QModelIndex indexOfItem(const Item *item) const;
    std::unique_ptr<Item> makeFolderItem(FolderNode *node, Item *parent);
    void forgetFolderItem(Item *item);
    // Brings a mirrored child list in line with `nodes`: removes the rows of nodes that
    // went, then inserts the rows of new ones, run by run. `offset` is the position of
    // the first folder row among the parent's rows; returns the new number of them.
    int syncFolderRows(Item *parent, const QList<FolderNode *> &nodes, int offset, int count);
    // The same for changes too scattered to announce run by run: one change of layout.
    int relayoutFolderRows(Item *parent, const QList<FolderNode *> &nodes, int offset, int count);
    void syncChildren(FolderNode *node);
    void syncRoots();
    void syncPinned();
    void pageFlagsChanged();
    void renumber(Item *parent, int from);

    ExplorerModel &m_model;
    FolderTree &m_tree;
    QuickAccessStore &m_quickAccess;
    std::unique_ptr<Item> m_root;
    Item *m_thisComputer = nullptr;
    Item *m_quickAccessSection = nullptr;
    int m_volumeCount = 0;
    QHash<const FolderNode *, Item *> m_folderItems;
};

} // namespace qb
