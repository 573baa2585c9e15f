#pragma once

#include <QList>

namespace qb {

// How wide a column may get and how wide it would like to be, in pixels.
struct ColumnSpan {
    int minimum = 0;
    int wanted = 0;
};

// Shares `available` pixels among columns so that a table needs no horizontal
// scrolling while its columns fit: the `stretch` column takes whatever the others
// leave; when that is less than its minimum it stops there and the others give up
// the rest, each in proportion to what it holds above its own minimum. Only when every
// column is at its minimum do the widths add up to more than `available`.
QList<int> fitColumns(const QList<ColumnSpan> &columns, int available, int stretch = 0);

} // namespace qb
