#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace qb {

// One entry of a menu as plain data: what the menu shows and what choosing it does.
// Views turn a list of these into a real menu; tests read the list.
struct MenuEntry {
    // A section is a titled divider; a note is a line of text that does nothing.
    enum class Kind { action, submenu, divider, section, note };

    Kind kind = Kind::action;
    QString command; // a stable identifier (command_ids.h); empty for a divider
    QString title;
    QString iconName; // an icon theme name or an absolute image path; mostly empty
    bool enabled = true;
    bool destructive = false; // drawn as a destructive action
    QList<MenuEntry> children; // the entries of a submenu
    std::function<void()> trigger; // what choosing the entry does
    std::optional<bool> checked; // set for a choice or a switch: whether it is on
    QString symbol; // a symbol of the design's icon set (theme_icons.h); mostly empty

    static MenuEntry action(QString command, QString title, std::function<void()> trigger)
    {
        return {Kind::action, std::move(command), std::move(title), {}, true, false, {}, std::move(trigger), {}, {}};
    }
    static MenuEntry submenu(QString command, QString title, QList<MenuEntry> children)
    {
        return {Kind::submenu, std::move(command), std::move(title), {}, true, false, std::move(children), {}, {}, {}};
    }
    static MenuEntry divider() { return {Kind::divider, {}, {}, {}, true, false, {}, {}, {}, {}}; }
    static MenuEntry section(QString title)
    {
        return {Kind::section, {}, std::move(title), {}, true, false, {}, {}, {}, {}};
    }
    static MenuEntry note(QString title)
    {
        return {Kind::note, {}, std::move(title), {}, false, false, {}, {}, {}, {}};
    }
    // An action shown with a check mark while `on`.
    static MenuEntry choice(QString command, QString title, bool on, std::function<void()> trigger)
    {
        MenuEntry entry = action(std::move(command), std::move(title), std::move(trigger));
        entry.checked = on;
        return entry;
    }
    MenuEntry withSymbol(QString name) &&
    {
        symbol = std::move(name);
        return std::move(*this);
    }
};

// The first entry with this command, searching submenus too; null when there is none.
const MenuEntry *findEntry(const QList<MenuEntry> &entries, const QString &command);

} // namespace qb
