#include "views/window/accessibility.h"

#include "views/files/file_browser_view.h"
#include "views/files/icon_grid_accessible.h"
#include "views/files/icon_grid_view.h"
#include "views/pages/desk/desk_item_accessible.h"
#include "views/pages/desk/desk_item_view.h"
#include "views/window/tab_strip.h"

#include <QAccessibleWidget>

namespace qb {

namespace {

// A tab of the strip: a page tab named by its title, selected while it is the window's
// tab, selected again by its press action.
class TabItemAccessible final : public QAccessibleWidget {
public:
    explicit TabItemAccessible(TabItem *item) : QAccessibleWidget(item, QAccessible::PageTab) { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return item()->title();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = item()->isSelected();
        return state;
    }

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString &name) override
    {
        if (name == pressAction())
            item()->select();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    TabItem *item() const { return static_cast<TabItem *>(widget()); }
};

// A container of which only the widget shown counts: the table or the grid of a tab,
// never both.
class ShownChildrenAccessible final : public QAccessibleWidget {
public:
    explicit ShownChildrenAccessible(QWidget *widget) : QAccessibleWidget(widget) { }

    int childCount() const override { return int(shown().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = shown();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(shown().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

private:
    QList<QWidget *> shown() const
    {
        QList<QWidget *> children;
        for (QWidget *child : widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && !child->isHidden())
                children.append(child);
        }
        return children;
    }
};

} // namespace

QAccessibleInterface *accessibleInterfaceFor(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String(TabItem::staticMetaObject.className()))
        return new TabItemAccessible(static_cast<TabItem *>(widget));
    if (className == QLatin1String(TabStrip::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::PageTabList);
    if (className == QLatin1String(IconGridView::staticMetaObject.className()))
        return new IconGridAccessible(static_cast<IconGridView *>(widget));
    // Before the window check: an item is built without a parent, then placed.
    if (auto *item = qobject_cast<DeskItemView *>(widget))
        return deskItemAccessible(item);
    if (className == QLatin1String(FileBrowserView::staticMetaObject.className()))
        return new ShownChildrenAccessible(widget);
    // Windows of their own (Quick Look, Settings, About) are windows, not fillers.
    if (widget->isWindow() && className.startsWith(QLatin1String("qb::")) && !widget->inherits("QMainWindow")
        && !widget->inherits("QDialog"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

void installAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&accessibleInterfaceFor);
}

} // namespace qb
