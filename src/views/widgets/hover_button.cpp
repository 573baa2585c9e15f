/*
 * Paints a button in layers: the fill that fillOpacity() chooses, the centred symbol and, with
 * keyboard focus, the ring on top. Enter and leave events keep m_hover and ask for a repaint,
 * while the pressed state comes from QAbstractButton. Tooltip changes pass through event(), where
 * the button gets its accessible name.
 */
#include "views/widgets/hover_button.h"

#include "items/theme_icons.h"
#include "views/widgets/accessible_names.h"
#include "views/widgets/focus_frame.h"
#include "views/widgets/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace qb {

HoverButton::HoverButton(const QString &symbol, int symbolSize, QSize frame, QWidget *parent, bool secondary)
    : QAbstractButton(parent), m_symbol(symbol), m_symbolSize(symbolSize), m_frame(frame), m_secondary(secondary)
{
    setFixedSize(frame);
    setCursor(Qt::ArrowCursor);
    // Reached with Tab, pressed with Space; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

double HoverButton::fillOpacity() const
{
    // Asked before m_hover, since a button pressed with the mouse is usually under the pointer
    // too.
    if (isDown())
        return 0.12;
    return m_hover ? 0.07 : 0;
}

bool HoverButton::event(QEvent *event)
{
    nameFromToolTip(*this, *event);
    return QAbstractButton::event(event);
}

void HoverButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (const double opacity = fillOpacity(); opacity > 0) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 4, 4);
        painter.fillPath(shape, theme::withOpacity(theme::primaryText(palette()), float(opacity)));
    }
    const QColor colour = m_secondary ? theme::secondaryText(palette()) : theme::primaryText(palette());
    const QPixmap symbol = symbolPixmap(m_symbol, m_symbolSize, devicePixelRatioF(), colour);
    // The size in the widget's own units, to match width() and height(): 32 pixels at a ratio of 2
    // count as 16, and in a frame 28 wide start at 6.
    const QSizeF shown = symbol.deviceIndependentSize();
    painter.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), symbol);
    if (hasFocus())
        paintFocusFrame(painter, QRectF(rect()), palette());
}

void HoverButton::enterEvent(QEnterEvent *event)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void HoverButton::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace qb
