/*
 * Turns the kernel's pressure text into a level by holding two ten-second averages against one
 * threshold. The file reader passes its text to the text parser, and the outermost function turns
 * an unreadable file into 1, so only the optional variant tells a calm host from a silent one.
 */
#include "platform/system/memory_pressure.h"

#include "platform/system/kernel_file.h"
#include "platform/system/kernel_text.h"

#include <QStringBuilder>

namespace qb {

namespace {

// The avg10 percentage of the line that starts with `kind` ("some" or "full"), or -1.
double average10(const QByteArray &text, QByteArrayView kind)
{
    // Stays below the threshold, so a missing or malformed line counts as no pressure.
    double found = -1;
    forEachKernelLine(text, [&](QByteArrayView line) {
        const std::vector<QByteArrayView> fields = kernelFields(line);
        if (fields.size() < 2 || fields[0] != kind || !fields[1].startsWith("avg10="))
            return;
        bool ok = false;
        const double value = fields[1].sliced(6).toByteArray().toDouble(&ok);
        if (ok)
            found = value;
    });
    return found;
}

} // namespace

int memoryPressureLevelFromText(const QByteArray &text)
{
    constexpr double stalledPercent = 10;
    // Tested first: with full at 12 and some at 30 both conditions hold, and the graver level must
    // win.
    if (average10(text, "full") >= stalledPercent)
        return 4;
    if (average10(text, "some") >= stalledPercent)
        return 2;
    return 1;
}

std::optional<int> readMemoryPressureLevel(const QByteArray &procRoot)
{
    const std::optional<QByteArray> text = readKernelFile(procRoot + "/pressure/memory");
    if (!text)
        return std::nullopt;
    return memoryPressureLevelFromText(*text);
}

int memoryPressureLevel(const QByteArray &procRoot)
{
    return readMemoryPressureLevel(procRoot).value_or(1);
}

} // namespace qb
