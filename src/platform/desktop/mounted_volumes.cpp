// GIO before any Qt header: GLib uses "signals" as an identifier.
#include <gio/gio.h>

#include "platform/desktop/mounted_volumes.h"

#include "platform/desktop/glib_owners.h"
#include "platform/fs/mount_points.h"
#include "platform/texts/texts.h"

#include <algorithm>

namespace qb {

namespace {

bool mountIsNetwork(GFile *root, const FilePath &path, const std::vector<MountPoint> &mounts)
{
    if (!g_file_has_uri_scheme(root, "file"))
        return true; // a GVfs share reached through its FUSE path
    // The last mount at that place is the one seen there (it hides those before it).
    const auto mount = std::find_if(
        mounts.rbegin(), mounts.rend(), [&](const MountPoint &candidate) { return candidate.path == path; });
    return mount != mounts.rend() && isNetworkFileSystem(mount->type);
}

bool mountIsRemovable(GMount *mount)
{
    if (glib::ObjectPtr<GDrive> drive{g_mount_get_drive(mount)})
        return g_drive_is_removable(drive.get()) || g_drive_is_media_removable(drive.get())
            || g_drive_can_eject(drive.get());
    return g_mount_can_eject(mount);
}

GVolumeMonitor *volumeMonitor()
{
    // Kept for the whole process: dropping the last reference would make every call
    // build the monitor again and lose its change tracking.
    static GVolumeMonitor *monitor = g_volume_monitor_get();
    return monitor;
}

} // namespace

QString rootVolumeLabel()
{
    return Quillbrook::tr("Computador");
}

std::vector<MountedVolume> mountedVolumes()
{
    std::vector<MountedVolume> volumes;
    volumes.push_back({FilePath(QByteArrayLiteral("/")), rootVolumeLabel(), false, false});

    // Read once for every volume: the file system types say which are network shares.
    const std::vector<MountPoint> mountTable = mountPoints();
    const glib::ObjectList mounts(g_volume_monitor_get_mounts(volumeMonitor()));
    for (GList *item = mounts.get(); item; item = item->next) {
        GMount *mount = G_MOUNT(item->data);
        if (g_mount_is_shadowed(mount))
            continue;
        glib::ObjectPtr<GFile> root{g_mount_get_root(mount)};
        const glib::CharPtr path{g_file_get_path(root.get())};
        if (!path)
            continue;
        MountedVolume volume;
        volume.root = FilePath(QByteArray(path.get())).standardized();
        if (volume.root.isRoot())
            continue;
        const glib::CharPtr name{g_mount_get_name(mount)};
        volume.name = name ? QString::fromUtf8(name.get()) : volume.root.lastComponent();
        volume.isRemovable = mountIsRemovable(mount);
        volume.isNetwork = mountIsNetwork(root.get(), volume.root, mountTable);
        volumes.push_back(std::move(volume));
    }
    return volumes;
}

bool mayEjectVolume(const FilePath &path, const std::vector<MountedVolume> &volumes, const QList<FilePath> &keptMounts)
{
    if (path.isEmpty() || path.isRoot() || keptMounts.contains(path))
        return false;
    return std::any_of(volumes.cbegin(), volumes.cend(),
        [&](const MountedVolume &volume) { return volume.isRemovable && volume.root == path; });
}

VolumeEvents &VolumeEvents::shared()
{
    static VolumeEvents *instance = new VolumeEvents; // lives as long as the process
    return *instance;
}

VolumeEvents::VolumeEvents()
{
    const auto changed = +[](GVolumeMonitor *, GMount *, gpointer events) {
        Q_EMIT static_cast<VolumeEvents *>(events)->volumesChanged();
    };
    for (const char *signal : {"mount-added", "mount-removed", "mount-changed"})
        g_signal_connect(volumeMonitor(), signal, G_CALLBACK(changed), this);
}

void ejectVolume(const FilePath &root)
{
    glib::ObjectPtr<GFile> file{g_file_new_for_path(root.c_str())};
    glib::ObjectPtr<GMount> mount{g_file_find_enclosing_mount(file.get(), nullptr, nullptr)};
    if (!mount)
        return;
    // A folder inside a volume finds that volume too: only its exact root takes it out.
    glib::ObjectPtr<GFile> mountRoot{g_mount_get_root(mount.get())};
    const glib::CharPtr path{g_file_get_path(mountRoot.get())};
    if (!path || FilePath(QByteArray(path.get())).standardized() != root)
        return;
    if (g_mount_can_eject(mount.get()))
        g_mount_eject_with_operation(mount.get(), G_MOUNT_UNMOUNT_NONE, nullptr, nullptr, nullptr, nullptr);
    else if (g_mount_can_unmount(mount.get()))
        g_mount_unmount_with_operation(mount.get(), G_MOUNT_UNMOUNT_NONE, nullptr, nullptr, nullptr, nullptr);
}

} // namespace qb
