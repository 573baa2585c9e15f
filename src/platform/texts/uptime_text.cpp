/*
 * Splits seconds into two whole units by division and remainder.
 */
#include "platform/texts/uptime_text.h"

#include "platform/texts/texts.h"

namespace qb {

QString uptimeText(double seconds)
{
    constexpr qint64 minute = 60;
    constexpr qint64 hour = 3600;
    constexpr qint64 day = 86'400;
    const qint64 s = seconds > 0 ? qint64(seconds) : 0;
    if (s < day)
        return Quillbrook::tr("%1 h %2 min").arg(s / hour).arg(s % hour / minute);
    // 93,784 s gives 1 d with 7,384 s over, hence "1 d 2 h".
    return Quillbrook::tr("%1 d %2 h").arg(s / day).arg(s % day / hour);
}

} // namespace qb
