/*
 * Each status colour starts from a fixed value and is adapted to the palette's window colour on
 * every call, so a result belongs only to the palette it was asked with.
 */
#include "views/pages/setup/setup_colours.h"

#include "views/widgets/contrast.h"

namespace qb::setupColours {

static QColor readable(const QColor &colour, const QPalette &palette)
{
    return theme::readableOn(colour, palette.color(QPalette::Window), theme::textContrast);
}

QColor green(const QPalette &palette)
{
    return readable(QColor(52, 168, 83), palette);
}

QColor orange(const QPalette &palette)
{
    return readable(QColor(245, 140, 30), palette);
}

QColor red(const QPalette &palette)
{
    return readable(QColor(220, 50, 47), palette);
}

} // namespace qb::setupColours
