/*
 * Ties the rows of SidebarModel to one tab. Selecting a row sends it to SidebarModel::activate(),
 * and a change of folder or page comes back as a mark on the matching row. Both use the view's
 * selection, so m_marking tells a mark set by code from a choice of the user, as
 * m_syncingExpansion does for folding. Keys move the current row without selecting it. Drags take
 * two routes: a private mime type carries pinned rows to be reordered by position, and files go to
 * the row that dropIndexAt() finds.
 */
#include "views/window/sidebar_view.h"

#include "desk/quick_access_store.h"
#include "model/explorer_model.h"
#include "model/folder_tree.h"
#include "platform/desktop/file_list_mime.h"
#include "platform/texts/texts.h"
#include "views/adapters/sidebar_model.h"
#include "views/files/menu_builder.h"
#include "views/window/sidebar_delegate.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include <memory>

namespace qb {

namespace {

using RowKind = SidebarModel::RowKind;

// A pinned row dragged within the list; never offered to other programs, so a drag
// meant to reorder cannot copy the folder anywhere.
const QString pinnedRowMime = QStringLiteral("application/x-quillbrook-sidebar-pinned-row");

bool isPageRow(RowKind kind)
{
    return kind == RowKind::desk || kind == RowKind::diskUsage || kind == RowKind::monitor
        || kind == RowKind::connectServer;
}

// Sets the action shown to the drag's source. dropFiles() is handed the modifiers themselves, so
// both have to read them alike.
Qt::DropAction dropActionFor(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ControlModifier | Qt::AltModifier) ? Qt::CopyAction : Qt::MoveAction;
}

} // namespace

SidebarView::SidebarView(
    ExplorerModel &model, FolderTree &tree, QuickAccessStore &quickAccess, RevealItems reveal, QWidget *parent)
    : QTreeView(parent), m_model(model), m_quickAccess(quickAccess), m_reveal(std::move(reveal))
{
    m_rows = new SidebarModel(model, tree, quickAccess, this);
    setAccessibleName(Quillbrook::tr("Barra lateral"));
    m_delegate = new SidebarDelegate(this);
    // Also creates the selection model that markCurrentRow() works on, so it must come before
    // followCurrentFolder() below.
    setModel(m_rows);
    setItemDelegate(m_delegate);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(14);
    // One height for every row: lists of many thousands of folders lay out at once.
    setUniformRowHeights(true);
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setExpandsOnDoubleClick(false);
    // The delegate swaps the pin for the remove mark under the pointer, which needs hover updates
    // with no button held.
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // The delegate draws its own border around the drop target.
    setDropIndicatorShown(false);
    setDragDropMode(DragDrop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoScroll(true);

    keepSectionsOpen();
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex &index) {
        if (m_syncingExpansion)
            return;
        // A top-level row is a section: it is opened again at once and its folding never reaches
        // the model. Folding of deeper rows is recorded there.
        if (!index.parent().isValid())
            keepSectionsOpen();
        else
            m_rows->setExpanded(index, false);
    });
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex &index) {
        if (!m_syncingExpansion)
            m_rows->setExpanded(index, true);
    });
    connect(m_rows, &SidebarModel::expansionChanged, this, [this](const QModelIndex &index, bool expanded) {
        // setExpanded() emits expanded or collapsed in turn; the flag keeps those handlers from
        // writing the change back to the model it came from.
        m_syncingExpansion = true;
        setExpanded(index, expanded);
        m_syncingExpansion = false;
    });
    // Takes over what the model already has open; expansionChanged tells only of later changes.
    m_syncingExpansion = true;
    for (const QModelIndex &index : m_rows->expandedIndexes())
        setExpanded(index, true);
    m_syncingExpansion = false;

    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        // A click arrives even when the row is already selected, a case in which
        // selectionChanged() is not called.
        if (isPageRow(m_rows->kind(index)))
            m_rows->activate(index);
    });
    connect(&m_model, &ExplorerModel::currentURLChanged, this, &SidebarView::followCurrentFolder);
    // A reveal that waited for a folder to be listed has reached the current folder.
    connect(&tree, &FolderTree::revealed, this, [this](FolderNode *node) { showRevealed(m_rows->indexOf(node)); });
    connect(&m_model, &ExplorerModel::pageChanged, this, &SidebarView::markCurrentRow);
    // Pinned rows come again whenever the list changes: the mark goes back on its row.
    // Folders appearing elsewhere in the tree must not scroll the view back to it.
    connect(m_rows, &QAbstractItemModel::rowsInserted, this, [this] {
        if (m_marking)
            return;
        const bool scrolls = hasAutoScroll();
        // Making a row current scrolls to it while auto-scroll is on, so it is off around the mark
        // and then put back as it was.
        setAutoScroll(false);
        markCurrentRow();
        setAutoScroll(scrolls);
    });
    followCurrentFolder();
}

