#pragma once

#include "platform/fs/file_path.h"

#include <QListView>
#include <QPersistentModelIndex>
#include <QSet>

namespace qb {

class ExplorerModel;
class FileListModel;
class IconCellDelegate;
class InlineRename;

// The icon modes of a browser tab: the displayed items as a wrapping grid of cells of
// one width per icon size (104, 144, 184 points for 48, 88, 160), filled left to right,
// with only the visible cells painted.
//
// Clicks follow the tab's rules rather than the list view's: a click selects the cell
// alone, Ctrl+click toggles it, a click on the empty area clears the selection, a
// double click opens the item. A right click never changes the selection: it asks for
// the menu of the whole selection on a selected cell, of the cell alone otherwise, and
// of the folder on the empty area. A drag carries the cell's item; drops go where
// dropDestination says for a cell, or to the folder shown on the empty area.
class IconGridView final : public QListView {
    Q_OBJECT

public:
    IconGridView(FileListModel &list, QWidget *parent = nullptr);

    void setIconSize(int iconSize);
    int iconSide() const;
    IconCellDelegate &cellDelegate() const { return *m_delegate; }
    InlineRename &inlineRename() const { return *m_inlineRename; }

    // The items a right click at `position` (viewport coordinates) acts on.
    QSet<FilePath> itemsAt(const QPoint &position) const;

Q_SIGNALS:
    void contextMenuRequested(const QSet<FilePath> &items, const QPoint &globalPosition);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void updateGeometries() override;

private:
    FileListModel &m_list;
    ExplorerModel &m_model;
    IconCellDelegate *m_delegate = nullptr;
    InlineRename *m_inlineRename = nullptr;
    QPersistentModelIndex m_pressed;
    QPoint m_pressPosition;
};

} // namespace qb
