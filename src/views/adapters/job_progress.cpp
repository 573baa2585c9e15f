/*
 * Turns a job's byte counts into a bar fraction and a whole percent, both 0 when the total is
 * below 1.
 */
#include "views/adapters/job_progress.h"

#include <algorithm>

namespace qb {

double jobFraction(qint64 completedBytes, qint64 totalBytes)
{
    if (totalBytes < 1)
        return 0;
    return std::clamp(double(completedBytes) / double(totalBytes), 0.0, 1.0);
}

int jobPercent(qint64 completedBytes, qint64 totalBytes)
{
    // A negative count must stop here: cast to unsigned below, it would become huge.
    if (totalBytes < 1 || completedBytes <= 0)
        return 0;
    if (completedBytes >= totalBytes)
        return 100;
    // 128 bits: completed × 100 overflows 64 bits for totals above 92 petabytes.
    return int((static_cast<unsigned __int128>(completedBytes) * 100) / static_cast<unsigned __int128>(totalBytes));
}

} // namespace qb
