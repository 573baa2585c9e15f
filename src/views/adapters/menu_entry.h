#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace qb {

// One entry of a menu as plain data: what the menu shows and what choosing it does.
// Views turn a list of these into a real menu; tests read the list.
struct MenuEntry {
    enum class Kind { action, submenu, divider };

    Kind kind = Kind::action;
    QString command; // a stable identifier (command_ids.h); empty for a divider
    QString title;
    QString iconName; // an icon theme name or an absolute image path; mostly empty
    bool enabled = true;
    bool destructive = false; // drawn as a destructive action
    QList<MenuEntry> children; // the entries of a submenu
    std::function<void()> trigger; // what choosing the entry does

    static MenuEntry action(QString command, QString title, std::function<void()> trigger)
    {
        return {Kind::action, std::move(command), std::move(title), {}, true, false, {}, std::move(trigger)};
    }
    static MenuEntry submenu(QString command, QString title, QList<MenuEntry> children)
    {
        return {Kind::submenu, std::move(command), std::move(title), {}, true, false, std::move(children), {}};
    }
    static MenuEntry divider() { return {Kind::divider, {}, {}, {}, true, false, {}, {}}; }
};

// The first entry with this command, searching submenus too; null when there is none.
const MenuEntry *findEntry(const QList<MenuEntry> &entries, const QString &command);

} // namespace qb
