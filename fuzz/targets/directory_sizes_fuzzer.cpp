// The directorysizes cache of a trash, which every program that trashes folders rewrites.
#include "support/fuzz_support.h"

#include "platform/trash/trash_info.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qb::fuzz::setUp();
    return 0;
}

// The first part is the trashed name whose line is dropped, the second the cache.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<QByteArray> parts = qb::fuzz::splitParts(qb::fuzz::inputBytes(data, size), 2);
    if (const std::optional<QByteArray> kept = qb::withoutDirectorySize(parts[1], parts[0])) {
        // Dropping a line only ever removes text.
        if (kept->size() >= parts[1].size())
            __builtin_trap();
    }
    return 0;
}
