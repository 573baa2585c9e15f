/*
 * Fills in the swap part of the disk report and builds the rows about disk activity, from readings
 * below the proc and sys roots it is given. For swap, each area is followed down to the devices it
 * lies on, which decides whether it is encrypted and how it is named, while its sizes go into the
 * totals. The two functions keep no state and treat a failed reading differently: addSwap leaves
 * the report as it was, activityRows shows zeros.
 */
#include "disk/disk_info_sections.h"

#include "platform/fs/file_status.h"
#include "platform/system/disk_counters.h"
#include "platform/system/host_info.h"
#include "platform/system/memory_pressure.h"
#include "platform/system/swap_areas.h"
#include "platform/texts/name_collation.h"
#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"
#include "platform/texts/uptime_text.h"

#include <algorithm>
#include <cmath>

namespace qb::disk_info {

namespace {

// The mount whose path is the longest that holds `path` (whole components).
const MountPoint *mountOfPath(const std::vector<MountPoint> &mounts, const FilePath &path)
{
    const MountPoint *found = nullptr;
    for (const MountPoint &mount : mounts) {
        // For "/home/swapfile" both "/" and "/home" hold the path, and the longer "/home" wins.
        // Among mounts of the same path the last in the list is taken.
        if (path.isSameOrInside(mount.path) && (!found || mount.path.bytes().size() >= found->path.bytes().size()))
            found = &mount;
    }
    return found;
}

// The ways down to the device an area lies on: its own for a partition or volume, that
// of the file system holding it for a swap file.
std::vector<BlockDeviceChain> chainsOfArea(const SwapArea &area, const DiskInfoVolumeFacts &facts)
{
    if (!area.isFile)
        return deviceChains(facts.devices, area.path);
    const MountPoint *mount = mountOfPath(facts.mounts, FilePath(area.path));
    return mount ? deviceChains(facts.devices, mount->source) : std::vector<BlockDeviceChain>{};
}

QString pressureText(int level)
{
    // The higher limit is tested first: 4 and above is critical, 2 and 3 are a warning, anything
    // lower is normal.
    if (level >= 4)
        return Quillbrook::tr("Crítica");
    if (level >= 2)
        return Quillbrook::tr("Aviso");
    return Quillbrook::tr("Normal");
}

DiskInfoReport::SwapFile swapFileOf(const SwapArea &area)
{
    DiskInfoReport::SwapFile file;
    file.name = FilePath::displayText(area.path);
    // A file whose status cannot be read is still listed, by its name alone.
    if (const std::optional<FileStatus> status = statPath(FilePath(area.path), FollowLinks::yes)) {
        file.size = status->size;
        file.date = status->modifiedDate();
    }
    return file;
}

} // namespace

void addSwap(DiskInfoReport &report, const DiskInfoVolumeFacts &facts, const DiskInfoSources &sources)
{
    const std::optional<std::vector<SwapArea>> areas = readSwapAreas(sources.procRoot);
    // A failed reading is not the same as no swap: an empty list goes on and yields rows with zero
    // sizes and a dash for the place.
    if (!areas)
        return;
    qint64 total = 0;
    qint64 used = 0;
    // With no swap at all there is nothing encrypted to speak of.
    bool encrypted = !areas->empty();
    QStringList places;
    for (const SwapArea &area : *areas) {
        total += area.size;
        used += area.used;
        const std::vector<BlockDeviceChain> chains = chainsOfArea(area, facts);
        // One area that is not encrypted settles the answer for all of them.
        encrypted = encrypted && isEncrypted(chains);
        // A volume's name ("/dev/mapper/vg-swap") says more than the kernel's ("/dev/dm-2").
        const bool named = !area.isFile && !chains.empty() && !chains.front().back()->path.isEmpty();
        places.append(FilePath::displayText(named ? chains.front().back()->path : area.path));
        if (area.isFile)
            report.swapFiles.push_back(swapFileOf(area));
    }
    std::sort(report.swapFiles.begin(), report.swapFiles.end(),
        [](const DiskInfoReport::SwapFile &a, const DiskInfoReport::SwapFile &b) {
            return compareNames(a.name, b.name) < 0;
        });

    QString inUse = formatFileSize(used);
    // Without swap the total is 0 and the division has no meaning, so the size stands alone. With
    // 512 MB used of 2048 MB the share is 25%.
    if (total > 0)
        inUse = Quillbrook::tr("%1 (%2%)").arg(inUse).arg(std::llround(double(used) * 100 / double(total)));
    report.swapFields = {
        {Quillbrook::tr("Tamanho atual"), formatFileSize(total)},
        {Quillbrook::tr("Em uso"), inUse},
        {Quillbrook::tr("Livre"), formatFileSize(total - used)},
        {Quillbrook::tr("Criptografado"), encrypted ? Quillbrook::tr("Sim") : Quillbrook::tr("Não")},
        {Quillbrook::tr("Onde fica"), places.isEmpty() ? QStringLiteral("—") : places.join(QStringLiteral(", "))},
    };
    // Added after the assignment above, which replaces the whole list; without a reading the row
    // is left out.
    if (const std::optional<int> level = readMemoryPressureLevel(sources.procRoot))
        report.swapFields.push_back({Quillbrook::tr("Pressão de memória"), pressureText(*level)});
}

std::vector<Row> activityRows(const DiskInfoSources &sources)
{
    qint64 read = 0;
    qint64 written = 0;
    // No reading counts as no disks. value_or returns the vector by value, so it lives as long as
    // the loop.
    for (const DiskCounters &disk :
        readDiskCounters(sources.procRoot, sources.sysRoot).value_or(std::vector<DiskCounters>{})) {
        read += qint64(disk.bytesRead);
        written += qint64(disk.bytesWritten);
    }
    return {
        {Quillbrook::tr("Lido desde que ligou"), formatFileSize(read)},
        {Quillbrook::tr("Gravado desde que ligou"), formatFileSize(written)},
        {Quillbrook::tr("Ligado há"), uptimeText(readUptimeSeconds(sources.procRoot).value_or(0))},
    };
}

} // namespace qb::disk_info
