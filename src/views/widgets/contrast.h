#pragma once

#include <QColor>

// Legibility arithmetic for the colours the views pick: the contrast ratio of two
// colours, and a colour moved just far enough to be read against another. Dark
// palettes make accent colours too dim to read as text; this is where that is mended.
namespace qb::theme {

// What text and small icons need against their background, and what large glyphs,
// focus and selection fills need against what surrounds them.
inline constexpr double textContrast = 4.5;
inline constexpr double glyphContrast = 3.0;

// The luminance contrast of `foreground` over `background`, from 1 (none) to 21 (black
// on white). A translucent foreground is composited over the (opaque) background first.
double contrastRatio(const QColor &foreground, const QColor &background);

// `foreground` composited over `background`: the colour the eye sees.
QColor composited(const QColor &foreground, const QColor &background);

// `colour` (made opaque over `background`) when it reaches `minimum` against
// `background`; otherwise the nearest shade of it, towards black or white, whichever
// side can reach the ratio, that does. The hue stays, so an accent still reads as one.
QColor readableOn(const QColor &colour, const QColor &background, double minimum);

} // namespace qb::theme
