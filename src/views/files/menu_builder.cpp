/*
 * Turns a list of MenuEntry values into a QMenu. buildMenu() creates the menu and addEntries()
 * adds an item for each entry, calling itself for submenus. An action entry becomes either a
 * QAction supplied by the caller's lookup or a new one that runs the entry's trigger.
 */
#include "views/files/menu_builder.h"

#include "items/theme_icons.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QWidgetAction>

namespace qb {

namespace {

// A symbol wins over an icon name and is drawn in the menu's text colour. An absolute path is used
// if the file exists, otherwise the icon is empty; other names go to the icon theme with a generic
// executable as fallback.
QIcon entryIcon(const MenuEntry &entry, const QWidget &menu)
{
    if (!entry.symbol.isEmpty())
        return QIcon(symbolPixmap(entry.symbol, 16, menu.devicePixelRatioF(), menu.palette().color(QPalette::Text)));
    const QString &iconName = entry.iconName;
    if (iconName.isEmpty())
        return {};
    if (QDir::isAbsolutePath(iconName))
        return QFileInfo::exists(iconName) ? QIcon(iconName) : QIcon();
    return themeIcon({iconName, QStringLiteral("application-x-executable")});
}

void addEntries(QMenu &menu, const QList<MenuEntry> &entries, const SharedActions &shared)
{
    for (const MenuEntry &entry : entries) {
        switch (entry.kind) {
        case MenuEntry::Kind::divider:
            menu.addSeparator();
            break;
        case MenuEntry::Kind::section:
            menu.addSection(entry.title);
            break;
        case MenuEntry::Kind::note: {
            // A line to read, not a command: drawn in the menu's text colour, where a
            // disabled entry's grey could hardly be read, and passed over by the keys.
            auto *line = new QWidgetAction(&menu);
            auto *label = new QLabel(entry.title, &menu);
            label->setContentsMargins(menu.style()->pixelMetric(QStyle::PM_MenuHMargin, nullptr, &menu) + 8, 3, 8, 3);
            line->setDefaultWidget(label);
            // The menu displays the label; this text is for code that reads the actions.
            line->setText(entry.title);
            menu.addAction(line);
            break;
        }
        case MenuEntry::Kind::submenu: {
            QMenu *submenu = menu.addMenu(entryIcon(entry, menu), entry.title);
            // The command is kept as the object name, so an item can be found without relying on
            // its title.
            submenu->menuAction()->setObjectName(entry.command);
            submenu->setEnabled(entry.enabled);
            addEntries(*submenu, entry.children, shared);
            break;
        }
        case MenuEntry::Kind::action: {
            // A shared action is added as it is: the entry's title, icon, enabled state, tick and
            // trigger are not applied to it. An empty lookup or a null result leads to a new
            // action.
            if (QAction *common = shared ? shared(entry.command) : nullptr) {
                menu.addAction(common);
                break;
            }
            QAction *action = menu.addAction(entryIcon(entry, menu), entry.title);
            action->setObjectName(entry.command);
            action->setEnabled(entry.enabled);
            // An unset value means a plain item, while false still makes it checkable, just not
            // ticked.
            if (entry.checked) {
                action->setCheckable(true);
                action->setChecked(*entry.checked);
            }
            // Qt menus have no destructive role to draw; the mark stays for styles and tests.
            action->setProperty("destructive", entry.destructive);
            // Copied, because the menu can outlive the list of entries.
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

// The parent owns the menu; with a null parent the caller has to delete it.
QMenu *buildMenu(const QList<MenuEntry> &entries, QWidget *parent, const SharedActions &shared)
{
    auto *menu = new QMenu(parent);
    addEntries(*menu, entries, shared);
    return menu;
}

} // namespace qb
