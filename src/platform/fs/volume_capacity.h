#pragma once

#include "platform/fs/file_path.h"

#include <chrono>
#include <functional>
#include <optional>

namespace qb {

// The size of a mounted file system, as statvfs gives it.
struct VolumeCapacity {
    qint64 total = 0; // f_blocks × f_frsize
    qint64 available = 0; // what an unprivileged user may still write: f_bavail × f_frsize
};

// The capacity of the file system mounted at `mountPoint`; none when it cannot be read.
// With a time limit (for a network share, whose server may not answer) the question
// runs on a thread of its own and gets none once the limit has passed; see
// capacityWithin.
std::optional<VolumeCapacity> volumeCapacity(
    const FilePath &mountPoint, std::optional<std::chrono::milliseconds> limit = std::nullopt);

// Runs `probe` on a thread of its own and waits at most `limit` for its answer; none
// when it does not come in time. A call that hung keeps its thread until it returns
// (a system call cannot be taken back), and while it hangs, further calls for the same
// `key` answer none at once, so a dead server holds one thread, not one per question.
std::optional<VolumeCapacity> capacityWithin(
    const FilePath &key, std::chrono::milliseconds limit, std::function<std::optional<VolumeCapacity>()> probe);

} // namespace qb
