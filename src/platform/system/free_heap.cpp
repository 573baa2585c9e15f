#include "platform/system/free_heap.h"

#include "platform/fs/detached_work.h"

#include <malloc.h>

namespace qb {

void releaseFreeHeapSoon()
{
    startDetached([] { ::malloc_trim(0); });
}

} // namespace qb
