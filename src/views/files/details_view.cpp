#include "views/files/details_view.h"

#include "items/file_item.h"
#include "model/explorer_model.h"
#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"
#include "views/adapters/drop_targets.h"
#include "views/adapters/file_list_model.h"
#include "views/files/details_delegate.h"
#include "views/files/file_drag.h"
#include "views/files/inline_rename.h"
#include "views/widgets/focus_frame.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace qb {

DetailsView::DetailsView(FileListModel &list, QWidget *parent)
    : QTableView(parent), m_list(list), m_model(list.explorer())
{
    // One height for every row: the view never asks each of 100,000 rows for its size.
    // Set before the model: changed afterwards, the height is reported row by row, and
    // the table keeps the list of those rows for good.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(uniformRowHeight());
    setModel(&m_list);
    setAccessibleName(Quillbrook::tr("Arquivos"));
    setItemDelegate(new DetailsDelegate(this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setShowGrid(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(NoEditTriggers);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(DragDrop);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setTabKeyNavigation(false);

    QHeaderView *header = horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(header, &QHeaderView::sectionClicked, &m_list, &FileListModel::sortByColumn);
    connect(
        header, &QHeaderView::sectionResized, this, [this](int column, int, int size) { columnResized(column, size); });
    connect(&m_list, &FileListModel::sortIndicatorChanged, this, &DetailsView::showSortIndicator);
    connect(&m_list, &QAbstractItemModel::columnsInserted, this, &DetailsView::layOutColumns);
    connect(&m_list, &QAbstractItemModel::columnsRemoved, this, &DetailsView::layOutColumns);
    layOutColumns();
    showSortIndicator();

    m_inlineRename =
        new InlineRename(*this, m_list, Qt::AlignLeft | Qt::AlignVCenter, [this](const QModelIndex &index) {
            return DetailsDelegate::nameRect(visualRect(index)).adjusted(-3, 0, 0, 0);
        });
}

int DetailsView::uniformRowHeight() const
{
    return std::max(22, fontMetrics().height() + 8);
}

ColumnSpan DetailsView::columnSpan(FileListModel::Column column) const
{
    using Column = FileListModel::Column;
    const int index = m_list.columnIndex(column);
    // The header's own measure counts its margins and the sort mark.
    const int header = index >= 0 ? horizontalHeader()->sectionSizeHint(index) : 0;
    const QFontMetrics metrics = fontMetrics();
    const auto cellWidth = [&](const QString &text) {
        return metrics.horizontalAdvance(text) + 2 * DetailsDelegate::horizontalPadding + 2;
    };
    int content = 0;
    switch (column) {
    case Column::modified: {
        // Two-digit day, month and hour: as wide as a date in this locale gets.
        FileItem sample;
        sample.modified = QDateTime(QDate(2026, 12, 28), QTime(23, 58));
        content = cellWidth(sample.modifiedText());
        break;
    }
    case Column::size:
        content = cellWidth(formatFileSize(999'900'000'000));
        break;
    case Column::kind:
        content = cellWidth(FileItem::kindText("a.pdf", false));
        break;
    case Column::name: // stretches into what the others leave
    case Column::folder:
        break;
    }
    // Dates and sizes are never cut; names, kinds and places may be, down to the
    // smallest width the table allows them.
    const bool whole = column == Column::modified || column == Column::size;
    ColumnSpan span;
    span.minimum = std::max({FileListModel::minimumWidth(column), header, whole ? content : 0});
    span.wanted = std::max({FileListModel::idealWidth(column), content, span.minimum});
    return span;
}

void DetailsView::layOutColumns()
{
    QList<ColumnSpan> spans;
    for (int index = 0; index < m_list.columnCount(); ++index) {
        const FileListModel::Column column = m_list.columnAt(index);
        ColumnSpan span = columnSpan(column);
        span.wanted = std::max(m_chosenWidths.value(column, span.wanted), span.minimum);
        spans.append(span);
    }
    const QList<int> widths = fitColumns(spans, viewport()->width(), m_list.columnIndex(FileListModel::Column::name));
    const QScopedValueRollback<bool> layingOut(m_layingOut, true);
    for (int index = 0; index < widths.size(); ++index) {
        if (horizontalHeader()->sectionSize(index) != widths.at(index))
            horizontalHeader()->resizeSection(index, widths.at(index));
    }
    showSortIndicator();
}

void DetailsView::columnResized(int index, int size)
{
    if (m_layingOut)
        return;
    const FileListModel::Column column = m_list.columnAt(index);
    const int minimum = columnSpan(column).minimum;
    if (column == FileListModel::Column::name) {
        // The name may be dragged wider than the view: the user asked for the scroll.
        if (size < minimum)
            horizontalHeader()->resizeSection(index, minimum);
        return;
    }
    m_chosenWidths.insert(column, std::max(size, minimum));
    layOutColumns();
}

void DetailsView::resizeEvent(QResizeEvent *event)
{
    // Also called when the viewport alone changes, as when the vertical scroll bar comes.
    QTableView::resizeEvent(event);
    layOutColumns();
}

void DetailsView::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        verticalHeader()->setDefaultSectionSize(uniformRowHeight());
        layOutColumns();
    }
}

void DetailsView::showSortIndicator()
{
    const std::optional<int> column = m_list.sortIndicatorColumn();
    horizontalHeader()->setSortIndicator(column.value_or(-1), m_list.sortIndicatorOrder());
}

QSet<FilePath> DetailsView::itemsAt(const QPoint &position) const
{
    return clickedItems(m_list, indexAt(position));
}

void DetailsView::mousePressEvent(QMouseEvent *event)
{
    // The menu acts on the clicked row without selecting it.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    m_pressed = indexAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
}

void DetailsView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QSet<FilePath> items = itemsAt(event->position().toPoint());
    if (!items.isEmpty())
        m_model.open(items);
}

void DetailsView::contextMenuEvent(QContextMenuEvent *event)
{
    const auto [items, position] = menuRequest(*this, m_list, *event);
    Q_EMIT contextMenuRequested(items, position);
    event->accept();
}

void DetailsView::startDrag(Qt::DropActions)
{
    const QModelIndex pressed = m_pressed.isValid() ? QModelIndex(m_pressed) : currentIndex();
    if (pressed.isValid())
        startFileDrag(this, m_list, pressed, DetailsDelegate::iconSize * 2);
}

void DetailsView::dragEnterEvent(QDragEnterEvent *event)
{
    dragEntered(*event);
}

void DetailsView::dragMoveEvent(QDragMoveEvent *event)
{
    draggedOver(*this, m_list, *event, DropSurface::tableRow);
}

void DetailsView::dropEvent(QDropEvent *event)
{
    droppedOn(*this, m_list, *event, DropSurface::tableRow);
}

QModelIndex DetailsView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // A table's Home and End move along the row's cells; rows are what is chosen here.
    const int rows = model()->rowCount();
    if (rows > 0 && (cursorAction == MoveHome || cursorAction == MoveEnd))
        return model()->index(cursorAction == MoveHome ? 0 : rows - 1, std::max(0, currentIndex().column()));
    return QTableView::moveCursor(cursorAction, modifiers);
}

void DetailsView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid() || selectionModel()->isRowSelected(current.row(), {}))
        return;
    // One frame around the whole row: the cells draw none of their own.
    QPainter painter(viewport());
    const QRect row(0, rowViewportPosition(current.row()), viewport()->width(), rowHeight(current.row()));
    paintFocusFrame(painter, QRectF(row), palette(), 3);
}

void DetailsView::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    viewport()->update();
}

void DetailsView::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

void DetailsView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The rename field scrolls the view to its row while the view is still being built.
    if (m_inlineRename)
        m_inlineRename->place();
}

void DetailsView::updateGeometries()
{
    QTableView::updateGeometries();
    if (m_inlineRename)
        m_inlineRename->place();
}

// Table and grid share one selection: the hidden one of the two keeps still for screen
// readers, which would otherwise hear of focus moving in a view that is not there.
void DetailsView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (isVisible())
        QTableView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
    // The focus frame spans the whole row, which the cells alone would not repaint.
    viewport()->update();
}

void DetailsView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (isVisible())
        QTableView::selectionChanged(selected, deselected);
    else
        QAbstractItemView::selectionChanged(selected, deselected);
}

} // namespace qb
