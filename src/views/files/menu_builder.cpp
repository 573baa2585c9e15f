#include "views/files/menu_builder.h"

#include "items/theme_icons.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace qb {

namespace {

QIcon entryIcon(const QString &iconName)
{
    if (iconName.isEmpty())
        return {};
    if (QDir::isAbsolutePath(iconName))
        return QFileInfo::exists(iconName) ? QIcon(iconName) : QIcon();
    return themeIcon({iconName, QStringLiteral("application-x-executable")});
}

void addEntries(QMenu &menu, const QList<MenuEntry> &entries)
{
    for (const MenuEntry &entry : entries) {
        switch (entry.kind) {
        case MenuEntry::Kind::divider:
            menu.addSeparator();
            break;
        case MenuEntry::Kind::submenu: {
            QMenu *submenu = menu.addMenu(entryIcon(entry.iconName), entry.title);
            submenu->menuAction()->setObjectName(entry.command);
            submenu->setEnabled(entry.enabled);
            addEntries(*submenu, entry.children);
            break;
        }
        case MenuEntry::Kind::action: {
            QAction *action = menu.addAction(entryIcon(entry.iconName), entry.title);
            action->setObjectName(entry.command);
            action->setEnabled(entry.enabled);
            // Qt menus have no destructive role to draw; the mark stays for styles and tests.
            action->setProperty("destructive", entry.destructive);
            const std::function<void()> trigger = entry.trigger;
            QObject::connect(action, &QAction::triggered, &menu, [trigger] {
                if (trigger)
                    trigger();
            });
            break;
        }
        }
    }
}

} // namespace

QMenu *buildMenu(const QList<MenuEntry> &entries, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    addEntries(*menu, entries);
    return menu;
}

} // namespace qb
