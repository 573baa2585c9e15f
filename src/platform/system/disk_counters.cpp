/*
 * Reads the kernel's table of disk statistics line by line and keeps the entries that sysfs shows
 * to have a device behind them. A line that is too short or does not parse is skipped and the
 * others still count, so an empty list means that no line qualified, not that the read failed.
 */
#include "platform/system/disk_counters.h"

#include "platform/system/kernel_file.h"
#include "platform/system/kernel_text.h"

#include <QStringBuilder>

#include <unistd.h>

namespace qb {

namespace {

constexpr quint64 sectorBytes = 512;

bool isPhysicalDisk(const QByteArray &sysRoot, QByteArray name)
{
    // /sys/block spells the kernel's "/" in a name ("cciss/c0d0") as "!".
    name.replace('/', '!');
    // The test is only whether the entry exists; nothing in it is opened or read.
    const QByteArray device = sysRoot + "/block/" + name + "/device";
    return ::access(device.constData(), F_OK) == 0;
}

} // namespace

std::optional<std::vector<DiskCounters>> readDiskCounters(const QByteArray &procRoot, const QByteArray &sysRoot)
{
    const std::optional<QByteArray> text = readKernelFile(procRoot + "/diskstats");
    if (!text)
        return std::nullopt;
    std::vector<DiskCounters> disks;
    forEachKernelLine(*text, [&](QByteArrayView line) {
        // major minor name reads merged sectors-read ms writes merged sectors-written …
        const std::vector<QByteArrayView> fields = kernelFields(line);
        // The last field used is fields[9], the sectors written, so ten are needed; further
        // columns do no harm.
        if (fields.size() < 10)
            return;
        const std::optional<quint64> sectorsRead = parseKernelNumber(fields[5]);
        const std::optional<quint64> sectorsWritten = parseKernelNumber(fields[9]);
        const QByteArray name = fields[2].toByteArray();
        if (!sectorsRead || !sectorsWritten || !isPhysicalDisk(sysRoot, name))
            return;
        // Sectors become bytes here: 8 sectors read are reported as 4096 bytes.
        disks.push_back({name, *sectorsRead * sectorBytes, *sectorsWritten * sectorBytes});
    });
    return disks;
}

} // namespace qb
