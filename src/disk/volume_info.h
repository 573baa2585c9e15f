#pragma once

#include "platform/desktop/mounted_volumes.h"
#include "platform/fs/file_path.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qb {

class ReturnPath;

// One mounted volume with its capacity, as the analyser, the desk page and the
// monitor show it.
struct VolumeInfo {
    FilePath url; // the mount point, standardized
    QString name;
    qint64 total = 0; // bytes, always above 0
    qint64 free = 0; // bytes an unprivileged user may still write
    qint64 freeWithPurgeable = 0; // Linux purges nothing for the user: the same as `free`
    bool isInternal = false; // neither removable nor a network share

    friend bool operator==(const VolumeInfo &, const VolumeInfo &) = default;
};

// The mounted volumes the user sees, plus the mount holding the home folder when it
// is another one, with their capacities (volumesWithCapacity), without waiting for
// them: `mounted` (the volumes the user sees, read on the caller's thread, which the
// desktop's volume monitor needs) is completed on a worker, the home folder's mount and
// the capacities asked there, and `then` gets the volumes on the return path's thread.
// Mounts that do not answer within mountAnswerLimit are left out, so the answer comes
// about that soon even when some hang.
void loadVolumesLater(const std::vector<MountedVolume> &mounted, const std::shared_ptr<ReturnPath> &path,
    std::function<void(std::vector<VolumeInfo>)> then);

// A way of asking for the volumes that hands them to `then` on the return path's
// thread, at once or later; pages keep one so that tests can script the answer.
using VolumeQuestion =
    std::function<void(const std::shared_ptr<ReturnPath> &path, std::function<void(std::vector<VolumeInfo>)> then)>;
// The program's question: loadVolumesLater on mountedVolumes() ("/" first).
void askVolumesLater(const std::shared_ptr<ReturnPath> &path, std::function<void(std::vector<VolumeInfo>)> then);

// `mounted` with their capacities, in their order. A volume whose capacity cannot be
// read, or is 0, is left out; so is one that does not answer within mountAnswerLimit
// (a hung share, FUSE folder or disk, whatever its type), rather than waited for: it is
// asked again the next time. All are asked at once, so however many hang, the call
// takes at most that limit.
std::vector<VolumeInfo> volumesWithCapacity(const std::vector<MountedVolume> &mounted);

// The volume of `volumes` that holds `folder`: among those whose mount point is the
// folder or one of its parents (whole components: /mnt/database is not on /mnt/data),
// the one with the longest mount point, the first of equals. None when none does.
std::optional<VolumeInfo> volumeHolding(const std::vector<VolumeInfo> &volumes, const FilePath &folder);

// The share of the volume in use: max(0, total − freeWithPurgeable) ÷ total, or 0 for a
// volume without capacity (never negative, whatever the free size says).
double usedFraction(const VolumeInfo &volume);
// Whether its capacity bar warns: more than nine tenths in use (exactly 0.9 does not).
bool isNearlyFull(const VolumeInfo &volume);

} // namespace qb
