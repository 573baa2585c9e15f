#pragma once

#include <cstdint>
#include <functional>

namespace qb {

// Reads every event queued on the non-blocking inotify descriptor `fd` and hands the
// mask of each to `onEvent`, in order. Returns when the queue is empty.
void drainInotifyEvents(int fd, const std::function<void(std::uint32_t mask)> &onEvent);

} // namespace qb
