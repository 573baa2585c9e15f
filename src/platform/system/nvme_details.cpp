/*
 * Gathers a disk's details from two places in sysfs: firmware and link from its controller's
 * folder, discard support from the disk's own block folder. The controller is found first, by
 * searching each controller folder for the disk's namespace, and without one nothing else is read.
 * After that each detail stands alone, so an unreadable file leaves just its own field unset.
 */
#include "platform/system/nvme_details.h"

#include "platform/system/kernel_file.h"
#include "platform/system/kernel_text.h"

#include <dirent.h>

#include <memory>

namespace qb {

namespace {

std::optional<QString> attribute(const QByteArray &path)
{
    const std::optional<QByteArray> value = readKernelFile(path);
    // A blank attribute counts as absent, so callers never get an empty string.
    if (!value || value->trimmed().isEmpty())
        return std::nullopt;
    return QString::fromUtf8(value->trimmed());
}

// Whether the controller folder holds the namespace: as "nvme0n1" itself, or, with
// native multipath, as its path "nvme0c0n1" of the disk "nvme0n1".
bool holdsNamespace(const QByteArray &controller, const QByteArray &diskName)
{
    // The last "n" starts the namespace number, as the name itself begins with one: "nvme0n1"
    // splits at 5 into "nvme0" and "n1".
    const qsizetype split = diskName.lastIndexOf('n');
    const QByteArray subsystem = diskName.left(split) + 'c'; // "nvme0c"
    const QByteArray nsid = diskName.mid(split); // "n1"
    const std::unique_ptr<DIR, int (*)(DIR *)> folder(::opendir(controller.constData()), ::closedir);
    if (!folder)
        return false;
    while (const dirent *entry = ::readdir(folder.get())) {
        const QByteArrayView name(entry->d_name);
        if (name == diskName)
            return true;
        if (split > 0 && name.startsWith(subsystem) && name.endsWith(nsid)) {
            // What is left between the two parts must be a number: "nvme0c0n1" leaves "0". Since
            // the suffix includes its "n", "nvme0c0n11" does not pass for namespace 1.
            const QByteArrayView path = name.sliced(subsystem.size(), name.size() - subsystem.size() - nsid.size());
            if (parseKernelNumber(path))
                return true;
        }
    }
    return false;
}

std::optional<QByteArray> controllerOf(const QByteArray &sysRoot, const QByteArray &diskName)
{
    const QByteArray classFolder = sysRoot + "/class/nvme";
    const std::unique_ptr<DIR, int (*)(DIR *)> folder(::opendir(classFolder.constData()), ::closedir);
    if (!folder || !diskName.startsWith("nvme"))
        return std::nullopt;
    while (const dirent *entry = ::readdir(folder.get())) {
        const QByteArray controller = classFolder + '/' + entry->d_name;
        if (entry->d_name[0] != '.' && holdsNamespace(controller, diskName))
            return controller;
    }
    return std::nullopt;
}

} // namespace

std::optional<NvmeDetails> readNvmeDetails(const QByteArray &sysRoot, const QByteArray &diskName)
{
    const std::optional<QByteArray> controller = controllerOf(sysRoot, diskName);
    if (!controller)
        return std::nullopt;
    NvmeDetails details;
    details.firmware = attribute(*controller + "/firmware_rev");
    const std::optional<QString> speed = attribute(*controller + "/device/current_link_speed");
    const std::optional<QString> width = attribute(*controller + "/device/current_link_width");
    // Speed and width only make sense together, so with either one missing the link stays unset.
    if (speed && width)
        details.link = *speed + QStringLiteral(", x") + *width;
    if (const std::optional<QByteArray> discard =
            readKernelFile(sysRoot + "/block/" + diskName + "/queue/discard_max_bytes")) {
        // A limit of 0 gives false, while an unreadable one leaves the field unset, keeping "no"
        // apart from "unknown".
        if (const std::optional<quint64> bytes = parseKernelNumber(discard->trimmed()))
            details.trim = *bytes > 0;
    }
    return details;
}

} // namespace qb
