/*
 * Lays items out row by row in equal columns, as many as the width allows. arrange does both the
 * measuring and the placing: heightForWidth runs it without touching the items and setGeometry
 * runs it to move them, so the height asked for and the height used come from the same steps. A
 * minimum width of zero or less turns the grid into a list of one column.
 */
#include "views/pages/desk/adaptive_grid_layout.h"

#include <QWidget>

#include <algorithm>

namespace qb {

AdaptiveGridLayout::AdaptiveGridLayout(
    int minimumWidth, int maximumWidth, int columnSpacing, int rowSpacing, bool centred, QWidget *parent)
    : QLayout(parent), m_minimumWidth(minimumWidth), m_maximumWidth(maximumWidth), m_columnSpacing(columnSpacing),
      m_rowSpacing(rowSpacing), m_centred(centred)
{
    setContentsMargins(0, 0, 0, 0);
}

AdaptiveGridLayout::~AdaptiveGridLayout()
{
    // The layout owns its items, so it deletes them here; takeAt returns null once none are left.
    // Deleting an ordinary widget item leaves its widget alone, which belongs to its parent.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

AdaptiveGridLayout::Columns AdaptiveGridLayout::columnsFor(int width, int minimumWidth, int maximumWidth, int spacing)
{
    width = std::max(0, width);
    // List mode. Leaving here also keeps the division below from a zero divisor when the spacing
    // is zero too.
    if (minimumWidth <= 0)
        return {1, maximumWidth > 0 ? std::min(width, maximumWidth) : width};
    // n columns need n minimum widths and n - 1 gaps, so one gap is added before dividing. Width
    // 500, minimum 150 and spacing 10 give 510 / 160 = 3 columns of (500 - 20) / 3 = 160. A width
    // of 100 still gives one column, narrower than the minimum. A maximum of zero or less sets no
    // limit.
    const int count = std::max(1, (width + spacing) / (minimumWidth + spacing));
    int columnWidth = (width - (count - 1) * spacing) / count;
    if (maximumWidth > 0)
        columnWidth = std::min(columnWidth, maximumWidth);
    return {count, std::max(0, columnWidth)};
}

AdaptiveGridLayout::Columns AdaptiveGridLayout::columnsFor(int width) const
{
    return columnsFor(width, m_minimumWidth, m_maximumWidth, m_columnSpacing);
}

void AdaptiveGridLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem *AdaptiveGridLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem *AdaptiveGridLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    // From here on the item belongs to the caller.
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

int AdaptiveGridLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize AdaptiveGridLayout::sizeHint() const
{
    // Room for exactly three minimum columns: 3 * 150 + 2 * 10 = 470, which columnsFor turns back
    // into three.
    const int width = 3 * m_minimumWidth + 2 * m_columnSpacing;
    return {width, heightForWidth(width)};
}

// A grid asks for almost nothing, 1 wide and 0 high, so its parent may become narrower than a
// minimum column.
QSize AdaptiveGridLayout::minimumSize() const
{
    // A list is as tall at every width: it asks for all of it, so that a scroll area
    // around it scrolls instead of squeezing it.
    return {std::min(m_minimumWidth, 1), m_minimumWidth <= 0 ? heightForWidth(0) : 0};
}

void AdaptiveGridLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int AdaptiveGridLayout::arrange(const QRect &rect, bool apply) const
{
    QList<QLayoutItem *> shown;
    for (QLayoutItem *item : m_items) {
        // Items of hidden widgets count as empty; dropping them first lets the others close up
        // without a hole.
        if (!item->isEmpty())
            shown.append(item);
    }
    if (shown.isEmpty())
        return 0;
    const Columns columns = columnsFor(rect.width());
    const int used = columns.count * columns.width + (columns.count - 1) * m_columnSpacing;
    // Space is left over when the maximum caps the columns: three of 155 with gaps of 10 use 485
    // of 500, so a centred grid starts 7 further in.
    const int left = rect.x() + (m_centred ? std::max(0, (rect.width() - used) / 2) : 0);
    int y = rect.y();
    for (qsizetype first = 0; first < shown.size(); first += columns.count) {
        const qsizetype last = std::min<qsizetype>(first + columns.count, shown.size());
        int rowHeight = 0;
        for (qsizetype i = first; i < last; ++i) {
            QLayoutItem *item = shown[i];
            const int height =
                item->hasHeightForWidth() ? item->heightForWidth(columns.width) : item->sizeHint().height();
            rowHeight = std::max(rowHeight, height);
        }
        if (apply) {
            for (qsizetype i = first; i < last; ++i) {
                const int x = left + int(i - first) * (columns.width + m_columnSpacing);
                // Each item gets the height of the tallest in its row, so the cells of a row line
                // up.
                shown[i]->setGeometry(QRect(x, y, columns.width, rowHeight));
            }
        }
        y += rowHeight + m_rowSpacing;
    }
    // Takes off the gap added after the last row: rows of 80 and 60 with spacing 10 come to 150.
    return y - m_rowSpacing - rect.y();
}

} // namespace qb
