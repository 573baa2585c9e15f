#pragma once

// Whether a widget's pixels, drawn as on screen, hold a colour.
#include <QColor>
#include <QImage>
#include <QWidget>

#include <cstdlib>

namespace qb::test {

// Whether some pixel of `widget`, drawn at its present size, is `colour`: the core of a
// glyph's stroke holds its pen's colour whole.
inline bool drawsIn(QWidget &widget, const QColor &colour)
{
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor drawn = image.pixelColor(x, y);
            if (std::abs(drawn.red() - colour.red()) <= 8 && std::abs(drawn.green() - colour.green()) <= 8
                && std::abs(drawn.blue() - colour.blue()) <= 8)
                return true;
        }
    }
    return false;
}

} // namespace qb::test
