#pragma once

#include "views/adapters/menu_entry.h"

#include <QList>

#include <functional>

class QAction;

class QMenu;
class QWidget;

namespace qb {

// A QMenu made from plain entries: actions carry their command as object name and
// run their trigger when chosen; submenus nest; a destructive entry carries the
// property "destructive".
// The caller owns the menu.
//
// Where `shared` returns an action for an entry's command, the menu shows that action
// (the registry's, with its text, key and enabled state) in place of the entry.
using SharedActions = std::function<QAction *(const QString &command)>;
QMenu *buildMenu(const QList<MenuEntry> &entries, QWidget *parent = nullptr, const SharedActions &shared = {});

} // namespace qb
