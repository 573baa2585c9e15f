/*
 * Gives the other columns their wanted widths and the stretch column the remainder. A remainder
 * below the stretch minimum leaves a deficit, which the others cover in proportion to their spare
 * width. Pixels lost to rounding are then taken one by one, so the sum matches `available`
 * exactly.
 */
#include "views/adapters/column_fit.h"

#include <algorithm>

namespace qb {

QList<int> fitColumns(const QList<ColumnSpan> &columns, int available, int stretch)
{
    QList<int> widths;
    int others = 0;
    for (int column = 0; column < columns.size(); ++column) {
        const ColumnSpan &span = columns.at(column);
        const int width = column == stretch ? 0 : std::max(span.minimum, span.wanted);
        widths.append(width);
        others += width;
    }
    // Without a valid stretch column the widths go back unadjusted, whatever `available` is.
    if (stretch < 0 || stretch >= columns.size())
        return widths;
    const int stretchMinimum = columns.at(stretch).minimum;
    widths[stretch] = std::max(available - others, stretchMinimum);
    int deficit = stretchMinimum - (available - others);
    if (deficit <= 0)
        return widths;

    // What each other column could give up, and their share of the deficit.
    qint64 room = 0;
    for (int column = 0; column < columns.size(); ++column) {
        if (column != stretch)
            room += widths.at(column) - columns.at(column).minimum;
    }
    if (room <= deficit) {
        for (int column = 0; column < columns.size(); ++column) {
            if (column != stretch)
                widths[column] = columns.at(column).minimum;
        }
        return widths;
    }
    const int total = deficit;
    for (int column = 0; column < columns.size(); ++column) {
        if (column == stretch)
            continue;
        const int spare = widths.at(column) - columns.at(column).minimum;
        // Rounds down: taking 30 pixels from spares of 30, 25 and 25 gives 11, 9 and 9, leaving
        // one over. The 64-bit product cannot overflow.
        const int given = int(qint64(total) * spare / room);
        widths[column] -= given;
        deficit -= given;
    }
    // What rounding left over, a pixel at a time from the columns that still have room.
    for (int column = 0; deficit > 0 && column < columns.size(); ++column) {
        // Since total is below room, every column with spare width still has some here, so one
        // pass covers the leftover.
        if (column != stretch && widths.at(column) > columns.at(column).minimum) {
            --widths[column];
            --deficit;
        }
    }
    return widths;
}

} // namespace qb
