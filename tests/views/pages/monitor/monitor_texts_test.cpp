// The monitor's figures and texts: percentages, rates, the windows of the charts, the
// colour rules of the process table and the memory pressure, the uptime.
#include "views/pages/monitor/monitor_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace qb;
using namespace qb::monitor;

TEST(MonitorTexts, PercentAndRate)
{
    // The input is a fraction of one: 0.123 + 0.05 = 0.173 reads as 17%. Nothing caps it at 100%,
    // so 1.25 gives 125%.
    EXPECT_EQ(formatPercent(0.123 + 0.05), QStringLiteral("17%"));
    EXPECT_EQ(formatPercent(0), QStringLiteral("0%"));
    EXPECT_EQ(formatPercent(1.25), QStringLiteral("125%"));
    // The bytes are cut to whole ones before formatting: 1,536.9 reads as 1,536.
    EXPECT_EQ(formatRate(1536.9), formatRate(1536));
    // Units are decimal: 1,536 bytes are 1.536 KB and round to 2 KB.
    EXPECT_EQ(formatRate(1536.9), QStringLiteral("2 KB/s"));
    // The cut to whole bytes matters here: rounding 999.99 would reach 1,000 and change the unit.
    EXPECT_EQ(formatRate(999.99), QStringLiteral("999 bytes/s"));
    EXPECT_EQ(formatRate(0), QStringLiteral("Zero KB/s"));
    // NaN and infinity have no whole number of bytes, and converting them to an integer is
    // undefined in C++, so they must read as zero.
    EXPECT_EQ(formatRate(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("Zero KB/s"));
    EXPECT_EQ(formatRate(std::numeric_limits<double>::infinity()), QStringLiteral("Zero KB/s"));
}

TEST(MonitorTexts, NormalizedHistoryNeverDividesByLessThanOne)
{
    // The divisor is the largest value, but at least 1: 500,000 of 2,000,000 becomes 0.25, small
    // values stay as they are, and a history of zeros avoids 0/0.
    const struct {
        QList<double> values;
        QList<double> normalized;
    } cases[] = {
        {{}, {}},
        {{0.5, 0.2, 0}, {0.5, 0.2, 0}},
        {{2'000'000, 500'000}, {1, 0.25}},
        {{1, 1}, {1, 1}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(normalizedHistory(c.values), c.normalized) << c.values.size();
}

TEST(MonitorTexts, WindowsPadWithZerosInFront)
{
    EXPECT_EQ(paddedWindow({}), QList<double>(60, 0.0));
    const QList<double> three = paddedWindow({0.1, 0.2, 0.3});
    ASSERT_EQ(three.size(), 60);
    EXPECT_EQ(three.mid(0, 57), QList<double>(57, 0.0));
    EXPECT_EQ(three.mid(57), (QList<double>{0.1, 0.2, 0.3}));
    // Padding only adds: 61 values come back as 61, not trimmed to the window of 60.
    const QList<double> longer(61, 0.5);
    EXPECT_EQ(paddedWindow(longer), longer);
}

TEST(MonitorTexts, ChartTopFollowsTheDataUnlessFixed)
{
    // The top is 1.15 times the largest value of all series, itself taken as at least 1:
    // 10,000,000 gives 11,500,000, while 0.9 and no data both give 1.15.
    EXPECT_DOUBLE_EQ(chartTop({{1'000, 10'000'000}, {5'000'000}}, std::nullopt), 11'500'000);
    EXPECT_DOUBLE_EQ(chartTop({{0.3, 0.9}}, std::nullopt), 1.15);
    EXPECT_DOUBLE_EQ(chartTop({}, std::nullopt), 1.15);
    EXPECT_DOUBLE_EQ(chartTop({{}, {}}, std::nullopt), 1.15);
    // A fixed top wins even when a value, here 7, lies above it.
    EXPECT_DOUBLE_EQ(chartTop({{0.3, 7}}, 1.0), 1.0);
}

TEST(MonitorTexts, TimeAxisCountsBackFromNow)
{
    // The labels fit 1.5 s a slot, counted from slot 59 and cut to whole seconds: 59 × 1.5 = 88.5
    // reads 88, 29 × 1.5 = 43.5 reads 43.
    EXPECT_EQ(timeAxisLabel(0), QStringLiteral("88 s"));
    EXPECT_EQ(timeAxisLabel(30), QStringLiteral("43 s"));
    EXPECT_EQ(timeAxisLabel(59), QStringLiteral("agora"));
}

TEST(MonitorTexts, ProcessColoursCompareStrictly)
{
    // A value on the limit keeps the calmer tone: 80.0 is still orange, 80.1 is red.
    const struct {
        double cpu;
        Tone tone;
    } cpuCases[] = {
        {-1, Tone::primary},
        {30.0, Tone::primary},
        {35.0, Tone::orange},
        {80.0, Tone::orange},
        {80.1, Tone::red},
        {250, Tone::red},
    };
    for (const auto &c : cpuCases)
        EXPECT_EQ(processCpuTone(c.cpu), c.tone) << c.cpu;

    const struct {
        qint64 bytes;
        Tone tone;
    } memoryCases[] = {
        {-1, Tone::primary},
        {600'000'000, Tone::primary},
        {600'000'001, Tone::orange},
        {1'600'000'000, Tone::orange},
        {1'600'000'001, Tone::red},
    };
    for (const auto &c : memoryCases)
        EXPECT_EQ(processMemoryTone(c.bytes), c.tone) << c.bytes;

    EXPECT_EQ(swapTone(4'000'000'000), Tone::primary);
    EXPECT_EQ(swapTone(4'000'000'001), Tone::orange);
}

TEST(MonitorTexts, MemoryPressure)
{
    const struct {
        int level;
        const char *text;
        Tone tone;
        bool warns;
    } cases[] = {
        {1, "Normal", Tone::green, false},
        {2, "Aviso", Tone::orange, true},
        {4, "Crítica", Tone::red, true},
        {0, "Normal", Tone::green, false},
    };
    for (const auto &c : cases) {
        const PressureText pressure = pressureText(c.level);
        EXPECT_EQ(pressure.text, QString::fromUtf8(c.text)) << c.level;
        EXPECT_EQ(pressure.tone, c.tone) << c.level;
        EXPECT_EQ(pressureWarns(c.level), c.warns) << c.level;
    }
}

TEST(MonitorTexts, UsedMemoryAndItsShare)
{
    // Used is 4,000 + 2,000 + 2,000 = 8,000, half of the total; cached memory is left out.
    const MemorySample memory{.total = 16'000, .app = 4'000, .wired = 2'000, .compressed = 2'000, .cached = 5'000};
    EXPECT_EQ(usedMemory(memory), 8'000);
    EXPECT_DOUBLE_EQ(usedMemoryFraction(memory), 0.5);
    // A total of 0 must give 0, not a division by zero.
    EXPECT_DOUBLE_EQ(usedMemoryFraction(MemorySample{.total = 0, .app = 10}), 0.0);
}

TEST(MonitorTexts, Uptime)
{
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1'700'000'000);
    const struct {
        qint64 seconds;
        const char *text;
    } cases[] = {
        {59, "0 h 0 min"},
        {3'599, "0 h 59 min"},
        {86'399, "23 h 59 min"},
        {86'400, "1 d 0 h"},
        {90'061, "1 d 1 h"},
    };
    // The extra 999 ms catch any rounding up: 3,599.999 s must still read 59 min. From 86,400 s
    // on, days and hours replace hours and minutes, so 90,061 s reads 1 d 1 h.
    for (const auto &c : cases)
        EXPECT_EQ(uptimeSince(start, start.addMSecs(c.seconds * 1000 + 999)), QString::fromUtf8(c.text)) << c.seconds;
}
