#include "views/pages/desk/lazy_item_grid.h"

#include "views/pages/desk/adaptive_grid_layout.h"
#include "views/pages/desk/desk_item_view.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidgetItem>

#include <algorithm>
#include <memory>

namespace qb {

namespace {

constexpr int maxUnsettledTurns = 8;

// The widget itself and its controls that take Tab, in creation order.
QList<QWidget *> focusableIn(QWidget &view)
{
    QList<QWidget *> chain{&view};
    for (QWidget *child : view.findChildren<QWidget *>()) {
        if (child->focusPolicy() & Qt::TabFocus)
            chain.append(child);
    }
    return chain;
}

} // namespace

// A place in the grid: its given size until its item is made, then the item's own.
class LazyItemGrid::Slot final : public QLayoutItem {
public:
    Slot(LazyItemGrid &owner, int index, QSize size, Make make, Qt::Alignment alignment)
        : QLayoutItem(alignment), m_owner(owner), m_index(index), m_size(size), m_make(std::move(make))
    {
    }

    QSize sizeHint() const override { return made() ? m_item->sizeHint() : m_size; }
    QSize minimumSize() const override { return made() ? m_item->minimumSize() : m_size; }
    QSize maximumSize() const override
    {
        return made() ? m_item->maximumSize() : QSize(QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX);
    }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool isEmpty() const override { return false; }
    QRect geometry() const override { return m_rect; }

    void setGeometry(const QRect &rect) override
    {
        m_rect = rect;
        if (made())
            m_item->setGeometry(rect);
        else if (rect.intersects(m_owner.nearArea()))
            m_owner.makeItem(m_index);
    }

    QSize givenSize() const { return m_size; }
    bool isPlaced() const { return m_rect.isValid(); }
    DeskItemView *view() const { return m_view; }

    // Builds the item, still hidden: a hidden widget takes no place from its layout
    // item, so show() comes before place().
    DeskItemView *make()
    {
        if (m_view)
            return m_view;
        m_view = m_make();
        m_view->setParent(&m_owner);
        m_item = std::make_unique<QWidgetItem>(m_view);
        m_item->setAlignment(alignment());
        return m_view;
    }

    void place()
    {
        if (made() && isPlaced())
            m_item->setGeometry(m_rect);
    }

private:
    bool made() const { return m_view && m_item; }

    LazyItemGrid &m_owner;
    int m_index;
    QSize m_size;
    Make m_make;
    QRect m_rect;
    QPointer<DeskItemView> m_view;
    std::unique_ptr<QWidgetItem> m_item;
};

LazyItemGrid::LazyItemGrid(int minimumWidth, int maximumWidth, int spacing, bool centred, QWidget *parent)
    : QWidget(parent), m_grid(new AdaptiveGridLayout(minimumWidth, maximumWidth, spacing, spacing, centred, this))
{
}

void LazyItemGrid::addItem(QSize size, Make make, Qt::Alignment alignment)
{
    auto *slot = new Slot(*this, int(m_slots.size()), size, std::move(make), alignment);
    m_slots.append(slot);
    m_grid->addItem(slot);
}

QList<DeskItemView *> LazyItemGrid::madeItems() const
{
    QList<DeskItemView *> views;
    for (const Slot *slot : m_slots) {
        if (DeskItemView *view = slot->view())
            views.append(view);
    }
    return views;
}

DeskItemView *LazyItemGrid::makeItem(int index)
{
    Slot *slot = m_slots.value(index);
    if (!slot)
        return nullptr;
    if (slot->view())
        return slot->view();
    DeskItemView *view = slot->make();
    placeInFocusChain(index);
    view->installEventFilter(this);
    // Showing a child makes the grid's layout run again at once, inside the pass that
    // is placing (and making) the items now: the items after this one would be made
    // before it took its place in the Tab order, and every item would cost a whole pass.
    // The layout runs once more on the next turn instead.
    m_grid->setEnabled(false);
    view->show();
    m_grid->setEnabled(true);
    slot->place();
    // An item whose size differs from its place's (another font) takes its own.
    if (slot->sizeHint() != slot->givenSize())
        m_grid->invalidate();
    return view;
}

void LazyItemGrid::reveal()
{
    if (!isVisible())
        return;
    const QRect near = nearArea();
    for (qsizetype i = 0; i < m_slots.size(); ++i) {
        Slot *slot = m_slots[i];
        if (!slot->view() && slot->isPlaced() && slot->geometry().intersects(near))
            makeItem(int(i));
    }
}

QList<QWidget *> LazyItemGrid::focusChain() const
{
    QList<QWidget *> chain;
    for (DeskItemView *view : madeItems())
        chain.append(focusableIn(*view));
    return chain;
}

QAbstractScrollArea *LazyItemGrid::scrollArea() const
{
    for (QWidget *viewport = parentWidget(); viewport; viewport = viewport->parentWidget()) {
        auto *area = qobject_cast<QAbstractScrollArea *>(viewport->parentWidget());
        if (area && area->viewport() == viewport)
            return area;
    }
    return nullptr;
}

QRect LazyItemGrid::nearArea()
{
    const QAbstractScrollArea *area = scrollArea();
    if (!area)
        return rect();
    // Before the scroll area has its size its view is not the one the user will see.
    if (!area->isVisible() || area->testAttribute(Qt::WA_PendingResizeEvent))
        return {};
    if (settled()) {
        m_unsettledTurns = 0;
    } else if (m_unsettledTurns < maxUnsettledTurns) {
        revealLater();
        return {};
    }
    QWidget *viewport = area->viewport();
    const QRect seen(mapFrom(viewport, QPoint(0, 0)), viewport->size());
    return seen.adjusted(0, -seen.height(), 0, seen.height());
}

bool LazyItemGrid::settled() const
{
    const QAbstractScrollArea *area = scrollArea();
    if (!area)
        return true;
    // Squeezed below the grid, or the grid itself, moves nothing above it.
    for (const QWidget *widget = this; widget->parentWidget() && widget->parentWidget() != area->viewport();
         widget = widget->parentWidget()) {
        for (const QObject *child : widget->parentWidget()->children()) {
            const auto *sibling = qobject_cast<const QWidget *>(child);
            if (!sibling || sibling == widget || sibling->isHidden() || sibling->y() >= widget->y())
                continue;
            const QLayout *layout = sibling->layout();
            if (layout && layout->hasHeightForWidth()
                && sibling->height() < layout->totalHeightForWidth(sibling->width()))
                return false;
        }
    }
    return true;
}

void LazyItemGrid::revealLater()
{
    if (m_revealPosted)
        return;
    m_revealPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_revealPosted = false;
            ++m_unsettledTurns;
            reveal();
        },
        Qt::QueuedConnection);
}

