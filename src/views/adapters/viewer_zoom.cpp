/*
 * Computes the zoom limits, the percent label and the drawn size of an image.
 */
#include "views/adapters/viewer_zoom.h"

#include <algorithm>
#include <cmath>

namespace qb::viewer_zoom {

double clamped(double zoom)
{
    return std::min(std::max(zoom, minimum), maximum);
}

QString percentText(double zoom)
{
    return QString::number(std::lround(zoom * 100)) + QLatin1Char('%');
}

QSizeF displayedImageSize(QSizeF image, QSizeF space, double zoom)
{
    constexpr double margin = 40; // 20 on each side
    constexpr double floor = 50;
    QSizeF fitted = space;
    if (image.width() > 0 && image.height() > 0) {
        // The tighter axis decides: 4000 × 2000 in a space of 1040 × 840 gives min(0.25, 0.4, 1),
        // so 1000 × 500, and zoom 2 doubles that.
        const double scale = std::min({std::max(space.width() - margin, floor) / image.width(),
            std::max(space.height() - margin, floor) / image.height(), 1.0});
        fitted = image * scale;
    }
    return fitted * zoom;
}

} // namespace qb::viewer_zoom
