/*
 * Replaces the list view's mouse handling so that single and double clicks reach the page as
 * separate signals. A release starts the wait in DelayedClick and notes the row and modifiers;
 * when the wait ends, the constructor's handler emits clicked, unless a double click came first.
 * Keys skip the wait and emit the same signals at once. Apart from clicks, it can fix its own
 * height to its rows, which updateFit() must renew after they change.
 */
#include "views/pages/analyser/analyser_list.h"

#include "views/widgets/delayed_click.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace qb {

AnalyserList::AnalyserList(QWidget *parent) : QListView(parent), m_pendingClick(new DelayedClick(this))
{
    setSelectionMode(QAbstractItemView::NoSelection);
    setUniformItemSizes(true);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows can vanish during the wait. The persistent index then turns invalid and the click is
    // dropped.
    connect(m_pendingClick, &DelayedClick::clicked, this, [this] {
        if (m_pendingIndex.isValid())
            Q_EMIT clicked(m_pendingIndex, m_pendingModifiers);
    });
}

int AnalyserList::clickDelay() const
{
    return m_pendingClick->delay();
}

void AnalyserList::setClickDelay(int milliseconds)
{
    m_pendingClick->setDelay(milliseconds);
}

void AnalyserList::setFitsRows(bool fits)
{
    m_fitsRows = fits;
    if (fits) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    updateFit();
}

QSize AnalyserList::sizeHint() const
{
    if (!m_fitsRows || !model())
        return QListView::sizeHint();
    // Rows are uniform, so the first stands for all: 5 rows of 24 without a frame give 120. An
    // empty list gets no row height.
    const int rows = model()->rowCount();
    const int rowHeight = rows > 0 ? sizeHintForRow(0) : 0;
    return {QListView::sizeHint().width(), rows * rowHeight + 2 * frameWidth()};
}

QSize AnalyserList::minimumSizeHint() const
{
    // The width may shrink to nothing, but the height may not, as no scroll bar would reach the
    // hidden rows.
    return m_fitsRows ? QSize(0, sizeHint().height()) : QListView::minimumSizeHint();
}

void AnalyserList::updateFit()
{
    if (!m_fitsRows)
        return;
    setFixedHeight(sizeHint().height());
    updateGeometry();
}

void AnalyserList::mousePressEvent(QMouseEvent *event)
{
    // The current row follows the pointer, so the keyboard goes on from there.
    const QModelIndex index = indexAt(event->position().toPoint());
    // A press on empty space leaves the current row as it was.
    if (index.isValid())
        setCurrentIndex(index);
    setFocus(Qt::MouseFocusReason);
    event->accept();
}

void AnalyserList::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    // DelayedClick learns whether a row was hit, and its answer decides whether the row is noted.
    // The modifiers are kept from the release, because the keys may be up again when the wait
    // ends.
    if (m_pendingClick->release(index.isValid())) {
        m_pendingIndex = index;
        m_pendingModifiers = event->modifiers();
    }
}

void AnalyserList::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // The waiting single click is called off before the double click is reported.
    m_pendingClick->doubleClick();
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        Q_EMIT doubleClicked(index);
    event->accept();
}

void AnalyserList::mouseMoveEvent(QMouseEvent *event)
{
    // No drag selection: the page's selection changes by clicks only.
    event->accept();
    // Mouse tracking brings moves without a button here too. The whole viewport is repainted, so a
    // row the pointer has left is redrawn as well.
    viewport()->update();
}

void AnalyserList::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex index = currentIndex();
    switch (event->key()) {
    case Qt::Key_Space:
        // Without a current row, Space and Return fall through to the base class.
        if (index.isValid()) {
            Q_EMIT clicked(index, event->modifiers());
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (index.isValid()) {
            Q_EMIT doubleClicked(index);
            return;
        }
        break;
    case Qt::Key_Escape:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        // The page decides about these.
        event->ignore();
        return;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

// A request from the keyboard has no row under a pointer, so it uses the current one. On empty
// space nothing is emitted, yet the event is still accepted and goes no further.
void AnalyserList::contextMenuEvent(QContextMenuEvent *event)
{
    // A mouse's request comes through the viewport, in its coordinates.
    const QModelIndex index = event->reason() == QContextMenuEvent::Mouse ? indexAt(event->pos()) : currentIndex();
    if (index.isValid())
        Q_EMIT menuRequested(index, event->globalPos());
    event->accept();
}

// A row that is already current stays so when the focus returns.
void AnalyserList::focusInEvent(QFocusEvent *event)
{
    // Arriving by keyboard lands on a row, so that Space and Return act at once.
    if (!currentIndex().isValid() && model() && model()->rowCount() > 0)
        setCurrentIndex(model()->index(0, 0));
    QListView::focusInEvent(event);
}

} // namespace qb
