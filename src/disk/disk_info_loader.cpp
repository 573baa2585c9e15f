/*
 * Builds the details report of the volume that holds a path. The mount, its capacity and the block
 * devices are gathered first and then turned into the report, so the second step also works on
 * recorded facts. The mount's source selects the device chains, which feed the volume rows, the
 * encryption check and the list of disks. Missing facts leave defaults or drop rows instead of
 * ending the build.
 */
#include "disk/disk_info_loader.h"

#include "disk/disk_info_sections.h"
#include "platform/desktop/mounted_volumes.h"
#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"

#include <algorithm>

namespace qb {

namespace disk_info {

bool isEncrypted(const std::vector<BlockDeviceChain> &chains)
{
    // One encrypted device on one chain is enough, even if other chains have none; without chains
    // the result is false.
    return std::any_of(chains.begin(), chains.end(), [](const BlockDeviceChain &chain) {
        return std::any_of(
            chain.begin(), chain.end(), [](const BlockDevice *device) { return device->type == u"crypt"; });
    });
}

std::vector<Row> volumeRows(
    const DiskInfoVolumeFacts &facts, const std::vector<BlockDeviceChain> &chains, const QString &volumeName)
{
    // The chains lead to the same device, so the last link of the first one will do. No chain may
    // be empty, since back() is called unchecked.
    const BlockDevice *device = chains.empty() ? nullptr : chains.front().back();
    // Linux frees nothing on demand: the space for important use is the available one.
    const qint64 total = facts.capacity ? facts.capacity->total : 0;
    const qint64 available = facts.capacity ? facts.capacity->available : 0;
    // The device's own type comes first; the mount's type fills in when there is no device, as for
    // tmpfs, or when the device names none.
    QString fileSystem = device ? device->fileSystemType : QString();
    if (fileSystem.isEmpty())
        fileSystem = QString::fromUtf8(facts.mount.type);

    // Used space is total minus available: 100 and 30 give 70. The clamp keeps figures that
    // disagree from showing a negative size. Unknown capacity shows as zero in these rows.
    std::vector<Row> rows{
        {Quillbrook::tr("Nome"), volumeName},
        {Quillbrook::tr("Montado em"), facts.mount.path.toString()},
        {Quillbrook::tr("Sistema de arquivos"), fileSystem.isEmpty() ? QStringLiteral("—") : fileSystem},
        {Quillbrook::tr("Capacidade"), formatFileSize(total)},
        {Quillbrook::tr("Usado"), formatFileSize(std::max<qint64>(total - available, 0))},
        {Quillbrook::tr("Livre"), formatFileSize(available)},
    };
    // Without a device nothing is known about encryption, so the row is left out rather than shown
    // as off.
    if (device) {
        rows.push_back({Quillbrook::tr("Criptografia"),
            isEncrypted(chains) ? Quillbrook::tr("Ativada") : Quillbrook::tr("Desativada")});
    }
    if (facts.mount.isReadOnly())
        rows.push_back({Quillbrook::tr("Proteção"), Quillbrook::tr("Somente leitura")});
    if (device && !device->name.isEmpty())
        rows.push_back({Quillbrook::tr("Identificador"), device->name});
    if (device && !device->uuid.isEmpty())
        rows.push_back({QStringLiteral("UUID"), device->uuid});
    return rows;
}

} // namespace disk_info

DiskInfoReport DiskInfoLoader::load(const FilePath &address, const DiskInfoSources &sources)
{
    DiskInfoVolumeFacts facts;
    const FilePath path = address.standardized();
    facts.mount = mountHolding(path).value_or(MountPoint{path, {}, 0, {}, {}});
    facts.mounts = mountPoints();
    // A share whose server does not answer must not hold the sheet either.
    facts.capacity = isNetworkFileSystem(facts.mount.type) ? volumeCapacity(facts.mount.path, sources.commandLimit)
                                                           : volumeCapacity(facts.mount.path);
    // A listing that fails or runs out of time becomes an empty list, so the load goes on.
    facts.devices = readBlockDevices(sources.commandLimit).value_or(std::vector<BlockDevice>{});
    return build(facts, sources);
}

DiskInfoReport DiskInfoLoader::build(const DiskInfoVolumeFacts &facts, const DiskInfoSources &sources)
{
    const std::vector<BlockDeviceChain> chains = deviceChains(facts.devices, facts.mount.source);
    const BlockDevice *device = chains.empty() ? nullptr : chains.front().back();

    DiskInfoReport report;
    // The device's label wins, then the root's own name, then the last folder of the mount path:
    // an unlabelled volume at /home is called "home".
    if (device && !device->label.isEmpty())
        report.volumeName = device->label;
    else if (facts.mount.path.isRoot())
        report.volumeName = rootVolumeLabel();
    else
        report.volumeName = facts.mount.path.lastComponent();
    // The name must be settled before this call, because it is also the value of the first row.
    report.volumeFields = disk_info::volumeRows(facts, chains, report.volumeName);
    report.disks = disk_info::physicalDisks(chains, sources);
    disk_info::addSwap(report, facts, sources);
    report.activityFields = disk_info::activityRows(sources);
    return report;
}

} // namespace qb
