#pragma once

#include <QLayout>
#include <QList>

namespace qb {

// A grid whose columns adapt to the width: as many columns as fit at their least
// width, sharing the row between them, but never wider than their greatest width
// (none: they always fill the row). A row is as high as its highest item. When the
// columns cannot fill the row, the grid sits at the leading edge or in the middle.
// It serves the desk's card and tile grids.
class AdaptiveGridLayout final : public QLayout {
public:
    struct Columns {
        int count = 1;
        int width = 0;
        friend bool operator==(const Columns &, const Columns &) = default;
    };

    // `maximumWidth` 0 means unbounded; `minimumWidth` 0 gives one column.
    AdaptiveGridLayout(
        int minimumWidth, int maximumWidth, int columnSpacing, int rowSpacing, bool centred, QWidget *parent = nullptr);
    ~AdaptiveGridLayout() override;

    // The columns of a grid `width` wide: at least one, whose width is at least the
    // least width unless the row itself is narrower.
    static Columns columnsFor(int width, int minimumWidth, int maximumWidth, int spacing);
    Columns columnsFor(int width) const;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in `rect` (when `apply`) and returns the height they take.
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> m_items;
    int m_minimumWidth;
    int m_maximumWidth;
    int m_columnSpacing;
    int m_rowSpacing;
    bool m_centred;
};

} // namespace qb
