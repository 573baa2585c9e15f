#pragma once

#include <QAccessibleWidget>
#include <QList>

namespace qb {

class IconGridView;

// The icon grid as screen readers see it: a list with one item per file, named by the
// file's name, with its kind, size and date as the item's description. The list view's
// own interface would expose each file as one cell per column of the shared model, so
// that an arrow step read out another file's date or size. Child n is row n, as the
// list view's focus and selection events count; the inline rename field follows the
// items while it is open.
class IconGridAccessible final : public QAccessibleWidget {
public:
    explicit IconGridAccessible(IconGridView *view);
    ~IconGridAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    IconGridView *view() const;
    QList<QWidget *> fields() const;

    // Item interfaces handed out, by row; registered with QAccessible, which owns them
    // until this list is dropped with the grid's interface.
    mutable QList<QAccessible::Id> m_items;
};

} // namespace qb
