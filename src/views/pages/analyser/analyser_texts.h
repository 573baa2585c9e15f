#pragma once

#include "disk/volume_info.h"
#include "platform/fs/file_path.h"

#include <QColor>
#include <QDateTime>
#include <QString>

class QPalette;

// The texts and colours of the disk-usage analyser that carry a rule: the fixed
// formats that read the same in every locale, the thresholds of the bars, and the
// wording of ages and targets. Kept apart from the widgets so that the rules can be
// checked without drawing.
namespace qb::analyser {

// Seconds with one decimal and a full stop in every locale: "12.3".
QString durationText(double seconds);
// A share of 0.123 as "12.3%" (full stop, not localized).
QString shareText(double share);
// A share of 0.123 as "12%", or empty when there is nothing to share (total 0).
QString percentText(qint64 part, qint64 total);
// A count in the locale's digits, grouped.
QString countText(qint64 count);

// The fill of a share bar: red above 0.4, orange above 0.15, else the accent.
QColor shareColour(double share, const QPalette &palette);
inline QColor orange()
{
    return QColor(255, 149, 0);
}

// max(0, total − freeWithPurgeable) ÷ total, or 0 for a volume without capacity.
double usedFraction(const VolumeInfo &volume);
// The capacity bar's fill: red once more than nine tenths are used, else the accent.
QColor capacityColour(const VolumeInfo &volume, const QPalette &palette);

// What the scanning view says it analyses: "o disco inteiro" for "/", else the
// folder's shown name in curly quotes.
QString scanTarget(const FilePath &root);

} // namespace qb::analyser
