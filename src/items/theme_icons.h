#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

// Icons from the desktop's icon theme, found the same way on every machine.
//
// Start-up calls installIconThemes: it adds the XDG icon folders to Qt's search path
// (the offscreen platform knows none) and makes Breeze the fallback theme, so that a
// session whose theme is bare hicolor still has every icon. Views never pass a literal
// name to QIcon::fromTheme: they ask for a symbol of the table in theme_icons.cpp
// (named as the design's icon reference names it) or hand a list of candidate names to
// themeIcon. Main thread only.
namespace qb {

// Adds the icon folders and sets the fallback theme ("breeze-dark" for a dark palette).
// Forgets resolved symbols. From the first call on, it runs again by itself whenever
// the application's palette or the desktop's icon theme changes, with the fallback's
// variant chosen by the new palette.
void installIconThemes(bool darkPalette = false);

// The theme name a symbol resolved to: the first candidate of its row the user's theme
// (with the themes it inherits) has, else the first Breeze has. Empty for a symbol the
// table does not hold (and an assertion in a debug build).
QString symbolThemeName(const QString &symbol);

// The symbol at `size` logical pixels for a screen of `devicePixelRatio`. A glyph of
// one colour (alpha aside) is repainted in `colour`; a picture is drawn as the theme
// drew it. An unknown symbol gives a transparent square: never a text glyph.
QPixmap symbolPixmap(const QString &symbol, int size, qreal devicePixelRatio, const QColor &colour);

// The first of `names` the theme (or its fallback) has, as an icon; a null icon when
// none is found. Names are asked plain, as file and application icons are.
QIcon themeIcon(const QStringList &names);

} // namespace qb
