#pragma once

#include <cstddef>
#include <functional>

namespace qb {

// Runs `work(begin, end)` over consecutive chunks of [0, count) and returns when all
// are done. Below `perThread` items per extra thread it runs on the calling thread
// alone; otherwise the chunks run side by side on as many threads as this process
// may use (its CPU affinity counted), the calling thread taking the first one. Each
// index belongs to exactly one chunk, so work that writes only its own indexes needs
// no lock, and the result keeps the order of the indexes.
void runInChunks(size_t count, size_t perThread, const std::function<void(size_t begin, size_t end)> &work);

// As runInChunks, but the threads take chunks of `grain` indexes in turn from one
// counter until none is left: a thread the machine holds back leaves its part to the
// others instead of keeping them all waiting. The calling thread first runs
// `meanwhile` (when given), then takes chunks like the others.
void runInSharedChunks(size_t count, size_t perThread, size_t grain,
    const std::function<void(size_t begin, size_t end)> &work, const std::function<void()> &meanwhile = nullptr);

// The processors this process may run on.
int usableProcessors();

} // namespace qb