SidebarView::~SidebarView() = default;

void SidebarView::keepSectionsOpen()
{
    // The flag ends up false whatever it was before, so this must not be called from inside
    // another guarded stretch. The collapsed handler returns early in that case.
    m_syncingExpansion = true;
    expand(m_rows->sectionIndex(0));
    expand(m_rows->sectionIndex(1));
    m_syncingExpansion = false;
}

void SidebarView::followCurrentFolder()
{
    showRevealed(m_rows->followCurrentFolder());
}

void SidebarView::showRevealed(const QPersistentModelIndex &revealed)
{
    markCurrentRow();
    // Later, once the view has laid out the rows the reveal disclosed.
    QTimer::singleShot(0, this, [this, revealed] {
        // The index is persistent because rows may come or go before the timer fires; if its own
        // row went, there is nothing to scroll to.
        if (revealed.isValid())
            scrollTo(revealed, PositionAtCenter);
    });
}

void SidebarView::markCurrentRow()
{
    // Tells selectionChanged() that this is no choice of the user. Without it, marking the
    // folder's row would activate it and navigate again.
    m_marking = true;
    const QModelIndex current = m_rows->currentIndex();
    if (current.isValid())
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->clearSelection();
    m_marking = false;
}

void SidebarView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    // A change that only deselects, as when the mark is cleared, opens nothing.
    if (m_marking || selected.indexes().isEmpty())
        return;
    m_rows->activate(selected.indexes().first());
}

void SidebarView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && m_rows->kind(index) == RowKind::pinned && event->button() == Qt::LeftButton
        && SidebarDelegate::pinRect(visualRect(index)).contains(event->position().toPoint())) {
        // The press ends here and does not reach the base class, so removing a pin neither opens
        // the folder nor starts a drag. Unpinning may remove the row, so the index is not used
        // afterwards.
        m_quickAccess.unpin(m_rows->url(index));
        return;
    }
    if (index.isValid() && m_rows->kind(index) == RowKind::section)
        return;
    QTreeView::mousePressEvent(event);
}

// With NoUpdate the current row moves but the selection stays, so selectionChanged() is not called
// and nothing opens until keyPressEvent() activates the row.
QItemSelectionModel::SelectionFlags SidebarView::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    // Selecting a row opens it: walking the list must not open every row on the way.
    if (event && event->type() == QEvent::KeyPress)
        return QItemSelectionModel::NoUpdate;
    return QTreeView::selectionCommand(index, event);
}

// Needed beside selectionCommand(): type-ahead makes a row current without passing a key event
// along, so the test for KeyPress there does not catch it.
void SidebarView::keyboardSearch(const QString &search)
{
    // A list that selects one row selects what type-ahead finds; one that selects
    // nothing only moves the current row there.
    const SelectionMode mode = selectionMode();
    setSelectionMode(NoSelection);
    QTreeView::keyboardSearch(search);
    setSelectionMode(mode);
}

void SidebarView::keyPressEvent(QKeyEvent *event)
{
    // The keypad modifier is let through because the keypad's Enter carries it. With Ctrl, Shift
    // or Alt the key goes to the base class.
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    const int key = event->key();
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        const QModelIndex current = currentIndex();
        if (current.isValid() && m_rows->kind(current) != RowKind::section) {
            m_rows->activate(current);
            event->accept();
            return;
        }
    }
    QTreeView::keyPressEvent(event);
}

void SidebarView::contextMenuEvent(QContextMenuEvent *event)
{
    // From the keyboard the menu is the current row's.
    const QModelIndex index = event->reason() == QContextMenuEvent::Mouse ? indexAt(event->pos()) : currentIndex();
    // The index is invalid over empty space; the model still decides, and an empty list means no
    // menu.
    const QList<MenuEntry> entries = m_rows->menuEntries(index, m_reveal);
    if (entries.isEmpty())
        return;
    std::unique_ptr<QMenu> menu(buildMenu(entries, this));
    menu->exec(event->globalPos());
}

void SidebarView::drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    // Sections have no disclosure control: they stay open.
    if (index.parent().isValid())
        QTreeView::drawBranches(painter, rect, index);
}

// ===== Dragging and dropping ================================================

