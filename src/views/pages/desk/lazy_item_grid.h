#pragma once

#include <QAbstractScrollArea>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace qb {

class AdaptiveGridLayout;
class DeskItemView;

// A section's cards, rows or tiles in an adaptive grid (see AdaptiveGridLayout), each
// made only when its place comes within a screenful of the part of the page in view:
// a desk of hundreds of recent files builds the few dozen it shows. Places are given a
// size up front, so the grid is as tall as it will be before any item is made; items
// once made stay (their hover, focus and any open menu survive scrolling).
//
// Outside a scroll area every item is in view. The grid follows the scrolling and the
// size of the view it lies in; an owner that moves it inside the scrolled page calls
// reveal().
class LazyItemGrid final : public QWidget {
    Q_OBJECT

public:
    using Make = std::function<DeskItemView *()>;

    // `minimumWidth` 0 gives one column as wide as the grid: a list.
    LazyItemGrid(int minimumWidth, int maximumWidth, int spacing, bool centred, QWidget *parent = nullptr);

    // A place of `size` for the item `make` builds when it comes into view, aligned in
    // its cell by `alignment` (none: it fills the cell).
    void addItem(QSize size, Make make, Qt::Alignment alignment = {});
    int count() const { return int(m_slots.size()); }
    // The items made so far, in grid order.
    QList<DeskItemView *> madeItems() const;
    // Makes the item at `index` wherever its place lies, and returns it.
    DeskItemView *makeItem(int index);
    // Makes the items whose place is in view or within a screenful of it.
    void reveal();

    // The made items and their focusable controls in grid order, for the page's Tab
    // order; an item made later follows `anchor` (the section's title line) or the
    // made item before it. Shift+Tab from after the grid reaches its last place,
    // made then if need be.
    QList<QWidget *> focusChain() const;
    void setFocusAnchor(QWidget *anchor) { m_anchor = anchor; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Slot;
    QAbstractScrollArea *scrollArea() const;
    // The part of the grid in view, widened by a screenful above and below; none while
    // the page around the grid is not settled (then the grid looks again later).
    QRect nearArea();
    // Whether the widgets above the grid on the page are as tall as their content asks.
    // A page whose content grew is made taller only on a later turn of the event loop;
    // meanwhile its layouts squeeze the cards and tiles, the sections below stand higher
    // than they will, and an item made for such a place would end up far from the view.
    bool settled() const;
    void revealLater();
    void placeInFocusChain(int index);
    void enteredByKeys(QObject *item, Qt::FocusReason reason);

    AdaptiveGridLayout *m_grid;
    QList<Slot *> m_slots; // owned by the layout
    QPointer<QWidget> m_anchor;
    QPointer<QAbstractScrollArea> m_watched;
    bool m_revealPosted = false;
    // Turns waited in a row for the page to settle; past a few the items are made
    // where they stand (a page of fixed height never settles).
    int m_unsettledTurns = 0;
};

} // namespace qb
