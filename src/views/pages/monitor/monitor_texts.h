#pragma once

#include "monitor/monitor_samples.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class QPalette;

// The figures, texts and colours the monitor's pages share: pure functions of the
// monitor's published values, testable without a screen.
namespace qb::monitor {

// The monitor's palette: one colour per section, and the kernel's share of the processor.
QColor cpuColor();
QColor systemColor();
QColor memoryColor();
QColor diskColor();
QColor networkColor();

// The standard signal colours.
QColor orange();
QColor pink();
QColor teal();
QColor red();
QColor green();

// What a figure's colour says, before it is shaded for the background it sits on.
enum class Tone { primary, orange, red, green };
// The tone's colour as text on `background`: the primary text colour, or the signal
// colour shaded just enough to be read there.
QColor toneColour(Tone tone, const QPalette &palette, const QColor &background);

// The samples a chart and a sparkline span: 90 s at one sample every 1.5 s.
inline constexpr int windowLength = 60;

// A fraction as a whole percentage ("17%"); not localized.
QString formatPercent(double fraction);
// A rate in bytes per second: the whole bytes (truncated toward zero) in the file
// style, followed by "/s". A rate that is not finite reads as 0.
QString formatRate(double bytesPerSecond);
// Every value divided by the larger of 1 and the largest value: a window that never
// reaches 1 byte per second stays near the bottom instead of filling the card.
QList<double> normalizedHistory(const QList<double> &values);
// One figure of each sample of a rate history (`&ThroughputSample::read` or `write`),
// and read + write of each.
QList<double> ratesOf(const QList<ThroughputSample> &history, double ThroughputSample::*field);
QList<double> summedRates(const QList<ThroughputSample> &history);
// `values` with zeros in front up to windowLength, so that the newest value sits at the
// right edge; a longer list is returned as it is.
QList<double> paddedWindow(const QList<double> &values);
// The top of a chart's scale: `maxValue` when given, else 1.15 × the larger of 1 and the
// largest value of all `series`.
double chartTop(const QList<QList<double>> &series, std::optional<double> maxValue);
// The label of the time axis at `position` of the window: "agora" at the newest sample,
// else the whole seconds before it ("88 s" at 0, "43 s" at 30).
QString timeAxisLabel(int position);

// app + wired + compressed.
qint64 usedMemory(const MemorySample &memory);
// usedMemory / total; 0 when the total is unknown.
double usedMemoryFraction(const MemorySample &memory);
// "8 GB de 16 GB", both in the memory style.
QString memoryUseText(const MemorySample &memory);

// A process's processor use (percent of one core) and resident memory: red above 80 %
// and 1.6 GB, orange above 30 % and 0.6 GB (strictly), primary otherwise and unknown (-1).
Tone processCpuTone(double cpu);
Tone processMemoryTone(qint64 bytes);
// Swap in use is orange above 4 GB.
Tone swapTone(qint64 bytes);

// The memory-pressure level as the user reads it: 2 "Aviso" (orange), 4 "Crítica"
// (red), anything else "Normal" (green).
struct PressureText {
    QString text;
    Tone tone;
};
PressureText pressureText(int level);
// Whether the memory warning shows: from the warning level up.
bool pressureWarns(int level);

// How long the machine has been on at `now`, after starting at `start`.
QString uptimeSince(const QDateTime &start, const QDateTime &now);

} // namespace qb::monitor
