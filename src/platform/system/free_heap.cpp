#include "platform/system/free_heap.h"

#include "platform/fs/detached_work.h"

#include <malloc.h>

namespace qb {

// Blocks from this size on have pages of their own; free room past this size at an
// arena's end goes back too when a large block beside it is freed.
constexpr int largeBlock = 1024 * 1024;

void returnLargeFreedBlocks()
{
    // Setting either value keeps both fixed.
    ::mallopt(M_MMAP_THRESHOLD, largeBlock);
    ::mallopt(M_TRIM_THRESHOLD, largeBlock);
}

void releaseFreeHeapSoon()
{
    startDetached([] { ::malloc_trim(0); });
}

} // namespace qb
