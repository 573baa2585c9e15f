/*
 * Measures the contrast of two colours from their luminance and looks for the smallest shift
 * towards black or white that reaches a wanted ratio. The luminance helpers ignore alpha, so
 * contrastRatio() and readableOn() first flatten their colours with composited(): the background
 * over black, then the foreground over the result.
 */
#include "views/widgets/contrast.h"

#include <algorithm>
#include <cmath>

namespace qb::theme {

namespace {

// Undoes the sRGB curve of one channel, from 0 to 1, because the weights in luminance() apply to
// linear light.
double channel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

double ratioOfOpaque(const QColor &a, const QColor &b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    // Taking the lighter over the darker makes the order of the arguments irrelevant; black and
    // white give 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    const auto mix = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(float(mix(from.redF(), to.redF())), float(mix(from.greenF(), to.greenF())),
        float(mix(from.blueF(), to.blueF())));
}

} // namespace

// The result is opaque and the alpha of `background` is not looked at, so a translucent background
// has to be flattened first.
QColor composited(const QColor &foreground, const QColor &background)
{
    const QColor top = foreground.toRgb();
    const QColor bottom = background.toRgb();
    const double alpha = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * alpha + bottom.redF() * (1 - alpha)),
        float(top.greenF() * alpha + bottom.greenF() * (1 - alpha)),
        float(top.blueF() * alpha + bottom.blueF() * (1 - alpha)));
}

double contrastRatio(const QColor &foreground, const QColor &background)
{
    const QColor opaqueBackground = composited(background, Qt::black);
    return ratioOfOpaque(composited(foreground, opaqueBackground), opaqueBackground);
}

QColor readableOn(const QColor &colour, const QColor &background, double minimum)
{
    const QColor opaqueBackground = composited(background, Qt::black);
    const QColor start = composited(colour, opaqueBackground);
    if (ratioOfOpaque(start, opaqueBackground) >= minimum)
        return start;
    // Darker on a light background, lighter on a dark one; the other way only when the
    // first cannot reach the ratio at all (a mid-grey background).
    const bool lightBackground =
        ratioOfOpaque(Qt::black, opaqueBackground) >= ratioOfOpaque(Qt::white, opaqueBackground);
    // Remains the answer when neither black nor white reaches the ratio, as with a `minimum` above
    // 21.
    QColor best = start;
    for (const QColor end : {lightBackground ? QColor(Qt::black) : QColor(Qt::white),
             lightBackground ? QColor(Qt::white) : QColor(Qt::black)}) {
        if (ratioOfOpaque(end, opaqueBackground) < minimum)
            continue;
        // The least shift that reaches the ratio, to a hundredth.
        double low = 0;
        // `high` stays a share that reaches the ratio, as `end` itself does, while `low` stays one
        // that fails. Twelve halvings bring them within 1/4096, and returning `high` keeps the
        // result on the passing side.
        double high = 1;
        for (int step = 0; step < 12; ++step) {
            const double middle = (low + high) / 2;
            (ratioOfOpaque(mixed(start, end, middle), opaqueBackground) >= minimum ? high : low) = middle;
        }
        return mixed(start, end, high);
    }
    return best;
}

} // namespace qb::theme
