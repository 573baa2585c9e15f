/*
 * Turns a byte count into a short localized text. Both public functions share one formatter and
 * differ only in the step between units, 1000 or 1024. Zero and counts below one step get wordings
 * of their own; larger ones are divided until the rounded value fits a unit.
 */
#include "platform/texts/size_format.h"

#include "platform/texts/texts.h"

#include <QLocale>

#include <array>
#include <cmath>
#include <cstdlib>

namespace qb {

namespace {

// `bytes` in units of `base` bytes, shown with the rounding both styles share.
QString formatByteCount(qint64 bytes, double base)
{
    const QLocale locale;
    if (bytes == 0)
        return Quillbrook::tr("Zero KB");
    // Converted to double before the absolute value, since the smallest qint64 has no positive
    // counterpart.
    const double magnitude = std::abs(double(bytes));
    if (magnitude < base)
        return countedText(bytes, Quillbrook::tr("%1 byte"), Quillbrook::tr("%1 bytes"));

    static constexpr std::array<const char *, 6> units = {"KB", "MB", "GB", "TB", "PB", "EB"};
    static constexpr std::array<int, 6> decimals = {0, 1, 2, 2, 2, 2};
    size_t unit = 0;
    double value = magnitude / base;
    for (;;) {
        const double scale = std::pow(10.0, decimals[unit]);
        const double rounded = std::round(value * scale) / scale;
        // The rounded value is tested, not the exact one: 999,600 bytes in decimal steps round to
        // 1000 KB, so the loop moves on and gives "1 MB".
        if (rounded < base || unit + 1 == units.size()) {
            value = rounded;
            break;
        }
        value /= base;
        ++unit;
    }

    QString number = locale.toString(value, 'f', decimals[unit]);
    const QString point = locale.decimalPoint();
    // Whole numbers are skipped, or "100" would lose its zeros.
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

} // namespace

QString formatFileSize(qint64 bytes)
{
    return formatByteCount(bytes, 1000.0);
}

QString formatMemorySize(qint64 bytes)
{
    return formatByteCount(bytes, 1024.0);
}

} // namespace qb
