/*
 * Makes one widget a drop target, and with a payload a drag source, by filtering its events
 * instead of subclassing it. Drag enters, moves and drops go through accepted(), which weighs what
 * classifyDrop() found against the handlers given; setTargeted() then keeps the border and the
 * signal in step. A drop only queues its handler, so that one runs after the event has been dealt
 * with. On the source side a left press is remembered, and a long enough move turns it into
 * startDrag().
 */
#include "views/pages/desk/desk_drop_target.h"

#include "views/widgets/theme.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace qb {

namespace {

// The accent border of a target a drag hovers over; takes no clicks or drops.
class TargetBorder final : public QWidget {
public:
    explicit TargetBorder(QWidget &parent) : QWidget(&parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Leaves the widget underneath visible, as only the frame itself is painted.
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        // A child not hidden explicitly would appear together with its parent; this one waits for
        // setTargeted().
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(theme::accent(palette()), 2));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so the 2-pixel line needs an inset of 1: at width 100 the
        // path runs from 1 to 99 and the line covers 0 to 2 and 98 to 100.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    }
};

} // namespace

DeskDropTarget::DeskDropTarget(QWidget &widget, std::optional<DeskPayload> dragPayload, FilesHandler onFiles,
    PayloadHandler onPayload, bool drawBorder)
    : QObject(&widget), m_widget(&widget), m_dragPayload(std::move(dragPayload)), m_onFiles(std::move(onFiles)),
      m_onPayload(std::move(onPayload))
{
    // of() finds targets by this name, so the two strings must stay equal.
    setObjectName(QStringLiteral("deskDropTarget"));
    widget.setAcceptDrops(true);
    if (drawBorder)
        m_border = new TargetBorder(widget);
    widget.installEventFilter(this);
}

DeskDropTarget *DeskDropTarget::of(QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        // Only direct children count: a deeper search could return the target of a widget nested
        // inside this one.
        if (auto *target =
                widget->findChild<DeskDropTarget *>(QStringLiteral("deskDropTarget"), Qt::FindDirectChildrenOnly))
            return target;
    }
    return nullptr;
}

std::optional<DeskDrop> DeskDropTarget::accepted(const QMimeData *data, bool fromThisProcess) const
{
    if (!data)
        return std::nullopt;
    DeskDrop drop = classifyDrop(*data, fromThisProcess);
    if (drop.kind == DeskDrop::Kind::files && refusesFiles())
        return std::nullopt;
    // A kind without its handler is refused, so the queued calls in eventFilter() never run an
    // empty function.
    if ((drop.kind == DeskDrop::Kind::files && m_onFiles) || (drop.kind == DeskDrop::Kind::payload && m_onPayload))
        return drop;
    return std::nullopt;
}

bool DeskDropTarget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_widget)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (refusesFiles() && drag->mimeData() && drag->mimeData()->hasUrls()) {
            // Claimed, so that the drag does not fall through to the section below, and
            // refused: the pointer shows that nothing happens here.
            setTargeted(false);
            // Qt sends the later moves to the widget that accepted the enter, so the enter is
            // accepted with no action and only the moves are ignored.
            if (event->type() == QEvent::DragEnter) {
                drag->setDropAction(Qt::IgnoreAction);
                drag->accept();
            } else {
                drag->ignore();
            }
            return true;
        }
        // source() is null for a drag begun in another program, which is how payloads from outside
        // are told apart.
        if (accepted(drag->mimeData(), drag->source() != nullptr)) {
            drag->acceptProposedAction();
            setTargeted(true);
        } else {
            // Left to the widgets below, which may take it.
            drag->ignore();
            setTargeted(false);
        }
        return true;
    }
    case QEvent::DragLeave:
        setTargeted(false);
        return true;
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        // No DragLeave follows a drop, so the hover state has to end here.
        setTargeted(false);
        // Judged afresh, since the answer of m_filesAccepted may have changed since the last move.
        std::optional<DeskDrop> taken = accepted(drop->mimeData(), drop->source() != nullptr);
        if (!taken) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // Kept because the event is gone by the time the queued handler asks dropModifiers().
        m_dropModifiers = drop->modifiers();
        // After the drop has ended: the handler may rebuild the very widget it landed on.
        if (taken->kind == DeskDrop::Kind::files) {
            // An empty list is accepted but calls no handler. The files are captured by value to
            // outlive the event, and with `this` as context Qt drops the call if the target is
            // destroyed first.
            if (!taken->files.isEmpty())
                QMetaObject::invokeMethod(
                    this, [this, files = taken->files] { m_onFiles(files); }, Qt::QueuedConnection);
        } else {
            QMetaObject::invokeMethod(
                this, [this, payload = *taken->payload] { m_onPayload(payload); }, Qt::QueuedConnection);
        }
        return true;
    }
    case QEvent::Resize:
        if (m_border)
            m_border->setGeometry(m_widget->rect());
        return false;
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_dragPayload)
            m_pressAt = mouse->position().toPoint();
        return false;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A move event names no single button, so the held ones are tested; without a remembered
        // press there is nothing to drag.
        if (!m_pressAt || !(mouse->buttons() & Qt::LeftButton))
            return false;
        // Horizontal and vertical distance are added: with a start distance of 10, a move by (6,
        // 3) is still a click and one by (6, 4) starts the drag.
        if ((mouse->position().toPoint() - *m_pressAt).manhattanLength() < QApplication::startDragDistance())
            return false;
        // Cleared first, because exec() in startDrag() returns only when the drag is over and the
        // widget may not see the button's release.
        m_pressAt.reset();
        startDrag();
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_pressAt.reset();
        return false;
    default:
        return false;
    }
}

bool DeskDropTarget::refusesFiles() const
{
    // Without a condition nothing is refused.
    return m_filesAccepted && !m_filesAccepted();
}

void DeskDropTarget::setTargeted(bool targeted)
{
    // Moves arrive continually during a hover; this keeps targetedChanged() to real changes.
    if (m_targeted == targeted)
        return;
    m_targeted = targeted;
    if (m_border) {
        // The widget may have had its size before the filter was installed, and children added
        // later would lie above the border, hence both steps on each change.
        m_border->setGeometry(m_widget->rect());
        m_border->raise();
        m_border->setVisible(targeted);
    }
    Q_EMIT targetedChanged(targeted);
}

void DeskDropTarget::startDrag()
{
    if (!m_dragPayload)
        return;
    // The drag takes over the MIME data, and Qt deletes the drag object itself once it has ended.
    auto *drag = new QDrag(m_widget);
    drag->setMimeData(deskPayloadMimeData(*m_dragPayload));
    drag->setPixmap(m_widget->grab());
    drag->exec(Qt::MoveAction);
}

} // namespace qb
