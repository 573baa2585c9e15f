/*
 * Runs lsblk for a JSON listing of block devices, turns it into a tree of BlockDevice values, and
 * finds the routes through that tree to a given device node. readBlockDevices() hands the tool's
 * output to parseBlockDevices(), where devicesOf() and deviceOf() call each other down the nested
 * "children" arrays. deviceChains() walks a finished tree; its chains hold pointers into the
 * vector passed in, which must outlive them unchanged. A field that is missing or of another type
 * becomes an empty text or no value, not an error.
 */
#include "platform/system/block_devices.h"

#include "platform/system/command_runner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

namespace qb {

namespace {

QString text(const QJsonObject &object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString().trimmed() : QString();
}

// Takes 512 and "512" alike, as some lsblk releases quote their numbers; null, or a text such as
// "1.8T", gives none.
std::optional<qint64> number(const QJsonObject &object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (value.isDouble())
        return value.toInteger();
    if (value.isString()) {
        bool ok = false;
        const qint64 parsed = value.toString().toLongLong(&ok);
        if (ok)
            return parsed;
    }
    return std::nullopt;
}

// true, 1 and "1" all read as true; the quoted forms go through number(), so the text "true" gives
// none.
std::optional<bool> flag(const QJsonObject &object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (value.isBool())
        return value.toBool();
    if (const std::optional<qint64> asNumber = number(object, key))
        return *asNumber != 0;
    return std::nullopt;
}

QStringList mountPointsOf(const QJsonObject &object)
{
    QStringList mounts;
    const QJsonValue many = object.value(QLatin1StringView("mountpoints"));
    if (many.isArray()) {
        // An unmounted device can be listed as [null], so entries that are not texts are skipped.
        // Paths are not trimmed here, since a space may belong to the folder's name.
        for (const QJsonValue &entry : many.toArray()) {
            if (entry.isString() && !entry.toString().isEmpty())
                mounts.append(entry.toString());
        }
        return mounts;
    }
    // lsblk before 2.37 names one mount point only.
    const QString one = text(object, QLatin1StringView("mountpoint"));
    if (!one.isEmpty())
        mounts.append(one);
    return mounts;
}

std::vector<BlockDevice> devicesOf(const QJsonValue &list);

BlockDevice deviceOf(const QJsonObject &object)
{
    using L = QLatin1StringView;
    BlockDevice device;
    device.name = text(object, L("name"));
    device.kernelName = text(object, L("kname")).toUtf8();
    device.path = text(object, L("path")).toUtf8();
    device.type = text(object, L("type"));
    device.model = text(object, L("model"));
    device.vendor = text(object, L("vendor"));
    device.transport = text(object, L("tran"));
    device.rotational = flag(object, L("rota"));
    device.removable = flag(object, L("rm"));
    device.hotplug = flag(object, L("hotplug"));
    // In bytes, because readBlockDevices() passes -b.
    device.size = number(object, L("size"));
    device.logicalSectorSize = number(object, L("log-sec"));
    device.fileSystemUsed = number(object, L("fsused"));
    device.label = text(object, L("label"));
    device.partitionLabel = text(object, L("partlabel"));
    device.partitionTypeName = text(object, L("parttypename"));
    device.partitionTableType = text(object, L("pttype"));
    device.fileSystemType = text(object, L("fstype"));
    device.uuid = text(object, L("uuid"));
    device.mountPoints = mountPointsOf(object);
    // A leaf has no "children" key; the undefined value reads as an empty array, which ends the
    // recursion.
    device.children = devicesOf(object.value(L("children")));
    return device;
}

std::vector<BlockDevice> devicesOf(const QJsonValue &list)
{
    std::vector<BlockDevice> devices;
    for (const QJsonValue &entry : list.toArray()) {
        if (entry.isObject())
            devices.push_back(deviceOf(entry.toObject()));
    }
    return devices;
}

} // namespace

// Malformed JSON gives an empty list, the same as a listing without devices.
std::vector<BlockDevice> parseBlockDevices(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    return devicesOf(document.object().value(QLatin1StringView("blockdevices")));
}

// `above` is the path from the root to the current device, copied into `chains` on a match. With
// sda, sda2 and dm-0 nested, "/dev/dm-0" gives the chain sda, sda2, dm-0. A device listed under
// two parents gives two chains.
static void collectChains(const std::vector<BlockDevice> &level, BlockDeviceChain &above, const QByteArray &devicePath,
    const QByteArray &resolvedPath, std::vector<BlockDeviceChain> &chains)
{
    for (const BlockDevice &device : level) {
        above.push_back(&device);
        // Stays empty without a kernel name, so that a bare "/dev/" can't match.
        const QByteArray node = device.kernelName.isEmpty() ? QByteArray() : "/dev/" + device.kernelName;
        const bool matches = (!device.path.isEmpty() && device.path == devicePath)
            || (!node.isEmpty() && (node == devicePath || node == resolvedPath));
        // The search doesn't go below a match, but siblings are still visited.
        if (matches)
            chains.push_back(above);
        else
            collectChains(device.children, above, devicePath, resolvedPath, chains);
        above.pop_back();
    }
}

std::vector<BlockDeviceChain> deviceChains(const std::vector<BlockDevice> &devices, const QByteArray &devicePath)
{
    std::vector<BlockDeviceChain> chains;
    if (devicePath.isEmpty())
        return chains;
    // "/dev/mapper/vg-root" and "/dev/disk/by-uuid/…" are links to the kernel's node.
    QByteArray resolvedPath;
    // realpath() allocates the result, hence the free(). When it fails, resolvedPath stays empty
    // and only devicePath as given can match.
    if (char *resolved = ::realpath(devicePath.constData(), nullptr)) {
        resolvedPath = resolved;
        std::free(resolved);
    }
    BlockDeviceChain above;
    collectChains(devices, above, devicePath, resolvedPath, chains);
    return chains;
}

std::optional<std::vector<BlockDevice>> readBlockDevices(std::chrono::milliseconds limit)
{
    const QString lsblk = findSystemTool(QStringLiteral("lsblk"));
    if (lsblk.isEmpty())
        return std::nullopt;
    // deviceOf() looks these columns up by their lower-case names; one dropped here leaves its
    // field empty without any error.
    const std::optional<QByteArray> output =
        runCommand({lsblk, QStringLiteral("-J"), QStringLiteral("-b"), QStringLiteral("-o"),
                       QStringLiteral("NAME,KNAME,PATH,TYPE,MODEL,VENDOR,TRAN,ROTA,RM,"
                                      "HOTPLUG,SIZE,LOG-SEC,FSUSED,LABEL,PARTLABEL,"
                                      "PARTTYPENAME,PTTYPE,FSTYPE,UUID,MOUNTPOINTS")},
            limit);
    if (!output)
        return std::nullopt;
    return parseBlockDevices(*output);
}

} // namespace qb
