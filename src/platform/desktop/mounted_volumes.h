#pragma once

#include "platform/fs/file_path.h"

#include <QList>
#include <QObject>
#include <QString>

#include <vector>

namespace qb {

// A mounted volume as the desktop shows it.
struct MountedVolume {
    FilePath root; // standardized mount point
    QString name; // the volume's label, or the root label for "/"
    bool isRemovable = false; // a drive or medium that can be taken out or ejected
    bool isNetwork = false; // a share on another machine (NFS, SMB, SSH …)

    friend bool operator==(const MountedVolume &, const MountedVolume &) = default;
};

// The name "/" goes by wherever a location is named (breadcrumbs, tab titles, the
// folder tree), so that the top of the file system reads the same everywhere.
QString rootVolumeLabel();

// The volumes a user sees: "/" first, then every mount the system's volume monitor
// shows to users (removable drives, network shares, mounts under /media …), in its
// order. System mounts (/proc, /boot, bind mounts …) and mounts without a local path
// are left out. Main thread only: the monitor keeps its list up to date from the
// main loop.
std::vector<MountedVolume> mountedVolumes();

// Whether `path` may be ejected on request: it must be exactly the root of one of
// `volumes` that can be taken out, and neither "/" nor one of `keptMounts` (the mounts
// that hold the home folder and the running program).
bool mayEjectVolume(const FilePath &path, const std::vector<MountedVolume> &volumes, const QList<FilePath> &keptMounts);

// Tells from the main loop when the volumes the desktop shows changed: a drive plugged
// in, a share mounted, an unmount, a volume renamed. One per process, made on first use.
class VolumeEvents final : public QObject {
    Q_OBJECT

public:
    static VolumeEvents &shared();

Q_SIGNALS:
    // After the change: mountedVolumes() already lists the new state.
    void volumesChanged();

private:
    VolumeEvents();
};

// Unmounts and ejects the volume mounted at `root`, in the background, ignoring any
// failure. Main thread only.
void ejectVolume(const FilePath &root);

} // namespace qb
