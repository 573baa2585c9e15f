/*
 * Strokes a rounded outline and leaves the painter's pen, brush and opacity as they were.
 */
#include "views/widgets/focus_frame.h"

#include <QPainter>
#include <QPalette>

namespace qb {

void paintFocusFrame(QPainter &painter, const QRectF &area, const QPalette &palette, qreal radius)
{
    constexpr qreal width = 2;
    painter.save();
    painter.setOpacity(1);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette.color(QPalette::Highlight), width));
    painter.setBrush(Qt::NoBrush);
    // A stroke is centred on its path, so half its width is taken off each side.
    painter.drawRoundedRect(area.adjusted(width / 2, width / 2, -width / 2, -width / 2), radius, radius);
    painter.restore();
}

} // namespace qb
