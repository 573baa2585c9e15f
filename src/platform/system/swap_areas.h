#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace qb {

// One swap area in use, as /proc/swaps lists it.
struct SwapArea {
    QByteArray path; // "/dev/dm-2", "/swapfile"
    bool isFile = false; // a swap file on a file system, not a partition or volume
    qint64 size = 0; // bytes
    qint64 used = 0; // bytes

    friend bool operator==(const SwapArea &, const SwapArea &) = default;
};

// The swap areas of `procRoot`/swaps ("/proc" on a real host), in its order; an empty
// list when there is no swap. None when the file cannot be read.
std::optional<std::vector<SwapArea>> readSwapAreas(const QByteArray &procRoot);

} // namespace qb
