#pragma once

#include "platform/fs/file_path.h"

#include <chrono>
#include <optional>
#include <vector>

namespace qb {

// The size of a mounted file system, as statvfs gives it.
struct VolumeCapacity {
    qint64 total = 0; // f_blocks × f_frsize
    qint64 available = 0; // what an unprivileged user may still write: f_bavail × f_frsize
};

// The capacity of the file system mounted at `mountPoint`; none when it cannot be read.
// With a time limit (for a file system that may not answer) the question runs on a
// thread of its own and gets none once the limit has passed, as volumeCapacities.
std::optional<VolumeCapacity> volumeCapacity(
    const FilePath &mountPoint, std::optional<std::chrono::milliseconds> limit = std::nullopt);

// The capacities of `mountPoints`, in their order, all asked at once (askMounts in
// mount_questions.h): the whole question takes at most `limit`, and a file system that
// does not answer by then gets none, like one whose capacity cannot be read.
std::vector<std::optional<VolumeCapacity>> volumeCapacities(
    const std::vector<FilePath> &mountPoints, std::chrono::milliseconds limit);

} // namespace qb
