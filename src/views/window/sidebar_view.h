#pragma once

#include "views/adapters/file_context_menu.h"

#include <QPersistentModelIndex>
#include <QTreeView>

namespace qb {

class ExplorerModel;
class FolderTree;
class QuickAccessStore;
class SidebarDelegate;
class SidebarModel;

// The left column of a tab: the rows of SidebarModel as one list. Selecting a folder
// row opens it in the tab; page rows open their pages. The list follows the tab's
// folder: on every change the tree is disclosed down to it and its row scrolled to
// the middle, without navigating again. It takes files dropped on its rows (Ctrl or
// Alt forces a copy), reorders pinned folders by drag, follows the disclosure of the
// window's shared tree, and offers each row's context menu.
//
// From the keyboard, the arrows and typed letters only move the current row (drawn
// with a focus frame); Return, Enter and Space open it, Left and Right fold and unfold,
// and the menu key opens its menu.
class SidebarView final : public QTreeView {
    Q_OBJECT

public:
    SidebarView(ExplorerModel &model, FolderTree &tree, QuickAccessStore &quickAccess, RevealItems reveal = {},
        QWidget *parent = nullptr);
    ~SidebarView() override;

    SidebarModel &sidebarModel() const { return *m_rows; }
    // The row files dragged over the list now would land on (for tests and drawing).
    QModelIndex dropTarget() const { return m_dropTarget; }

    // Discloses the tree down to the tab's folder, marks its row and, on a later turn of
    // the event loop, scrolls that row (or its nearest visible ancestor) to the middle.
    void followCurrentFolder();
    void showRevealed(const QPersistentModelIndex &revealed);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex &index, const QEvent *event = nullptr) const override;
    void keyboardSearch(const QString &search) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    // Where a drop at `position` lands: a row that takes files, the "Acesso rápido"
    // section for the space around pinned rows, or nothing.
    QModelIndex dropIndexAt(const QPoint &position) const;
    // The pinned row a dragged pinned folder would be put before, counted in the
    // section (its size for the end).
    int pinnedDestinationAt(const QPoint &position) const;
    void setDropTarget(const QModelIndex &index);
    void markCurrentRow();
    void keepSectionsOpen();

    ExplorerModel &m_model;
    QuickAccessStore &m_quickAccess;
    SidebarModel *m_rows = nullptr;
    SidebarDelegate *m_delegate = nullptr;
    RevealItems m_reveal;
    QPersistentModelIndex m_dropTarget;
    bool m_marking = false; // the list's selection is being set to the tab's folder
    bool m_syncingExpansion = false;
};

} // namespace qb
