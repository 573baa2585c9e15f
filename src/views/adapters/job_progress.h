#pragma once

#include <QtGlobal>

// How far a copy job has come, for its card: the bar's fraction and the whole percent,
// both from the job's one work measure (FileJob::work). Work beyond the announced
// total (a file that grew while it was copied) keeps the bar full; a job of no work
// shows none.
namespace qb {

// Completed over total, between 0 and 1; 0 when the total is below 1.
double jobFraction(qint64 completedBytes, qint64 totalBytes);
// The whole percent, cut (never rounded) and computed in integers so that 29 of 100
// reads 29, which a product of doubles (0.29 * 100 = 28.999…) would make 28.
int jobPercent(qint64 completedBytes, qint64 totalBytes);

} // namespace qb
