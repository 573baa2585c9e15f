/*
 * Answers three independent questions about the host: uptime from procfs, processor count and
 * memory size from sysconf.
 */
#include "platform/system/host_info.h"

#include "platform/system/kernel_file.h"
#include "platform/system/kernel_text.h"

#include <QStringBuilder>

#include <unistd.h>

#include <algorithm>

namespace qb {

std::optional<double> readUptimeSeconds(const QByteArray &procRoot)
{
    // "seconds-up seconds-idle"
    const std::optional<QByteArray> text = readKernelFile(procRoot + "/uptime");
    const std::vector<QByteArrayView> fields = text ? kernelFields(*text) : std::vector<QByteArrayView>();
    if (fields.empty())
        return std::nullopt;
    bool ok = false;
    // QByteArray's conversion always uses the C locale, so the kernel's decimal point is
    // understood whatever the user's language.
    const double seconds = fields[0].toByteArray().toDouble(&ok);
    if (!ok || seconds < 0)
        return std::nullopt;
    return seconds;
}

int onlineProcessorCount()
{
    // sysconf returns -1 on failure, which the lower bound turns into 1.
    return int(std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));
}

qint64 physicalMemoryBytes()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // Widened before multiplying, so the product does not overflow where long has 32 bits.
    return pages > 0 && pageSize > 0 ? qint64(pages) * pageSize : 0;
}

} // namespace qb
