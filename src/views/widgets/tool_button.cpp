/*
 * Draws two flat buttons entirely in their own paintEvent(): one of fixed size with a symbol, and
 * one sized by its font, symbol and text. The setters store a value and ask for a repaint, and the
 * colours are then computed afresh from the palette and the button's state, so none is kept that
 * could go stale. In LabelButton, sizeHint() and paintEvent() use the same padding, symbol side
 * and gap, and have to change together.
 */
#include "views/widgets/tool_button.h"

#include "items/theme_icons.h"
#include "views/widgets/accessible_names.h"
#include "views/widgets/focus_frame.h"
#include "views/widgets/theme.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace qb {

namespace {

constexpr int symbolSide(bool compact)
{
    return compact ? 12 : 16;
}

void fillRounded(QPainter &painter, const QRectF &area, const QColor &colour)
{
    if (colour.alpha() == 0)
        return;
    QPainterPath shape;
    shape.addRoundedRect(area, 4, 4);
    painter.fillPath(shape, colour);
}

} // namespace

ToolButton::ToolButton(const QString &symbol, bool compact, QWidget *parent)
    : QToolButton(parent), m_symbol(symbol), m_compact(compact)
{
    setAutoRaise(true);
    // Reached with Tab, pressed with Space; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    // The hint depends on m_compact alone, which the initialiser list has already set, so this one
    // call is enough.
    setFixedSize(sizeHint());
}

void ToolButton::setSymbol(const QString &symbol)
{
    m_symbol = symbol;
    update();
}

void ToolButton::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

QSize ToolButton::sizeHint() const
{
    return m_compact ? QSize(22, 18) : QSize(30, 28);
}

QColor ToolButton::fillColour() const
{
    // Selection is tested first: a selected button keeps its accent fill under the pointer instead
    // of taking the hover fill.
    if (m_selected)
        return theme::withOpacity(theme::accent(palette()), 0.15f);
    if (underMouse() && isEnabled())
        return theme::withOpacity(theme::primaryText(palette()), 0.08f);
    return Qt::transparent;
}

QColor ToolButton::glyphColour() const
{
    if (!m_selected)
        return theme::primaryText(palette());
    // The fill is translucent, so what lies behind the glyph is that fill mixed with the window
    // background, on which the button is taken to sit. The accent is fitted to this mixed colour.
    return theme::accentText(palette(), theme::composited(fillColour(), theme::windowBackground(palette())));
}

bool ToolButton::event(QEvent *event)
{
    nameFromToolTip(*this, *event);
    return QToolButton::event(event);
}

void ToolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Applies to everything drawn after it, so a disabled button fades as a whole: a selected
    // one's 0.15 fill lands at about 0.05.
    painter.setOpacity(isEnabled() ? 1.0 : 0.35);
    fillRounded(painter, QRectF(rect()), fillColour());
    const QPixmap pixmap = symbolPixmap(m_symbol, symbolSide(m_compact), devicePixelRatioF(), glyphColour());
    // Centring needs the logical size, not device pixels: at a ratio of 2, a pixmap 24 pixels wide
    // counts as 12 and starts at x = 5 in a compact button 22 wide.
    const QSizeF shown = pixmap.deviceIndependentSize();
    painter.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), pixmap);
    if (hasFocus())
        paintFocusFrame(painter, QRectF(rect()), palette());
}

LabelButton::LabelButton(const QString &symbol, const QString &text, int horizontalPadding, QWidget *parent)
    : QToolButton(parent), m_symbol(symbol), m_padding(horizontalPadding)
{
    setText(text);
    setAutoRaise(true);
    // Reached with Tab, pressed with Space; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setPopupMode(QToolButton::InstantPopup);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void LabelButton::setSymbol(const QString &symbol)
{
    m_symbol = symbol;
    // A symbol added beside a text widens the hint by 21 (16 and the gap of 5). The size policy is
    // fixed to the hint, so the layout has to ask for it again.
    updateGeometry();
    update();
}

void LabelButton::setAccent(bool accent)
{
    m_accent = accent;
    update();
}

void LabelButton::setSecondary(bool secondary)
{
    m_secondary = secondary;
    update();
}

void LabelButton::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

QSize LabelButton::sizeHint() const
{
    // The style may give buttons their own font when it polishes them: measure with that.
    ensurePolished();
    const QFontMetrics metrics(font());
    // With a padding of 5 and a text 40 wide: 10 + 40 + 2 = 52, or 73 with a symbol. A symbol
    // alone gets no gap: 10 + 16 + 2 = 28.
    int width = 2 * m_padding;
    if (!m_symbol.isEmpty())
        width += symbolSide(false) + (text().isEmpty() ? 0 : 5);
    // Eliding measures the glyphs' overhang too: a little slack keeps a whole text whole.
    width += metrics.horizontalAdvance(text()) + 2;
    return {width, std::max(metrics.height(), symbolSide(false)) + 6};
}

QSize LabelButton::minimumSizeHint() const
{
    return sizeHint();
}

double LabelButton::fillOpacity() const
{
    if (isDown())
        return 0.12;
    return underMouse() && isEnabled() ? 0.07 : 0;
}

QColor LabelButton::fillColour() const
{
    if (m_selected)
        return theme::selectionFill(palette());
    return theme::withOpacity(theme::primaryText(palette()), float(fillOpacity()));
}

QColor LabelButton::labelColour() const
{
    // The first flag that holds wins: selected over accent, accent over secondary.
    if (m_selected)
        return palette().color(QPalette::HighlightedText);
    if (m_accent)
        return theme::accentText(palette(), theme::windowBackground(palette()));
    return m_secondary ? theme::secondaryText(palette()) : theme::primaryText(palette());
}

bool LabelButton::event(QEvent *event)
{
    nameFromToolTip(*this, *event);
    return QToolButton::event(event);
}

void LabelButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.35);
    fillRounded(painter, QRectF(rect()), fillColour());
    const QColor colour = labelColour();
    QRect area = rect().adjusted(m_padding, 0, -m_padding, 0);
    if (!m_symbol.isEmpty()) {
        const QPixmap pixmap = symbolPixmap(m_symbol, symbolSide(false), devicePixelRatioF(), colour);
        const QSizeF shown = pixmap.deviceIndependentSize();
        painter.drawPixmap(QPointF(area.left(), (height() - shown.height()) / 2), pixmap);
        // Skips what sizeHint() counted for the symbol. At the hinted width of 73 with padding 5,
        // the area shrinks from 63 to 42: a text of 40 and the slack of 2.
        area.setLeft(area.left() + symbolSide(false) + 5);
    }
    painter.setPen(colour);
    painter.drawText(
        area, Qt::AlignVCenter | Qt::AlignLeft, QFontMetrics(font()).elidedText(text(), Qt::ElideMiddle, area.width()));
    if (hasFocus()) {
        // On the selection fill a ring in the selection colour would vanish: there it
        // takes the label's colour.
        QPalette ring = palette();
        if (m_selected)
            ring.setColor(QPalette::Highlight, colour);
        paintFocusFrame(painter, QRectF(rect()), ring);
    }
}

} // namespace qb
