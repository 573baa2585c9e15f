/*
 * Puts a press action before those QAccessibleWidget offers and answers it by emitting the item's
 * activated(), the signal its keys emit too, so owners need only one connection for both.
 */
#include "views/pages/desk/desk_item_accessible.h"

#include "views/pages/desk/desk_item_view.h"

#include <QAccessibleWidget>

namespace qb {

namespace {

class DeskItemAccessible final : public QAccessibleWidget {
public:
    explicit DeskItemAccessible(DeskItemView *item) : QAccessibleWidget(item, QAccessible::Button) { }

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString &name) override
    {
        // The cast holds because the constructor accepts nothing but a DeskItemView.
        if (name == pressAction())
            Q_EMIT static_cast<DeskItemView *>(widget())->activated();
        else
            QAccessibleWidget::doAction(name);
    }
};

} // namespace

QAccessibleInterface *deskItemAccessible(DeskItemView *item)
{
    return new DeskItemAccessible(item);
}

} // namespace qb
