/*
 * Holds the drawing helpers, the remove control and the base class of the desk's items. In
 * DeskItemView, hover events reach setHovered(), which informs the subclass, repaints and signals;
 * paintEvent() then picks the fill from that state. Mouse and key events are only translated into
 * signals, so what a click or Return does is up to whoever connects them.
 */
#include "views/pages/desk/desk_item_view.h"

#include "items/theme_icons.h"
#include "views/widgets/accessible_names.h"
#include "views/widgets/focus_frame.h"
#include "views/widgets/theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace qb {

QFont deskFont(const QFont &base, int pixels, QFont::Weight weight)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

void paintLine(QPainter &painter, const QRect &area, const QString &text, const QFont &font, const QColor &colour,
    Qt::TextElideMode mode, Qt::Alignment alignment)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    // Measured with the font that paints, else the shortened text might not fit the area.
    const QString shown = QFontMetrics(font).elidedText(text, mode, area.width());
    painter.drawText(area, int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
    painter.restore();
}

RemoveButton::RemoveButton(const QString &help, QWidget *parent) : QAbstractButton(parent)
{
    setToolTip(help);
    setAccessibleName(help);
    setFixedSize(sizeHint());
    setCursor(Qt::ArrowCursor);
    // The item's menu removes it from the keyboard; the control is for the pointer.
    setFocusPolicy(Qt::NoFocus);
}

bool RemoveButton::event(QEvent *event)
{
    nameFromToolTip(*this, *event);
    return QAbstractButton::event(event);
}

void RemoveButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor colour = theme::secondaryText(palette());
    const QPixmap symbol = symbolPixmap(QStringLiteral("xmark.circle.fill"), 15, devicePixelRatioF(),
        isDown() ? theme::primaryText(palette()) : colour);
    // The size in logical units is what centres the symbol on any screen: a 30-pixel pixmap of
    // ratio 2 counts as 15 and starts at 1 in the 17-wide button.
    const QSizeF shown = symbol.deviceIndependentSize();
    painter.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), symbol);
}

DeskItemView::DeskItemView(QWidget *parent) : QWidget(parent)
{
    // Without this attribute Qt sends no hover events, and event() would never see the pointer.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void DeskItemView::setHovered(bool hover)
{
    if (m_hover == hover)
        return;
    m_hover = hover;
    // The subclass adjusts its own controls before the repaint is requested and before listeners
    // hear of the change.
    hoverChangedEvent(hover);
    update();
    Q_EMIT hoverChanged(hover);
}

void DeskItemView::setBackground(const Background &background)
{
    m_background = background;
    update();
}

void DeskItemView::hoverChangedEvent(bool)
{
}

bool DeskItemView::event(QEvent *event)
{
    if (event->type() == QEvent::HoverEnter)
        setHovered(true);
    else if (event->type() == QEvent::HoverLeave)
        setHovered(false);
    return QWidget::event(event);
}

void DeskItemView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = theme::primaryText(palette());
    // Half a pixel of inset puts the 1-pixel border wholly inside: at width 100 the path runs from
    // 0.5 to 99.5 and the line fills the first and last pixel.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(area, m_background.radius, m_background.radius);
    // The hover fill replaces the normal one instead of adding to it; an opacity of 0 paints
    // nothing.
    if (const qreal fill = m_hover ? m_background.hoverFill : m_background.fill; fill > 0)
        painter.fillPath(shape, theme::withOpacity(primary, float(fill)));
    if (m_background.border) {
        painter.setPen(QPen(theme::withOpacity(primary, 0.06F), 1));
        painter.drawPath(shape);
    }
    if (hasFocus())
        paintFocusFrame(painter, QRectF(rect()), palette(), m_background.radius);
}

void DeskItemView::mouseReleaseEvent(QMouseEvent *event)
{
    // The widget still gets the release after the pointer has left it with the button down, so
    // letting go outside cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}

void DeskItemView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends press, release, double click, release, so listeners get clicked(), doubleClicked()
    // and clicked() again; a click handler must bear running twice.
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

void DeskItemView::keyPressEvent(QKeyEvent *event)
{
    // A button's keys: Return and Enter as in the rest of the page, Space as a screen
    // reader's user expects of a button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        Q_EMIT activated();
        // The base class would ignore the key and pass it to the parent; returning here keeps it
        // with the item.
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace qb
