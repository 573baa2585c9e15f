#include "disk/disk_info_sections.h"

#include "platform/system/drive_health.h"
#include "platform/system/nvme_details.h"
#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"

#include <algorithm>
#include <map>

namespace qb::disk_info {

namespace {

bool isWholeDisk(const BlockDevice &device)
{
    return device.type == u"disk" || device.type == u"loop";
}

// The model as a person names it: lsblk gives the maker apart for USB and SCSI disks
// ("SanDisk" and "Cruzer Blade"). Placeholders that name no maker are left out: "ATA"
// stands for every SATA disk, hexadecimal numbers are bus vendor codes.
QString modelOf(const BlockDevice &disk)
{
    if (disk.model.isEmpty())
        return Quillbrook::tr("Disco %1").arg(disk.name);
    const QString &vendor = disk.vendor;
    const bool namesMaker = !vendor.isEmpty() && vendor != u"ATA" && !vendor.startsWith(u"0x");
    if (namesMaker && !disk.model.contains(vendor, Qt::CaseInsensitive))
        return vendor + u' ' + disk.model;
    return disk.model;
}

// The role a volume plays, from where it is mounted.
std::optional<QString> roleOf(const BlockDevice &volume)
{
    if (volume.fileSystemType == u"swap")
        return QStringLiteral("VM");
    const QStringList &mounts = volume.mountPoints;
    if (mounts.contains(u"/"))
        return QStringLiteral("System");
    if (mounts.contains(u"/home"))
        return QStringLiteral("Data");
    if (std::any_of(mounts.begin(), mounts.end(),
            [](const QString &mount) { return mount == u"/boot" || mount.startsWith(u"/boot/"); }))
        return QStringLiteral("Preboot");
    return std::nullopt;
}

// Devices that only carry other devices: an encrypted device's outer layer, a physical
// volume of a volume group, a member of a software RAID.
bool isContainerMember(const BlockDevice &device)
{
    return device.fileSystemType == u"crypto_LUKS" || device.fileSystemType == u"LVM2_member"
        || device.fileSystemType == u"linux_raid_member";
}

void collectVolumes(const BlockDevice &device, bool encrypted, std::vector<DiskInfoReport::APFSVolume> &volumes)
{
    encrypted = encrypted || device.type == u"crypt";
    if (!device.fileSystemType.isEmpty() && !isContainerMember(device)) {
        DiskInfoReport::APFSVolume volume;
        volume.id = device.name.isEmpty() ? QStringLiteral("?") : device.name;
        volume.name = device.label.isEmpty() ? volume.id : device.label;
        volume.role = DiskInfoLoader::apfsRoleLabel(roleOf(device));
        volume.used = device.fileSystemUsed.value_or(0);
        const auto mounted = std::find_if(device.mountPoints.begin(), device.mountPoints.end(),
            [](const QString &mount) { return mount.startsWith(u'/'); });
        if (mounted != device.mountPoints.end())
            volume.mountPoint = *mounted;
        volume.encrypted = encrypted;
        volumes.push_back(std::move(volume));
    }
    for (const BlockDevice &child : device.children)
        collectVolumes(child, encrypted, volumes);
}

DiskInfoReport::Partition partitionOf(const BlockDevice &device)
{
    DiskInfoReport::Partition partition;
    partition.id = device.name.isEmpty() ? QStringLiteral("?") : device.name;
    if (!device.label.isEmpty())
        partition.name = device.label;
    else if (!device.partitionLabel.isEmpty())
        partition.name = device.partitionLabel;
    else
        partition.name = DiskInfoLoader::partitionName(device.partitionTypeName);
    partition.type = DiskInfoLoader::partitionTypeLabel(device.partitionTypeName);
    partition.size = device.size.value_or(0);
    // A container is the encryption or logical volumes built on the partition. Its
    // reference is the one device lying on the partition when that is an encrypted
    // one (several logical volumes straight on it have no single top).
    const bool holdsContainer = std::any_of(device.children.begin(), device.children.end(),
        [](const BlockDevice &child) { return child.type == u"crypt" || child.type == u"lvm"; });
    if (!holdsContainer)
        return partition;
    if (device.children.size() == 1 && device.children.front().type == u"crypt")
        partition.containerID = device.children.front().name;
    for (const BlockDevice &child : device.children)
        collectVolumes(child, false, partition.volumes);
    std::stable_sort(partition.volumes.begin(), partition.volumes.end(),
        [](const DiskInfoReport::APFSVolume &a, const DiskInfoReport::APFSVolume &b) { return a.used > b.used; });
    return partition;
}

void addNvmeRows(std::vector<Row> &rows, const NvmeDetails &details)
{
    if (details.firmware)
        rows.push_back({Quillbrook::tr("Firmware"), *details.firmware});
    if (details.trim)
        rows.push_back(
            {QStringLiteral("TRIM"), *details.trim ? Quillbrook::tr("Ativado") : Quillbrook::tr("Desativado")});
    if (details.link)
        rows.push_back({Quillbrook::tr("Link PCIe"), *details.link});
}

DiskInfoReport::PhysicalDisk physicalDisk(const BlockDevice &disk, const DiskInfoSources &sources)
{
    DiskInfoReport::PhysicalDisk result;
    result.id = disk.name;
    result.model = modelOf(disk);
    result.size = disk.size.value_or(0);
    result.scheme = DiskInfoLoader::schemeLabel(
        disk.partitionTableType.isEmpty() ? std::nullopt : std::optional<QString>(disk.partitionTableType));

    const bool isImage = disk.type == u"loop";
    const bool isExternal = disk.removable.value_or(false) || disk.hotplug.value_or(false);
    std::optional<QString> transport;
    if (isImage)
        transport = QStringLiteral("loop");
    else if (!disk.transport.isEmpty())
        transport = disk.transport;
    // A disk image has no drive to ask about its health.
    const std::optional<QString> health = isImage ? std::nullopt : driveSmartStatus(disk.path, sources.commandLimit);

    std::vector<Row> &rows = result.fields;
    rows.push_back({Quillbrook::tr("Marca"), DiskInfoLoader::brandName(result.model)});
    rows.push_back({Quillbrook::tr("Modelo"), result.model});
    rows.push_back({Quillbrook::tr("Tipo"),
        disk.rotational == false ? Quillbrook::tr("SSD (estado sólido)") : Quillbrook::tr("HD (disco rígido)")});
    rows.push_back({Quillbrook::tr("Conexão"), DiskInfoLoader::busLabel(transport)});
    rows.push_back({Quillbrook::tr("Localização"), isExternal ? Quillbrook::tr("Externo") : Quillbrook::tr("Interno")});
    rows.push_back({Quillbrook::tr("Saúde (SMART)"), DiskInfoLoader::smartLabel(health)});
    rows.push_back({Quillbrook::tr("Tamanho físico"), formatFileSize(result.size)});
    if (disk.logicalSectorSize)
        rows.push_back({Quillbrook::tr("Tamanho do bloco"), Quillbrook::tr("%1 bytes").arg(*disk.logicalSectorSize)});
    if (const std::optional<NvmeDetails> details = readNvmeDetails(sources.sysRoot, disk.kernelName))
        addNvmeRows(rows, *details);
    if (isExternal)
        rows.push_back({Quillbrook::tr("Removível"), Quillbrook::tr("Sim")});
    rows.push_back({Quillbrook::tr("Identificador"), disk.name});

    for (const BlockDevice &child : disk.children) {
        if (child.type == u"part")
            result.partitions.push_back(partitionOf(child));
    }
    return result;
}

} // namespace

std::vector<DiskInfoReport::PhysicalDisk> physicalDisks(
    const std::vector<BlockDeviceChain> &chains, const DiskInfoSources &sources)
{
    // By name, so each disk comes once however many ways lead down from it.
    std::map<QString, const BlockDevice *> disks;
    for (const BlockDeviceChain &chain : chains) {
        for (const BlockDevice *device : chain) {
            if (isWholeDisk(*device))
                disks.emplace(device->name, device);
        }
    }
    std::vector<DiskInfoReport::PhysicalDisk> result;
    for (const auto &[name, disk] : disks)
        result.push_back(physicalDisk(*disk, sources));
    return result;
}

} // namespace qb::disk_info
