#include "platform/texts/size_format.h"

#include "platform/texts/texts.h"

#include <QLocale>

#include <array>
#include <cmath>
#include <cstdlib>

namespace qb {

QString formatFileSize(qint64 bytes)
{
    const QLocale locale;
    if (bytes == 0)
        return Quillbrook::tr("Zero KB");
    const double magnitude = std::abs(double(bytes));
    if (magnitude < 1000)
        return countedText(bytes, Quillbrook::tr("%1 byte"), Quillbrook::tr("%1 bytes"));

    static constexpr std::array<const char *, 6> units = {"KB", "MB", "GB", "TB", "PB", "EB"};
    static constexpr std::array<int, 6> decimals = {0, 1, 2, 2, 2, 2};
    size_t unit = 0;
    double value = magnitude / 1000.0;
    for (;;) {
        const double scale = std::pow(10.0, decimals[unit]);
        const double rounded = std::round(value * scale) / scale;
        if (rounded < 1000.0 || unit + 1 == units.size()) {
            value = rounded;
            break;
        }
        value /= 1000.0;
        ++unit;
    }

    QString number = locale.toString(value, 'f', decimals[unit]);
    const QString point = locale.decimalPoint();
    if (decimals[unit] > 0) {
        while (number.endsWith(QLatin1Char('0')))
            number.chop(1);
        if (number.endsWith(point))
            number.chop(point.size());
    }
    if (bytes < 0)
        number.prepend(locale.negativeSign());
    return number + QLatin1Char(' ') + QLatin1String(units[unit]);
}

} // namespace qb
