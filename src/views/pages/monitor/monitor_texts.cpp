/*
 * Turns the monitor's samples into the figures, labels and colours its pages show, without keeping
 * any state. Raw values go through small steps that build on each other: the memory fraction and
 * text both start from the same sum of used memory. Judgements about a value come out as a tone,
 * which becomes a real colour only when the palette and the background are known.
 */
#include "views/pages/monitor/monitor_texts.h"

#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"
#include "platform/texts/uptime_text.h"
#include "views/widgets/contrast.h"

#include <QPalette>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qb::monitor {

QColor cpuColor()
{
    return QColor::fromRgbF(0.16f, 0.52f, 0.98f);
}

QColor systemColor()
{
    return QColor::fromRgbF(0.95f, 0.33f, 0.36f);
}

QColor memoryColor()
{
    return QColor::fromRgbF(0.60f, 0.36f, 0.96f);
}

QColor diskColor()
{
    return QColor::fromRgbF(0.18f, 0.72f, 0.45f);
}

QColor networkColor()
{
    return QColor::fromRgbF(0.98f, 0.55f, 0.13f);
}

QColor orange()
{
    return QColor(255, 149, 0);
}

QColor pink()
{
    return QColor(255, 45, 85);
}

QColor teal()
{
    return QColor(48, 176, 199);
}

QColor red()
{
    return QColor(255, 59, 48);
}

QColor green()
{
    return QColor(52, 199, 89);
}

QColor toneColour(Tone tone, const QPalette &palette, const QColor &background)
{
    switch (tone) {
    case Tone::primary:
        // The primary colour comes straight from the palette; only the signal colours are adjusted
        // to the background.
        return palette.color(QPalette::Text);
    case Tone::orange:
        return theme::readableOn(orange(), background, theme::glyphContrast);
    case Tone::red:
        return theme::readableOn(red(), background, theme::glyphContrast);
    case Tone::green:
        return theme::readableOn(green(), background, theme::glyphContrast);
    }
    // Reached only by a value outside the enumeration.
    return palette.color(QPalette::Text);
}

QString formatPercent(double fraction)
{
    // Rounds to the nearest whole number and does not clamp: 0.174 gives "17%", 1.5 gives "150%".
    return QString::asprintf("%.0f%%", fraction * 100);
}

QString formatRate(double bytesPerSecond)
{
    // Beyond what a 64-bit count holds, or not a number: nothing sensible to show.
    constexpr double limit = double(std::numeric_limits<qint64>::max());
    // As a double the limit is 2^63, one more than a qint64 holds, so the comparison must be
    // strict for the cast below to stay in range. 1536.9 becomes 1536.
    const double whole =
        std::isfinite(bytesPerSecond) && std::abs(bytesPerSecond) < limit ? std::trunc(bytesPerSecond) : 0.0;
    return Quillbrook::tr("%1/s").arg(formatFileSize(qint64(whole)));
}

QList<double> normalizedHistory(const QList<double> &values)
{
    // The largest element of an empty list is its end, which must not be read below.
    if (values.isEmpty())
        return {};
    // {0, 50, 200} is divided by 200 and gives {0, 0.25, 1}; {0, 0.5} is divided by 1 and stays as
    // it is.
    const double divisor = std::max(1.0, *std::max_element(values.begin(), values.end()));
    QList<double> normalized;
    normalized.reserve(values.size());
    for (double value : values)
        normalized.append(value / divisor);
    return normalized;
}

QList<double> ratesOf(const QList<ThroughputSample> &history, double ThroughputSample::*field)
{
    QList<double> values;
    values.reserve(history.size());
    for (const ThroughputSample &sample : history)
        values.append(sample.*field);
    return values;
}

QList<double> summedRates(const QList<ThroughputSample> &history)
{
    QList<double> sums;
    sums.reserve(history.size());
    for (const ThroughputSample &sample : history)
        sums.append(sample.read + sample.write);
    return sums;
}

QList<double> paddedWindow(const QList<double> &values)
{
    if (values.size() >= windowLength)
        return values;
    // Ten values get 50 zeros in front. The parentheses matter: braces would make a list of two
    // numbers.
    QList<double> padded(windowLength - values.size(), 0.0);
    padded.append(values);
    return padded;
}

double chartTop(const QList<QList<double>> &series, std::optional<double> maxValue)
{
    // A given maximum is used exactly, without the headroom added below.
    if (maxValue)
        return *maxValue;
    // Starting from 1 keeps the scale above zero when there are no values or all are 0. A largest
    // value of 200 gives a top of 230.
    double largest = 1;
    for (const QList<double> &values : series) {
        for (double value : values)
            largest = std::max(largest, value);
    }
    return 1.15 * largest;
}

QString timeAxisLabel(int position)
{
    if (position == windowLength - 1)
        return Quillbrook::tr("agora");
    // The cast drops the half second: position 0 is 59 steps back, 88.5 s, and reads 88.
    return Quillbrook::tr("%1 s").arg(qint64(double(windowLength - 1 - position) * 1.5));
}

qint64 usedMemory(const MemorySample &memory)
{
    // Cached memory is left out, although the composition bar draws it as a part.
    return memory.app + memory.wired + memory.compressed;
}

double usedMemoryFraction(const MemorySample &memory)
{
    return memory.total > 0 ? double(usedMemory(memory)) / double(memory.total) : 0.0;
}

QString memoryUseText(const MemorySample &memory)
{
    return Quillbrook::tr("%1 de %2").arg(formatMemorySize(usedMemory(memory)), formatMemorySize(memory.total));
}

Tone processCpuTone(double cpu)
{
    // 100 is one full core, so a process busy on several cores goes above 1 and stays red. An
    // unknown -1 becomes -0.01 and falls through to primary.
    const double share = cpu / 100;
    if (share > 0.8)
        return Tone::red;
    return share > 0.3 ? Tone::orange : Tone::primary;
}

Tone processMemoryTone(qint64 bytes)
{
    // Measured against a fixed 2 GB, not the machine's memory: 1.7 GB is 0.85 and red, 1 GB is 0.5
    // and orange.
    const double share = double(bytes) / 2'000'000'000.0;
    if (share > 0.8)
        return Tone::red;
    return share > 0.3 ? Tone::orange : Tone::primary;
}

Tone swapTone(qint64 bytes)
{
    // The limit is decimal, and exactly 4,000,000,000 bytes is still primary.
    return bytes > 4'000'000'000 ? Tone::orange : Tone::primary;
}

PressureText pressureText(int level)
{
    if (level == 2)
        return {Quillbrook::tr("Aviso"), Tone::orange};
    if (level == 4)
        return {Quillbrook::tr("Crítica"), Tone::red};
    return {Quillbrook::tr("Normal"), Tone::green};
}

bool pressureWarns(int level)
{
    return level >= 2;
}

QString uptimeSince(const QDateTime &start, const QDateTime &now)
{
    // Milliseconds become fractional seconds: 90,500 ms is passed on as 90.5.
    return uptimeText(double(start.msecsTo(now)) / 1000.0);
}

} // namespace qb::monitor
