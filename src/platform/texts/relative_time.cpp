/*
 * Turns the distance between two moments into a short phrase, in the past or the future.
 * relativeTimeText measures the distance in whole seconds, takes the largest unit that fits at
 * least once, and asks named for a fixed phrase when the count is exactly one. Where named has
 * none, or the count is higher, counted supplies the phrase with the number.
 */
#include "platform/texts/relative_time.h"

#include "platform/texts/texts.h"

#include <array>
#include <cstdlib>

namespace qb {

namespace {

enum class Unit { minute, hour, day, week, month, year };

// The counted texts of one unit behind and ahead. Each literal stays whole so that the
// translation tools find it.
QString counted(Unit unit, qint64 n, bool ahead)
{
    switch (unit) {
    case Unit::minute:
        return ahead ? countedText(n, Quillbrook::tr("em %1 minuto"), Quillbrook::tr("em %1 minutos"))
                     : countedText(n, Quillbrook::tr("há %1 minuto"), Quillbrook::tr("há %1 minutos"));
    case Unit::hour:
        return ahead ? countedText(n, Quillbrook::tr("em %1 hora"), Quillbrook::tr("em %1 horas"))
                     : countedText(n, Quillbrook::tr("há %1 hora"), Quillbrook::tr("há %1 horas"));
    case Unit::day:
        return ahead ? countedText(n, Quillbrook::tr("em %1 dia"), Quillbrook::tr("em %1 dias"))
                     : countedText(n, Quillbrook::tr("há %1 dia"), Quillbrook::tr("há %1 dias"));
    case Unit::week:
        return ahead ? countedText(n, Quillbrook::tr("em %1 semana"), Quillbrook::tr("em %1 semanas"))
                     : countedText(n, Quillbrook::tr("há %1 semana"), Quillbrook::tr("há %1 semanas"));
    case Unit::month:
        return ahead ? countedText(n, Quillbrook::tr("em %1 mês"), Quillbrook::tr("em %1 meses"))
                     : countedText(n, Quillbrook::tr("há %1 mês"), Quillbrook::tr("há %1 meses"));
    case Unit::year:
        return ahead ? countedText(n, Quillbrook::tr("em %1 ano"), Quillbrook::tr("em %1 anos"))
                     : countedText(n, Quillbrook::tr("há %1 ano"), Quillbrook::tr("há %1 anos"));
    }
    return {};
}

// The named form of exactly one unit, where the language has one.
QString named(Unit unit, bool ahead)
{
    // An empty result tells relativeTimeText to fall back to counted, as happens for one minute or
    // one hour.
    switch (unit) {
    case Unit::day:
        return ahead ? Quillbrook::tr("amanhã") : Quillbrook::tr("ontem");
    case Unit::week:
        return ahead ? Quillbrook::tr("próxima semana") : Quillbrook::tr("semana passada");
    case Unit::month:
        return ahead ? Quillbrook::tr("próximo mês") : Quillbrook::tr("mês passado");
    case Unit::year:
        return ahead ? Quillbrook::tr("próximo ano") : Quillbrook::tr("ano passado");
    case Unit::minute:
    case Unit::hour:
        break;
    }
    return {};
}

} // namespace

QString relativeTimeText(const QDateTime &then, const QDateTime &now)
{
    // Positive when `then` lies after `now`. An invalid date on either side gives 0 and so reads
    // as "agora".
    const qint64 signedSeconds = now.secsTo(then);
    const bool ahead = signedSeconds > 0;
    const qint64 seconds = std::llabs(signedSeconds);
    // From 60 seconds on the minute count is at least 1, so the loop below finds a unit.
    if (seconds < 60)
        return Quillbrook::tr("agora");
    // Each division rounds down: 119 seconds are 1 minute. Days are spans of 24 hours, not
    // calendar dates, so 36 hours back reads "ontem" whatever the date.
    const qint64 minutes = seconds / 60;
    const qint64 hours = minutes / 60;
    const qint64 days = hours / 24;
    // Largest unit first, since the loop takes the first count that is not zero. Years, months and
    // weeks are each worked out from the days, with fixed lengths of 365, 30 and 7: 364 days give
    // 0 years and 12 months, and 13 days give 1 week, hence "semana passada".
    const std::array<std::pair<Unit, qint64>, 6> units{{{Unit::year, days / 365}, {Unit::month, days / 30},
        {Unit::week, days / 7}, {Unit::day, days}, {Unit::hour, hours}, {Unit::minute, minutes}}};
    for (const auto &[unit, count] : units) {
        if (count < 1)
            continue;
        if (count == 1) {
            if (const QString name = named(unit, ahead); !name.isEmpty())
                return name;
        }
        return counted(unit, count, ahead);
    }
    return Quillbrook::tr("agora");
}

} // namespace qb
