#pragma once

#include "platform/fs/file_path.h"
#include "views/adapters/column_fit.h"
#include "views/adapters/file_list_model.h"

#include <QMap>
#include <QPersistentModelIndex>
#include <QSet>
#include <QTableView>

namespace qb {

class ExplorerModel;
class InlineRename;

// The details mode of a browser tab: one row per displayed item under the columns of
// FileListModel. Header clicks sort the tab; the selection is the tab's (through the
// selection model the browser view shares between its views). A right click never
// changes the selection: it asks for the menu of the whole selection when the row is
// selected, of that row alone otherwise, and of the folder below the rows. A double
// click opens the same set. A drag carries the row's item; drops go where
// dropDestination says for a row, or to the folder shown below the rows. Home and End
// go to the first and last row; the current row wears a focus frame while the table
// has the keys and the row is not selected.
//
// The columns fill the width of the view with no horizontal scrolling while their
// minimums fit: the name column stretches and gives way first. Their widths come from
// the view's font, so a larger font never cuts a header or a date.
class DetailsView final : public QTableView {
    Q_OBJECT

public:
    DetailsView(FileListModel &list, QWidget *parent = nullptr);

    // The items a right click or a double click at `position` (viewport coordinates)
    // acts on.
    QSet<FilePath> itemsAt(const QPoint &position) const;
    InlineRename &inlineRename() const { return *m_inlineRename; }
    // How narrow a column may get and how wide it would like to be in the view's font:
    // never narrower than its header with the sort mark, and the date and size columns
    // as wide as their usual texts.
    ColumnSpan columnSpan(FileListModel::Column column) const;

Q_SIGNALS:
    void contextMenuRequested(const QSet<FilePath> &items, const QPoint &globalPosition);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void paintEvent(QPaintEvent *event) override;
    // The row's frame spans every cell: these repaint all of it.
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // In the view's font; every row has it.
    int uniformRowHeight() const;
    void layOutColumns();
    void columnResized(int index, int size);
    void showSortIndicator();

    FileListModel &m_list;
    ExplorerModel &m_model;
    InlineRename *m_inlineRename = nullptr;
    QPersistentModelIndex m_pressed;
    // Widths the user dragged columns to; the others follow the font.
    QMap<FileListModel::Column, int> m_chosenWidths;
    bool m_layingOut = false;
};

} // namespace qb
