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
    return QString::number(100.0 * double(part) / double(total), 'f', 0) + u'%';
}

QString countText(qint64 count)
{
    return QLocale().toString(qlonglong(count));
}

QColor shareColour(double share, const QPalette &palette)
{
    if (share > 0.4)
        return theme::errorRed();
    if (share > 0.15)
        return orange();
    return theme::accent(palette);
}

double usedFraction(const VolumeInfo &volume)
{
    if (volume.total <= 0)
        return 0;
    return double(std::max<qint64>(0, volume.total - volume.freeWithPurgeable)) / double(volume.total);
}

QColor capacityColour(const VolumeInfo &volume, const QPalette &palette)
{
    return volume.total > 0 && usedFraction(volume) > 0.9 ? theme::errorRed() : theme::accent(palette);
}

QString scanTarget(const FilePath &root)
{
    if (root.isRoot())
        return Quillbrook::tr("o disco inteiro");
    return Quillbrook::tr("“%1”").arg(ExplorerModel::displayName(root));
}

QString relativeAge(const QDateTime &then, const QDateTime &now)
{
    const qint64 seconds = then.secsTo(now);
    if (seconds < 60)
        return Quillbrook::tr("agora");
    const qint64 minutes = seconds / 60;
    if (minutes < 60)
        return countedText(minutes, Quillbrook::tr("há %1 minuto"), Quillbrook::tr("há %1 minutos"));
    const qint64 hours = minutes / 60;
    if (hours < 24)
        return countedText(hours, Quillbrook::tr("há %1 hora"), Quillbrook::tr("há %1 horas"));
    const qint64 days = hours / 24;
    if (days == 1)
        return Quillbrook::tr("ontem");
    if (days < 7)
        return countedText(days, Quillbrook::tr("há %1 dia"), Quillbrook::tr("há %1 dias"));
    if (days < 30)
        return countedText(days / 7, Quillbrook::tr("há %1 semana"), Quillbrook::tr("há %1 semanas"));
    if (days < 365)
        return countedText(days / 30, Quillbrook::tr("há %1 mês"), Quillbrook::tr("há %1 meses"));
    return countedText(days / 365, Quillbrook::tr("há %1 ano"), Quillbrook::tr("há %1 anos"));
}

} // namespace qb::analyser