void SidebarView::startDrag(Qt::DropActions)
{
    const QModelIndex index = currentIndex();
    if (m_rows->kind(index) != RowKind::pinned)
        return;
    auto *dragged = new QMimeData;
    // The payload is the row's number within its section as decimal text, so the third pinned row
    // travels as "2". dropEvent() reads it back.
    dragged->setData(pinnedRowMime, QByteArray::number(index.row()));
    auto *drag = new QDrag(this);
    drag->setMimeData(dragged);
    // The result is not needed, since dropEvent() has already moved the row in the model.
    drag->exec(Qt::MoveAction);
}

QModelIndex SidebarView::dropIndexAt(const QPoint &position) const
{
    const QModelIndex quickAccess = m_rows->sectionIndex(1);
    const QModelIndex index = indexAt(position);
    // Empty space below the top of the quick access heading counts as that section; above it there
    // is no target.
    if (!index.isValid())
        return position.y() > visualRect(quickAccess).top() ? quickAccess : QModelIndex();
    if (m_rows->kind(index) == RowKind::pinned) {
        // The edges of a pinned row belong to the section (pin), its middle to the
        // folder (move or copy into it).
        const QRect row = visualRect(index);
        // In a row 24 high the edge is 6: offsets 0 to 5 and 18 to 23 mean the section, 6 to 17
        // the folder itself.
        const int edge = row.height() / 4;
        if (position.y() < row.top() + edge || position.y() > row.bottom() - edge)
            return quickAccess;
    }
    return m_rows->acceptsFiles(index) ? index : QModelIndex();
}

int SidebarView::pinnedDestinationAt(const QPoint &position) const
{
    const QModelIndex quickAccess = m_rows->sectionIndex(1);
    const int count = m_rows->rowCount(quickAccess);
    for (int row = 0; row < count; ++row) {
        const QRect rect = visualRect(m_rows->index(row, 0, quickAccess));
        // The middle of each row is the border. With rows 24 high from y = 100 the middles are
        // 111, 135 and 159, so y = 120 gives 1 and y = 170 gives 3, the end.
        if (position.y() < rect.center().y())
            return row;
    }
    return count;
}

void SidebarView::setDropTarget(const QModelIndex &index)
{
    // Drag moves arrive in quick succession; the list is repainted only when the target changes.
    if (m_dropTarget == index)
        return;
    m_dropTarget = index;
    m_delegate->setDropTarget(index);
    viewport()->update();
}

void SidebarView::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *mime = event->mimeData();
    // The source must be this very view, because the row number in the data counts in its own
    // list. Acceptance here is only general; dragMoveEvent() judges each position.
    if ((mime->hasFormat(pinnedRowMime) && event->source() == this) || !readFileList(*mime).paths.isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void SidebarView::dragMoveEvent(QDragMoveEvent *event)
{
    const QPoint position = event->position().toPoint();
    const QMimeData *mime = event->mimeData();
    if (mime->hasFormat(pinnedRowMime) && event->source() == this) {
        const bool inSection = position.y() > visualRect(m_rows->sectionIndex(1)).top();
        // The border marks a row that takes files, so a reordering drag shows none.
        setDropTarget({});
        if (inSection) {
            event->setDropAction(Qt::MoveAction);
            event->accept();
        } else {
            event->ignore();
        }
        return;
    }
    const QModelIndex target = dropIndexAt(position);
    setDropTarget(target);
    if (!target.isValid()) {
        event->ignore();
        return;
    }
    event->setDropAction(dropActionFor(event->modifiers()));
    event->accept();
}

void SidebarView::dragLeaveEvent(QDragLeaveEvent *event)
{
    setDropTarget({});
    QTreeView::dragLeaveEvent(event);
}

void SidebarView::dropEvent(QDropEvent *event)
{
    const QPoint position = event->position().toPoint();
    const QMimeData *mime = event->mimeData();
    // A drop is not followed by a leave event, so the border has to be cleared here.
    setDropTarget({});
    if (mime->hasFormat(pinnedRowMime) && event->source() == this) {
        bool ok = false;
        const int row = mime->data(pinnedRowMime).toInt(&ok);
        // The destination is counted with the dragged row still in its place: row 0 dropped on the
        // lower half of row 1 gives 2. Data that is not a number moves nothing.
        if (ok)
            m_rows->movePinnedRows({row}, pinnedDestinationAt(position));
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    const QList<FilePath> paths = readFileList(*mime).paths;
    const QModelIndex target = dropIndexAt(position);
    // An invalid target is passed on as well; when dropFiles() answers false the event is ignored.
    if (m_rows->dropFiles(target, paths, event->modifiers())) {
        event->setDropAction(dropActionFor(event->modifiers()));
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace qb
