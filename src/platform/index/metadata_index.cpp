/*
 * Keeps one index for the process in a mutex-guarded slot, made on first request; callers get
 * shared ownership, so a search still running keeps its index alive after another one is
 * installed.
 */
#include "platform/index/metadata_index.h"

#include <mutex>

namespace qb {

namespace {

std::mutex &sharedIndexMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<MetadataIndex> &sharedIndexSlot()
{
    static std::shared_ptr<MetadataIndex> index;
    return index;
}

} // namespace

std::shared_ptr<MetadataIndex> MetadataIndex::shared()
{
    std::lock_guard lock(sharedIndexMutex());
    std::shared_ptr<MetadataIndex> &index = sharedIndexSlot();
    if (!index)
        index = makeTrackerIndex();
    return index;
}

void MetadataIndex::setShared(std::shared_ptr<MetadataIndex> index)
{
    std::lock_guard lock(sharedIndexMutex());
    sharedIndexSlot() = std::move(index);
}

} // namespace qb
