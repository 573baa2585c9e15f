#pragma once

#include <QSizeF>
#include <QString>

// The media viewer's magnification rules, kept apart from the widgets so that they can
// be checked headless. A zoom of 1 shows an image fitted to the viewer.
namespace qb::viewer_zoom {

inline constexpr double minimum = 0.1;
inline constexpr double maximum = 16;
// One press of a zoom button or key multiplies or divides by this.
inline constexpr double step = 1.25;
// Up to this value an image counts as fitted: it neither scrolls nor toggles back.
inline constexpr double fittedThreshold = 1.01;
// What a double click on a fitted image zooms to.
inline constexpr double toggledZoom = 2;

// `zoom` held between minimum and maximum, inclusive.
double clamped(double zoom);

// The zoom as the toolbar shows it: × 100, rounded to the nearest whole number (halves
// away from zero), followed by "%": "100%", "125%".
QString percentText(double zoom);

// Whether an image at `zoom` can be scrolled (and shows scroll bars).
inline bool isScrollable(double zoom)
{
    return zoom > fittedThreshold;
}

// The size an image of `image` pixels is drawn at in a space of `space`, at `zoom`.
// At zoom 1 it fits the space less a margin of 20 on every side (but never less than
// 50 across either axis) and is never enlarged beyond its own size; an image with a
// side of zero or less fills the whole space. The zoom then scales both axes.
QSizeF displayedImageSize(QSizeF image, QSizeF space, double zoom);

} // namespace qb::viewer_zoom
