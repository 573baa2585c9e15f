/*
 * Turns the analyser's numbers, volumes and paths into display texts and bar colours, through
 * functions that keep no state and mostly apply one format or threshold each.
 */
#include "views/pages/analyser/analyser_texts.h"

#include "model/explorer_model.h"
#include "platform/texts/texts.h"
#include "views/widgets/theme.h"

#include <QLocale>
#include <QPalette>

namespace qb::analyser {

QString durationText(double seconds)
{
    return QString::number(seconds, 'f', 1);
}

QString shareText(double share)
{
    return QString::number(share * 100, 'f', 1) + u'%';
}

QString percentText(qint64 part, qint64 total)
{
    if (total <= 0)
        return {};
    // Rounded to whole percents: 123 of 1000 gives 12.3 and reads "12%".
    return QString::number(100.0 * double(part) / double(total), 'f', 0) + u'%';
}

QString countText(qint64 count)
{
    return QLocale().toString(qlonglong(count));
}

QColor shareColour(double share, const QPalette &palette)
{
    // Both limits are exclusive: a share of exactly 0.4 is still orange, and exactly 0.15 still
    // gets the accent.
    if (share > 0.4)
        return theme::errorRed();
    if (share > 0.15)
        return orange();
    return theme::accent(palette);
}

double usedFraction(const VolumeInfo &volume)
{
    // The qualifier is needed: the bare name would find this very function.
    return qb::usedFraction(volume);
}

QColor capacityColour(const VolumeInfo &volume, const QPalette &palette)
{
    return isNearlyFull(volume) ? theme::errorRed() : theme::accent(palette);
}

QString scanTarget(const FilePath &root)
{
    if (root.isRoot())
        return Quillbrook::tr("o disco inteiro");
    return Quillbrook::tr("“%1”").arg(ExplorerModel::displayName(root));
}

} // namespace qb::analyser
