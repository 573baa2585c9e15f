/*
 * Checks the short uptime text, whose two units change at 86'400 seconds.
 */
#include "platform/texts/uptime_text.h"

#include <gtest/gtest.h>

using namespace qb;

TEST(UptimeText, HoursAndMinutesBelowADayThenDaysAndHours)
{
    // Remainders are dropped: 90'061 is one day, one hour and 61 seconds, shown as "1 d 1 h".
    // Negative input reads as zero.
    const struct {
        double seconds;
        const char *text;
    } cases[] = {
        {0, "0 h 0 min"},
        {59.9, "0 h 0 min"},
        {3599, "0 h 59 min"},
        {86'399.99, "23 h 59 min"},
        {86'400, "1 d 0 h"},
        {90'061, "1 d 1 h"},
        {400 * 86'400.0 + 7200, "400 d 2 h"},
        {-5, "0 h 0 min"},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(uptimeText(entry.seconds), QString::fromUtf8(entry.text)) << entry.seconds;
}
