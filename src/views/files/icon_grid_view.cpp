/*
 * Shows the shared file list as a wrapping grid and turns mouse input into calls on the tab's
 * ExplorerModel, which decides about selection and opening. A press remembers its cell, a long
 * enough move with the left button turns it into a file drag, and a release forgets it. The
 * delegate supplies the cell measures from which the grid size and the rename field's place are
 * derived. Scrolling and geometry changes move the open rename field along with its cell.
 */
#include "views/files/icon_grid_view.h"

#include "model/explorer_model.h"
#include "platform/texts/texts.h"
#include "views/adapters/drop_targets.h"
#include "views/adapters/file_list_model.h"
#include "views/files/file_drag.h"
#include "views/files/icon_cell_delegate.h"
#include "views/files/inline_rename.h"
#include "thumbnails/thumbnail_loader.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QScrollBar>

namespace qb {

IconGridView::IconGridView(FileListModel &list, QWidget *parent)
    : QListView(parent), m_list(list), m_model(list.explorer())
{
    // The list mode's wrapping flow with cells of one size lays out a 100,000-item
    // folder by arithmetic, where the icon mode would place every cell.
    setViewMode(ListMode);
    setFlow(LeftToRight);
    setWrapping(true);
    setResizeMode(Adjust);
    setMovement(Static);
    setUniformItemSizes(true);
    setLayoutMode(SinglePass);
    setSelectionMode(ExtendedSelection);
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(NoEditTriggers);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSpacing(0);
    setViewportMargins(6, 6, 6, 6);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setMouseTracking(true);
    // The delegate's faint hover tint depends on the view learning of pointer moves while no
    // button is held.
    viewport()->setAttribute(Qt::WA_Hover);

    setModel(&m_list);
    setModelColumn(0);
    setAccessibleName(Quillbrook::tr("Arquivos"));
    m_delegate = new IconCellDelegate(*this, this);
    setItemDelegate(m_delegate);
    verticalScrollBar()->setSingleStep(24);

    // Cells that show again may retry a thumbnail that failed; a new thumbnail repaints.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [] { ThumbnailLoader::shared().forgetFailures(); });
    connect(&ThumbnailLoader::shared(), &ThumbnailLoader::thumbnailReady, viewport(), qOverload<>(&QWidget::update));

    // The delegate must exist by now: building the InlineRename can place a field at once if a
    // rename is already running. The field is one line high plus 8 and reaches 2 beyond the name
    // area on the left and right, so a name area of 92 gives a field 96 wide.
    m_inlineRename =
        new InlineRename(*this, m_list, Qt::AlignHCenter | Qt::AlignVCenter, [this](const QModelIndex &index) {
            const QRect name = m_delegate->nameRect(visualRect(index));
            const int height = fontMetrics().height() + 8;
            return QRect(name.left() - 2, name.top() - 2, name.width() + 4, height);
        });
}

void IconGridView::setIconSize(int iconSize)
{
    m_delegate->setIconSize(iconSize);
    // The grid step has to equal the delegate's sizeHint, the cell plus its gap: cells 104 wide
    // lie 108 apart. cellRect then centres the cell in that slot, leaving 2 on either side.
    setGridSize(m_delegate->cellSize() + QSize(IconCellDelegate::gap, IconCellDelegate::gap));
    ThumbnailLoader::shared().forgetFailures();
    doItemsLayout();
}

int IconGridView::iconSide() const
{
    return m_delegate->iconSize();
}

QSet<FilePath> IconGridView::itemsAt(const QPoint &position) const
{
    return clickedItems(m_list, indexAt(position));
}

void IconGridView::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    m_pressPosition = event->position().toPoint();
    const QModelIndex index = indexAt(m_pressPosition);
    // Kept as a persistent index because the listing may change between the press and the drag.
    m_pressed = index;
    if (event->button() != Qt::LeftButton)
        return;
    if (!index.isValid()) {
        m_model.setSelection({});
        return;
    }
    m_model.click(m_list.item(index.row()).url, event->modifiers());
    // The tab has already applied the click with its modifiers. Moving the current index with
    // NoUpdate gives the keyboard its starting cell without the view changing the selection by its
    // own rules.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void IconGridView::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && m_pressed.isValid()
        && (event->position().toPoint() - m_pressPosition).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared before the drag starts, so that later moves of the same press cannot start a
        // second one. The distance is the sum of both directions: with a start distance of 10, a
        // move of 6 across and 5 down is enough.
        const QPersistentModelIndex pressed = std::exchange(m_pressed, QPersistentModelIndex());
        startFileDrag(this, m_list, pressed, m_delegate->iconSize());
        return;
    }
    QListView::mouseMoveEvent(event);
}

void IconGridView::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = QPersistentModelIndex();
    event->accept();
}

void IconGridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click arrives here and not in mousePressEvent, so it neither
    // selects again nor prepares a drag.
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        m_model.open({m_list.item(index.row()).url});
}

void IconGridView::contextMenuEvent(QContextMenuEvent *event)
{
    const auto [items, position] = menuRequest(*this, m_list, *event);
    Q_EMIT contextMenuRequested(items, position);
    event->accept();
}

void IconGridView::dragEnterEvent(QDragEnterEvent *event)
{
    dragEntered(*event);
}

void IconGridView::dragMoveEvent(QDragMoveEvent *event)
{
    draggedOver(*this, m_list, *event, DropSurface::gridCell);
}

void IconGridView::dropEvent(QDropEvent *event)
{
    droppedOn(*this, m_list, *event, DropSurface::gridCell);
}

void IconGridView::scrollContentsBy(int dx, int dy)
{
    // The base class scrolls first, because the field's place is computed from the cell's position
    // after the scroll.
    QListView::scrollContentsBy(dx, dy);
    // The rename field scrolls the view to its row while the view is still being built.
    if (m_inlineRename)
        m_inlineRename->place();
}

void IconGridView::updateGeometries()
{
    // A resize can change the number of columns and so move the renamed cell; the field is placed
    // once the base class has finished.
    QListView::updateGeometries();
    if (m_inlineRename)
        m_inlineRename->place();
}

// Table and grid share one selection: the hidden one of the two keeps still for screen
// readers, which would otherwise hear of focus moving in a view that is not there.
void IconGridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Going straight to QAbstractItemView leaves out the accessibility events QListView would
    // send, while the view's own handling of the new current cell still runs.
    if (isVisible())
        QListView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void IconGridView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (isVisible())
        QListView::selectionChanged(selected, deselected);
    else
        QAbstractItemView::selectionChanged(selected, deselected);
}

} // namespace qb
