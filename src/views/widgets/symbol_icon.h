#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

#include <functional>

namespace qb {

// An icon of a symbol of the icon table (items/theme_icons.h) that is drawn only when
// something first shows it, in the colour `colour` gives at that moment: a menu's
// icons cost nothing until the menu opens. Disabled and selected looks come from the
// style, as for an icon made from a pixmap.
QIcon symbolIcon(const QString &symbol, std::function<QColor()> colour);

} // namespace qb
