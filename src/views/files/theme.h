#pragma once

#include <QColor>
#include <QPalette>

// The few colours the file views share, from the palette where the desktop sets one.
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

// `colour` at `opacity`, its own alpha aside.
inline QColor withOpacity(QColor colour, float opacity)
{
    colour.setAlphaF(opacity);
    return colour;
}

} // namespace qb::theme
