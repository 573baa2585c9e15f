#include "views/files/details_view.h"

#include "model/explorer_model.h"
#include "views/adapters/drop_targets.h"
#include "views/adapters/file_list_model.h"
#include "views/files/details_delegate.h"
#include "views/files/file_drag.h"
#include "views/files/inline_rename.h"
#include "views/widgets/focus_frame.h"

#include <QContextMenuEvent>
#include <QResizeEvent>
#include <QHeaderView>
#include <QPainter>

namespace qb {

DetailsView::DetailsView(FileListModel &list, QWidget *parent)
    : QTableView(parent), m_list(list), m_model(list.explorer())
{
    setModel(&m_list);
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

    // One height for every row: the view never asks each of 100,000 rows for its size.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(std::max(22, fontMetrics().height() + 8));

    QHeaderView *header = horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(header, &QHeaderView::sectionClicked, &m_list, &FileListModel::sortByColumn);
    // Columns have a minimum width each; QHeaderView knows one for all.
    connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        const int minimum = FileListModel::minimumWidth(m_list.columnAt(column));
        if (size < minimum)
            horizontalHeader()->resizeSection(column, minimum);
    });
    connect(&m_list, &FileListModel::sortIndicatorChanged, this, &DetailsView::showSortIndicator);
    connect(&m_list, &QAbstractItemModel::columnsInserted, this, &DetailsView::applyColumnWidths);
    connect(&m_list, &QAbstractItemModel::columnsRemoved, this, &DetailsView::applyColumnWidths);
    applyColumnWidths();
    showSortIndicator();

    m_inlineRename =
        new InlineRename(*this, m_list, Qt::AlignLeft | Qt::AlignVCenter, [this](const QModelIndex &index) {
            return DetailsDelegate::nameRect(visualRect(index)).adjusted(-3, 0, 0, 0);
        });
}

void DetailsView::applyColumnWidths()
{
    for (int column = 0; column < m_list.columnCount(); ++column)
        horizontalHeader()->resizeSection(column, FileListModel::idealWidth(m_list.columnAt(column)));
    fillWidth();
    showSortIndicator();
}

void DetailsView::fillWidth()
{
    QHeaderView *header = horizontalHeader();
    int others = 0;
    for (int column = 1; column < header->count(); ++column)
        others += header->sectionSize(column);
    const int free = viewport()->width() - others;
    if (header->count() > 0 && free > header->sectionSize(0))
        header->resizeSection(0, free);
}

void DetailsView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    fillWidth();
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

void DetailsView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    viewport()->update();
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
    m_inlineRename->place();
}

void DetailsView::updateGeometries()
{
    QTableView::updateGeometries();
    if (m_inlineRename)
        m_inlineRename->place();
}

} // namespace qb
