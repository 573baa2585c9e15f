/*
 * Checks the Portuguese wording of a time relative to a given moment, from "agora" for less than a
 * minute to whole years in both directions.
 */
#include "platform/texts/relative_time.h"

#include <gtest/gtest.h>

using namespace qb;

TEST(RelativeTimeText, TheLargestWholeUnitNamedWhenItIsExactlyOne)
{
    // A fixed moment, passed in as now, keeps the results independent of the clock.
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0));
    constexpr qint64 day = 86'400;
    // Units are cut, not rounded: 90 seconds ahead is "em 1 minuto" and 1000 days ahead "em 2
    // anos". A larger unit takes over once one whole one fits: 29 days are 4 weeks, 35 are last
    // month.
    const struct {
        qint64 secondsAgo; // negative: ahead of now
        const char *expected;
    } cases[] = {
        {0, "agora"},
        {59, "agora"},
        {-59, "agora"},
        {60, "há 1 minuto"},
        {5 * 60, "há 5 minutos"},
        {3600, "há 1 hora"},
        {5 * 3600, "há 5 horas"},
        {26 * 3600, "ontem"},
        {3 * day, "há 3 dias"},
        {7 * day, "semana passada"},
        {14 * day, "há 2 semanas"},
        {29 * day, "há 4 semanas"},
        {35 * day, "mês passado"},
        {65 * day, "há 2 meses"},
        {364 * day, "há 12 meses"},
        {400 * day, "ano passado"},
        {800 * day, "há 2 anos"},
        {-90, "em 1 minuto"},
        {-3 * 3600, "em 3 horas"},
        {-day, "amanhã"},
        {-8 * day, "próxima semana"},
        {-40 * day, "próximo mês"},
        {-370 * day, "próximo ano"},
        {-1000 * day, "em 2 anos"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.secondsAgo);
        EXPECT_EQ(relativeTimeText(now.addSecs(-row.secondsAgo), now), QString::fromUtf8(row.expected));
    }
}
