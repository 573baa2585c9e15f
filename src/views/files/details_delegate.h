#pragma once

#include <QStyledItemDelegate>

namespace qb {

// The cells of the details table: the name column draws the item's 16-point icon, six
// points of space and the name; the other columns their text in the secondary colour,
// the folder column cut at its head, sizes right-aligned.
class DetailsDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int iconSize = 16;
    static constexpr int iconSpacing = 6;
    static constexpr int horizontalPadding = 4;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Where the name (or its rename field) goes inside a name cell.
    static QRect nameRect(const QRect &cell);
};

} // namespace qb
