/*
 * Guards the start-up steps with one process-wide flag and runs them in a fixed order. The eject
 * path read from the arguments is checked against the mounted volumes and the kept mounts before
 * its timer is set. The move offer, the stored setting and the disk access check can then each end
 * the run before the permissions timer is set.
 */
#include "views/window/start_up.h"

#include "model/permissions_manager.h"
#include "platform/desktop/mounted_volumes.h"
#include "platform/desktop/user_folders.h"
#include "platform/fs/mount_points.h"
#include "platform/settings/user_defaults.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

namespace qb {

namespace {

bool didRunStartUp = false;

} // namespace

bool StartUp::hasRun()
{
    return didRunStartUp;
}

std::optional<FilePath> StartUp::ejectRequest(const QStringList &arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--eject-volume"));
    // A flag that comes last has no path after it: in a list of two with the flag at 1, 2 >= 2
    // gives none. The bounds are tested before the element is read.
    if (at < 0 || at + 1 >= arguments.size() || !arguments.at(at + 1).startsWith(u'/'))
        return std::nullopt;
    return FilePath(QFile::encodeName(arguments.at(at + 1))).standardized();
}

QList<FilePath> StartUp::keptMounts()
{
    QList<FilePath> kept;
    for (const FilePath &path :
        {homeFolder(), FilePath(QFile::encodeName(QCoreApplication::applicationFilePath())).standardized()}) {
        if (const std::optional<MountPoint> mount = mountHolding(path))
            kept.append(mount->path.standardized());
    }
    return kept;
}

bool StartUp::run(
    const QStringList &arguments, std::function<void()> openPermissions, const std::function<bool()> &offerMove)
{
    // Set before any step, so that a window appearing meanwhile repeats none of them.
    if (didRunStartUp)
        return false;
    didRunStartUp = true;

    if (const std::optional<FilePath> volume = ejectRequest(arguments);
        volume && mayEjectVolume(*volume, mountedVolumes(), keptMounts())) {
        // The lambda holds its own copy of the path, because volume is gone by the time the timer
        // fires.
        QTimer::singleShot(ejectDelay, qApp, [root = *volume] { ejectVolume(root); });
    }
    if (offerMove && offerMove())
        return true;
    if (UserDefaults::shared().boolean(QStringLiteral("permissionsNeverShow")).value_or(false))
        return true;
    if (PermissionsManager::hasFullDiskAccess())
        return true;
    QTimer::singleShot(permissionsDelay, qApp, std::move(openPermissions));
    return true;
}

} // namespace qb
