#pragma once

#include "views/widgets/contrast.h"

#include <QColor>
#include <QPalette>

// The few colours the window's views share, from the palette where the desktop sets
// one. Read them when painting: a palette change (light to dark) then shows at once.
namespace qb::theme {

// The colour of folder icons: sRGB 0.99, 0.78, 0.27.
inline QColor folderYellow()
{
    return QColor::fromRgbF(0.99f, 0.78f, 0.27f);
}

// The background of the file area: the palette's text background.
inline QColor textBackground(const QPalette &palette)
{
    return palette.color(QPalette::Base);
}

// Behind the window's chrome: the selected tab, the bars.
inline QColor windowBackground(const QPalette &palette)
{
    return palette.color(QPalette::Window);
}

inline QColor controlBackground(const QPalette &palette)
{
    return palette.color(QPalette::Button);
}

// Behind pages and rows that sit below the window's surface: the tab strip. A shade
// darker than the window in a light palette, lighter in a dark one.
inline QColor underPageBackground(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    return window.lightness() < 128 ? window.lighter(130) : window.darker(108);
}

// The primary colour (the text colour) at 0.14, for quiet fills.
inline QColor subtleFill(const QPalette &palette)
{
    QColor colour = palette.color(QPalette::WindowText);
    colour.setAlphaF(0.14f);
    return colour;
}

inline QColor primaryText(const QPalette &palette)
{
    return palette.color(QPalette::Text);
}

// Dates, kinds, sizes and notices' descriptions.
inline QColor secondaryText(const QPalette &palette)
{
    QColor colour = palette.color(QPalette::Text);
    colour.setAlphaF(0.6f);
    return colour;
}

inline QColor accent(const QPalette &palette)
{
    return palette.color(QPalette::Highlight);
}

// Problems the user must see: a name that clashes, an address that was refused.
inline QColor errorRed()
{
    return QColor(220, 50, 47);
}

// The error red as dark or light as it must be to be read on `background`.
inline QColor errorRed(const QColor &background)
{
    return readableOn(errorRed(), background, textContrast);
}

// The accent where it marks a state on text or a small symbol (a toggle that is on, the
// chosen view, a page's badge): the selection colour of a dark palette is too dim to be
// read as text, so it is shaded until it can be on `background`.
inline QColor accentText(const QPalette &palette, const QColor &background)
{
    return readableOn(accent(palette), background, textContrast);
}

// The fill of a selected item that carries its text in HighlightedText: the selection
// colour, shaded until that text can be read on it.
inline QColor selectionFill(const QPalette &palette)
{
    return readableOn(palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText), textContrast);
}

// `colour` at `opacity`, its own alpha aside.
inline QColor withOpacity(QColor colour, float opacity)
{
    colour.setAlphaF(opacity);
    return colour;
}

} // namespace qb::theme
