#include "search/query_text.h"
#include "search/search_query.h"

#include <QLocale>

namespace qb {

namespace {

// The start of a day in the local zone. Computed from the date, not by stepping a
// time back and forth, so that a day whose midnight does not exist (a daylight-saving
// change at 00:00) still begins at its first valid moment. None for an invalid date.
std::optional<QDateTime> dayStart(const QDate &day)
{
    if (!day.isValid())
        return std::nullopt;
    return day.startOfDay(Qt::LocalTime);
}

struct Period {
    QDate start;
    QDate previousStart; // the start of the period before this one
};

std::optional<Period> periodOfWord(const QString &word, const QDate &today, bool &previous)
{
    previous = false;
    if (isOneOf(word, {"hoje", "today"}))
        return Period{today, {}};
    if (isOneOf(word, {"ontem", "yesterday"})) {
        previous = true;
        return Period{today, today.addDays(-1)};
    }
    const int daysIntoWeek = (today.dayOfWeek() - QLocale().firstDayOfWeek() + 7) % 7;
    const QDate week = today.addDays(-daysIntoWeek);
    const QDate month(today.year(), today.month(), 1);
    const QDate year(today.year(), 1, 1);
    const struct {
        std::initializer_list<const char *> current;
        std::initializer_list<const char *> last;
        QDate start;
        QDate previousStart;
    } periods[] = {
        {{"esta semana", "semana", "thisweek", "this week"}, {"semana passada", "lastweek", "last week"}, week,
            week.addDays(-7)},
        {{"este mes", "mes", "thismonth", "this month"}, {"mes passado", "lastmonth", "last month"}, month,
            month.addMonths(-1)},
        {{"este ano", "ano", "thisyear", "this year"}, {"ano passado", "lastyear", "last year"}, year,
            year.addYears(-1)},
    };
    for (const auto &period : periods) {
        if (isOneOf(word, period.current))
            return Period{period.start, {}};
        if (isOneOf(word, period.last)) {
            previous = true;
            return Period{period.start, period.previousStart};
        }
    }
    return std::nullopt;
}

// Two digits of a year placed in the hundred years from 80 years before today's year.
int yearInWindow(int twoDigits, const QDate &today)
{
    const int first = today.year() - 80;
    return first + ((twoDigits - first) % 100 + 100) % 100;
}

std::optional<QDate> parseTwoDigitYearDate(const QString &text, const QDate &today)
{
    // dd/MM/yy: exactly two digits each. Read by hand because the date parser puts
    // every two-digit year in the 1900s, and 29/02/00 must not be checked against 1900.
    if (text.size() != 8 || text.at(2) != QLatin1Char('/') || text.at(5) != QLatin1Char('/'))
        return std::nullopt;
    int parts[3] = {};
    for (int part = 0; part < 3; ++part) {
        const QChar tens = text.at(part * 3);
        const QChar units = text.at(part * 3 + 1);
        if (tens < u'0' || tens > u'9' || units < u'0' || units > u'9')
            return std::nullopt;
        parts[part] = (tens.unicode() - u'0') * 10 + (units.unicode() - u'0');
    }
    const QDate date(yearInWindow(parts[2], today), parts[1], parts[0]);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

} // namespace

bool SearchQuery::applyDate(const QString &value, const QDate &today)
{
    bool previous = false;
    if (const std::optional<Period> period = periodOfWord(value, today, previous)) {
        // A period the calendar cannot place (far beyond the dates of files) clears the
        // lower bound, or sets nothing for "last …"; the word is consumed all the same.
        if (!previous) {
            modifiedAfter = dayStart(period->start);
        } else if (const std::optional<QDateTime> end = dayStart(period->start)) {
            // "Last week": from the start of the week before up to this week's start.
            modifiedAfter = dayStart(period->previousStart);
            modifiedBefore = end;
        }
        return true;
    }

    if (value.contains(QLatin1String(".."))) {
        const QStringList pieces = value.split(QLatin1String(".."));
        if (pieces.size() != 2)
            return false;
        const std::optional<QDate> first = parseDate(pieces.at(0), today);
        const std::optional<QDate> last = parseDate(pieces.at(1), today);
        if (!first || !last)
            return false;
        // The range includes its last day: it ends where the day after begins.
        modifiedAfter = dayStart(*first);
        modifiedBefore = dayStart(last->addDays(1));
        return true;
    }

    if (value.startsWith(QLatin1Char('>')) || value.startsWith(QLatin1Char('<'))) {
        const std::optional<QDate> day = parseDate(trimmedOf(value.mid(1), u"="), today);
        if (!day)
            return false;
        // "<=" still ends where the day begins: the bound before is always exclusive.
        if (value.startsWith(QLatin1Char('>')))
            modifiedAfter = dayStart(*day);
        else
            modifiedBefore = dayStart(*day);
        return true;
    }

    const std::optional<QDate> day = parseDate(value, today);
    if (!day)
        return false;
    modifiedAfter = dayStart(*day);
    modifiedBefore = dayStart(day->addDays(1));
    return true;
}

std::optional<QDate> SearchQuery::parseDate(const QString &text, const QDate &today)
{
    const QString trimmed = trimmedOf(text, u" \t");
    for (const char *format : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd"}) {
        const QDate date = QDate::fromString(trimmed, QLatin1String(format));
        if (date.isValid())
            return date;
    }
    return parseTwoDigitYearDate(trimmed, today);
}
} // namespace qb
