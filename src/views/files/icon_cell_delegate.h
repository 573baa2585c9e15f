#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace qb {

// The cells of the icon grid, each a fixed width for the icon size: the thumbnail (or
// icon) on top, the name under it in at most two centred lines that lose their middle,
// a rounded background tinted with the accent colour when selected (with an accent
// border) or faintly while the pointer is over it. Only the cells the view paints ask
// the thumbnail loader for a picture.
class IconCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int padding = 6;
    static constexpr int nameSpacing = 4;
    static constexpr int gap = 4; // between cells, across and down

    IconCellDelegate(QAbstractItemView &view, QObject *parent = nullptr);

    void setIconSize(int iconSize);
    int iconSize() const { return m_iconSize; }
    // The cell, without the gap around it.
    QSize cellSize() const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Within a grid slot (the view's visual rect of an index): the cell, the picture's
    // square and the name's area.
    QRect cellRect(const QRect &slot) const;
    QRect pictureRect(const QRect &slot) const;
    QRect nameRect(const QRect &slot) const;

    // The name as drawn: one line when it fits, otherwise two, the second losing its
    // middle so that the start and the extension stay visible.
    static QStringList nameLines(const QString &name, const QFontMetrics &metrics, int width);
    // A selected cell is filled with the selection colour, shaded so that its name in
    // the selection's text colour can be read and the cell stands out from the grid.
    static QColor selectedFill(const QPalette &palette);
    static QColor nameColour(const QPalette &palette, bool selected);

private:
    QAbstractItemView &m_view;
    int m_iconSize = 48;
};

} // namespace qb
