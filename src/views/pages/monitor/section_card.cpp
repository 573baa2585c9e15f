/*
 * Draws one selectable card of the performance page and the sparkline inside it. setFigures stores
 * new texts and samples and asks for a repaint; paintEvent then reads them along with the checked
 * state, from which the fill, edge and edge width follow. sizeHint and paintEvent add up the same
 * constants and fonts separately, so a change to a row's height has to be made in both.
 */
#include "views/pages/monitor/section_card.h"

#include "items/theme_icons.h"
#include "views/pages/monitor/monitor_texts.h"
#include "views/pages/monitor/monitor_widgets.h"
#include "views/widgets/focus_frame.h"
#include "views/widgets/theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace qb {

namespace {

constexpr int padding = 10;
constexpr int rowSpacing = 6;
constexpr int sparklineHeight = 34;
constexpr int symbolSide = 16;

} // namespace

void paintSparkline(QPainter &painter, const QRectF &rect, const QList<double> &values, const QColor &colour)
{
    const QList<double> points = monitor::paddedWindow(values);
    // With 60 points the divisor is 59, so the first sample sits on the left edge and the last on
    // the right. The floor of 1 avoids dividing by zero for a single point.
    const qsizetype last = std::max<qsizetype>(1, points.size() - 1);
    QPainterPath line;
    for (qsizetype i = 0; i < points.size(); ++i) {
        // A sample outside 0 to 1 is drawn on the nearest edge instead of leaving the rectangle.
        // In one 34 high, 0.25 lies 8.5 above the bottom.
        const double value = std::clamp(points[i], 0.0, 1.0);
        const QPointF point(
            rect.left() + rect.width() * double(i) / double(last), rect.bottom() - rect.height() * value);
        if (i == 0)
            line.moveTo(point);
        else
            line.lineTo(point);
    }
    // The area closes a copy of the path, so the stroke below follows the samples alone and not
    // the sides and bottom.
    QPainterPath area = line;
    area.lineTo(rect.right(), rect.bottom());
    area.lineTo(rect.left(), rect.bottom());
    area.closeSubpath();
    QLinearGradient fade(rect.topLeft(), rect.bottomLeft());
    fade.setColorAt(0, theme::withOpacity(colour, 0.45f));
    fade.setColorAt(1, theme::withOpacity(colour, 0.05f));
    // The caller goes on drawing with the same painter, so its pen and hints are put back at the
    // end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(area, fade);
    painter.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(line);
    painter.restore();
}

SectionCard::SectionCard(const QString &title, const QString &symbol, const QColor &colour, QWidget *parent)
    : QAbstractButton(parent), m_title(title), m_symbol(symbol), m_colour(colour)
{
    setFocusPolicy(Qt::StrongFocus);
    setCheckable(true);
    // Qt applies the exclusion among sibling buttons of one parent, so the cards of a column must
    // share theirs.
    setAutoExclusive(true);
    setAccessibleName(title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

void SectionCard::setFigures(const QString &value, const QString &detail, const QList<double> &history)
{
    // Unchanged figures cost no repaint; the history is compared sample by sample.
    if (value == m_value && detail == m_detail && history == m_history)
        return;
    m_value = value;
    m_detail = detail;
    m_history = history;
    setAccessibleDescription(value + QStringLiteral(" — ") + detail);
    update();
}

void SectionCard::setSelected(bool selected)
{
    // Qt keeps the checked button of an exclusive group checked on setChecked(false); it is
    // cleared when a sibling becomes checked.
    setChecked(selected);
    // Tab enters the column at the chosen card, whichever card had the keys last.
    setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
}

QColor SectionCard::fillColour() const
{
    return isSelected() ? theme::withOpacity(m_colour, 0.12f) : theme::textBackground(palette());
}

QColor SectionCard::edgeColour() const
{
    return isSelected() ? theme::withOpacity(m_colour, 0.7f)
                        : theme::withOpacity(palette().color(QPalette::WindowText), 0.08f);
}

QSize SectionCard::sizeHint() const
{
    const QFontMetrics headline(figureFont(font(), 13, QFont::DemiBold));
    const QFontMetrics small(figureFont(font(), 11, QFont::Normal));
    // With a headline 18 high and small text 14 high this is 20 + 18 + 6 + 34 + 6 + 14 = 98.
    const int height = padding * 2 + std::max(symbolSide, headline.height()) + rowSpacing + sparklineHeight + rowSpacing
        + small.height();
    return {200, height};
}

void SectionCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen straddles its path, so half its width is kept free on each side: 0.75 for the 1.5
    // edge of a selected card.
    const qreal inset = edgeWidth() / 2;
    const QRectF frame = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPainterPath shape;
    shape.addRoundedRect(frame, 10, 10);
    painter.fillPath(shape, fillColour());
    painter.setPen(QPen(edgeColour(), edgeWidth()));
    painter.drawPath(shape);

    const QRect inner = rect().adjusted(padding, padding, -padding, -padding);
    const QFont headlineFont = figureFont(font(), 13, QFont::DemiBold);
    const QFontMetrics headline(headlineFont);
    const int rowHeight = std::max(symbolSide, headline.height());
    const QRect top(inner.left(), inner.top(), inner.width(), rowHeight);
    const QPixmap symbol = symbolPixmap(m_symbol, symbolSide, devicePixelRatioF(), m_colour);
    painter.drawPixmap(top.left(), top.top() + (rowHeight - symbolSide) / 2, symbol);
    painter.setFont(headlineFont);
    painter.setPen(theme::primaryText(palette()));
    const int valueWidth = headline.horizontalAdvance(m_value);
    // The value keeps its full width and the title is elided in what remains. In a card 200 wide
    // with a value of 50, that is 180 - 22 - 56 = 102.
    const QRect titleRect = top.adjusted(symbolSide + 6, 0, -valueWidth - 6, 0);
    painter.drawText(
        titleRect, Qt::AlignLeft | Qt::AlignVCenter, headline.elidedText(m_title, Qt::ElideRight, titleRect.width()));
    painter.drawText(top, Qt::AlignRight | Qt::AlignVCenter, m_value);

    // QRect::bottom() is the last row inside the rectangle, hence the + 1. The QRectF below
    // reports its true lower edge and needs none.
    const QRectF spark(inner.left(), top.bottom() + 1 + rowSpacing, inner.width(), sparklineHeight);
    paintSparkline(painter, spark, m_history, m_colour);

    const QFont smallFont = figureFont(font(), 11, QFont::Normal);
    painter.setFont(smallFont);
    painter.setPen(theme::secondaryText(palette()));
    const QRect detailRect(
        inner.left(), int(spark.bottom()) + rowSpacing, inner.width(), QFontMetrics(smallFont).height());
    painter.drawText(detailRect, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(smallFont).elidedText(m_detail, Qt::ElideRight, detailRect.width()));

    if (hasFocus())
        paintFocusFrame(painter, frame, palette(), 10);
}

} // namespace qb
