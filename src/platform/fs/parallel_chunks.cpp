/*
 * Spreads work on an index range over helper threads and the calling thread. threadsFor derives
 * their number from the item count, capped by the usable processors; runInChunks then cuts one
 * fixed range per thread, while runInSharedChunks lets them draw small ranges from an atomic
 * counter. The calling thread takes part in both, so the work gets done even when no helper
 * starts.
 */
#include "platform/fs/parallel_chunks.h"

#include "platform/fs/kept_threads.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace qb {

int usableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

static size_t threadsFor(size_t count, size_t perThread)
{
    return std::clamp<size_t>(count / std::max<size_t>(perThread, 1), 1, size_t(usableProcessors()));
}

void runInChunks(size_t count, size_t perThread, const std::function<void(size_t begin, size_t end)> &work)
{
    const size_t threads = threadsFor(count, perThread);
    if (threads == 1) {
        work(0, count);
        return;
    }
    // 10 items on 4 threads begin at 0, 2, 5 and 7; chunk 4 gives the end, 10.
    const auto chunkBegin = [&](size_t chunk) { return count * chunk / threads; };
    HelperJobs helpers;
    for (size_t chunk = 1; chunk < threads; ++chunk) {
        // A chunk no thread can be had for runs here, after the first.
        if (!helpers.start([&, chunk] { work(chunkBegin(chunk), chunkBegin(chunk + 1)); })) {
            work(0, chunkBegin(1));
            work(chunkBegin(chunk), count);
            return;
        }
    }
    work(0, chunkBegin(1));
}

void runInSharedChunks(size_t count, size_t perThread, size_t grain,
    const std::function<void(size_t begin, size_t end)> &work, const std::function<void()> &meanwhile)
{
    // A grain of 0 would never move the counter on, and the loop below would not end.
    grain = std::max<size_t>(grain, 1);
    std::atomic<size_t> next{0};
    const auto takeChunks = [&] {
        for (;;) {
            const size_t begin = next.fetch_add(grain, std::memory_order_relaxed);
            if (begin >= count)
                return;
            work(begin, std::min(count, begin + grain));
        }
    };
    const size_t threads = threadsFor(count, perThread);
    // Declared after the counter its jobs use, so that it is destroyed first.
    HelperJobs helpers;
    for (size_t helper = 1; helper < threads && helpers.start(takeChunks); ++helper) { }
    if (meanwhile)
        meanwhile();
    takeChunks();
}

} // namespace qb