void LazyItemGrid::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QAbstractScrollArea *area = scrollArea();
    if (area && area != m_watched) {
        if (m_watched)
            m_watched->viewport()->removeEventFilter(this);
        m_watched = area;
        // A taller view or a scroll shows places the layout has no reason to visit.
        area->viewport()->installEventFilter(this);
        connect(
            area->verticalScrollBar(), &QScrollBar::valueChanged, this, &LazyItemGrid::reveal, Qt::UniqueConnection);
    }
    reveal();
}

bool LazyItemGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && m_watched && watched == m_watched->viewport())
        reveal();
    else if (event->type() == QEvent::FocusIn)
        enteredByKeys(watched, static_cast<QFocusEvent *>(event)->reason());
    return QWidget::eventFilter(watched, event);
}

void LazyItemGrid::enteredByKeys(QObject *item, Qt::FocusReason reason)
{
    // Shift+Tab from after the grid lands on the last item made, while the keys mean
    // the last place. (Tab from before needs nothing: the items ahead are made as each
    // focused one scrolls into view.)
    if (reason != Qt::BacktabFocusReason || m_slots.isEmpty() || m_slots.last()->view())
        return;
    const auto found =
        std::find_if(m_slots.cbegin(), m_slots.cend(), [item](const Slot *slot) { return slot->view() == item; });
    if (found == m_slots.cend()
        || std::any_of(found + 1, m_slots.cend(), [](const Slot *slot) { return slot->view() != nullptr; }))
        return;
    // Once the focus has settled on the item the keys reached.
    QMetaObject::invokeMethod(
        this,
        [this, reached = QPointer<QObject>(item)] {
            if (!reached || QApplication::focusWidget() != reached)
                return;
            DeskItemView *view = makeItem(int(m_slots.size()) - 1);
            view->setFocus(Qt::BacktabFocusReason);
            if (auto *area = qobject_cast<QScrollArea *>(scrollArea()))
                area->ensureWidgetVisible(view);
        },
        Qt::QueuedConnection);
}

void LazyItemGrid::placeInFocusChain(int index)
{
    QWidget *before = m_anchor;
    for (int i = index - 1; i >= 0; --i) {
        if (DeskItemView *view = m_slots[i]->view()) {
            before = focusableIn(*view).last();
            break;
        }
    }
    if (!before)
        return;
    for (QWidget *widget : focusableIn(*m_slots[index]->view())) {
        setTabOrder(before, widget);
        before = widget;
    }
}

} // namespace qb
