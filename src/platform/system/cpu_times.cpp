/*
 * Turns the first line of the kernel's stat text into one set of counters. readCpuTimes fetches
 * the text and hands it to parseCpuTimes, which touches no file.
 */
#include "platform/system/cpu_times.h"

#include "platform/system/kernel_file.h"
#include "platform/system/kernel_text.h"

#include <QStringBuilder>

namespace qb {

std::optional<CpuTimes> parseCpuTimes(const QByteArray &text)
{
    const qsizetype end = text.indexOf('\n');
    const std::vector<QByteArrayView> fields = kernelFields(QByteArrayView(text).first(end < 0 ? text.size() : end));
    // "cpu" and at least user, nice, system and idle, which every kernel reports.
    if (fields.size() < 5 || fields[0] != "cpu")
        return std::nullopt;
    // Counter i of the line lands in values[i - 1], since fields[0] is the "cpu" label. A line
    // with four counters leaves values[4] to values[7] at 0, and words after the eighth counter
    // are ignored.
    quint64 values[8] = {};
    for (size_t i = 1; i < fields.size() && i <= std::size(values); ++i) {
        const std::optional<quint64> value = parseKernelNumber(fields[i]);
        if (!value)
            return std::nullopt;
        values[i - 1] = *value;
    }
    return CpuTimes{values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7]};
}

std::optional<CpuTimes> readCpuTimes(const QByteArray &procRoot)
{
    const std::optional<QByteArray> text = readKernelFile(procRoot + "/stat");
    return text ? parseCpuTimes(*text) : std::nullopt;
}

} // namespace qb
