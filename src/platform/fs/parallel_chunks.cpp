#include "platform/fs/parallel_chunks.h"

#include <sched.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace qb {

int usableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

void runInChunks(size_t count, size_t perThread, const std::function<void(size_t begin, size_t end)> &work)
{
    const size_t threads = std::clamp<size_t>(count / std::max<size_t>(perThread, 1), 1, size_t(usableProcessors()));
    if (threads == 1) {
        work(0, count);
        return;
    }
    const auto chunkBegin = [&](size_t chunk) { return count * chunk / threads; };
    std::vector<std::jthread> helpers;
    helpers.reserve(threads - 1);
    for (size_t chunk = 1; chunk < threads; ++chunk)
        helpers.emplace_back([&, chunk] { work(chunkBegin(chunk), chunkBegin(chunk + 1)); });
    work(0, chunkBegin(1));
}

} // namespace qb
