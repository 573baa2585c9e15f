/*
 * Turns the kernel's table of network devices into one entry per usable line, dropping a line it
 * cannot read while keeping the rest.
 */
#include "platform/system/network_counters.h"

#include "platform/system/kernel_file.h"
#include "platform/system/kernel_text.h"

#include <QStringBuilder>

namespace qb {

std::optional<std::vector<InterfaceCounters>> readNetworkCounters(const QByteArray &procRoot)
{
    const std::optional<QByteArray> text = readKernelFile(procRoot + "/net/dev");
    if (!text)
        return std::nullopt;
    std::vector<InterfaceCounters> interfaces;
    forEachKernelLine(*text, [&](QByteArrayView line) {
        // "  eth0: rx-bytes packets errs drop fifo frame compressed multicast tx-bytes …";
        // the two heading lines have no colon before their fields.
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return;
        const QByteArray name = line.first(colon).trimmed().toByteArray();
        // Cutting at the colon instead of at blanks keeps the count apart from the name even when
        // they touch, as in "eth0:123".
        const std::vector<QByteArrayView> fields = kernelFields(line.sliced(colon + 1));
        if (name.isEmpty() || name == "lo" || fields.size() < 9)
            return;
        const std::optional<quint64> received = parseKernelNumber(fields[0]);
        // Eight receive columns, 0 to 7, come first, so sent bytes are at index 8 and a line needs
        // nine fields.
        const std::optional<quint64> sent = parseKernelNumber(fields[8]);
        if (received && sent)
            interfaces.push_back({name, *received, *sent});
    });
    return interfaces;
}

} // namespace qb
