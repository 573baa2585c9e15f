#pragma once

#include "views/adapters/menu_entry.h"

#include <QList>

class QMenu;
class QWidget;

namespace qb {

// A QMenu made from plain entries: actions carry their command as object name and
// run their trigger when chosen; submenus nest; a destructive entry carries the
// property "destructive".
// The caller owns the menu.
QMenu *buildMenu(const QList<MenuEntry> &entries, QWidget *parent = nullptr);

} // namespace qb
