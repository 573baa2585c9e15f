#pragma once

#include <QRectF>

class QPainter;
class QPalette;

namespace qb {

// The ring that shows which control the keyboard is on: drawn by the controls that
// paint themselves (the bars' buttons, the tabs, the current row of a list), so that
// someone working without a mouse always sees where the keys go. In the palette's
// highlight colour, inside `area`.
void paintFocusFrame(QPainter &painter, const QRectF &area, const QPalette &palette, qreal radius = 4);

} // namespace qb
