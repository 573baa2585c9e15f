#include "platform/system/swap_areas.h"

#include "platform/system/kernel_file.h"
#include "platform/system/kernel_text.h"

#include <QStringBuilder>

#include <limits>

namespace qb {

std::optional<std::vector<SwapArea>> readSwapAreas(const QByteArray &procRoot)
{
    const std::optional<QByteArray> text = readKernelFile(procRoot + "/swaps");
    if (!text)
        return std::nullopt;
    constexpr qint64 kibibyte = 1024;
    std::vector<SwapArea> areas;
    // "Filename  Type  Size  Used  Priority", then one line per area, sizes in KiB.
    forEachKernelLine(*text, [&](QByteArrayView line) {
        const std::vector<QByteArrayView> fields = kernelFields(line);
        if (fields.size() < 4)
            return;
        const std::optional<quint64> size = parseKernelNumber(fields[2]);
        const std::optional<quint64> used = parseKernelNumber(fields[3]);
        // A count no kernel writes (more bytes than 64 bits hold) makes the line unreadable.
        constexpr quint64 largest = quint64(std::numeric_limits<qint64>::max() / kibibyte);
        if (!size || !used || *size > largest || *used > largest)
            return;
        areas.push_back(
            {unescapeKernelOctal(fields[0]), fields[1] == "file", qint64(*size) * kibibyte, qint64(*used) * kibibyte});
    });
    return areas;
}

} // namespace qb
