// The desktop's list of recently used files (recently-used.xbel), which every program
// that opens files through the desktop's libraries rewrites.
#include "support/fuzz_support.h"

#include "platform/desktop/recently_used.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qb::fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const qb::RecentlyUsedRules rules{
        qb::FilePath(QByteArrayLiteral("/home/ana")), QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC), 300};
    const std::vector<qb::RecentlyUsedEntry> entries =
        qb::parseRecentlyUsed(qb::fuzz::inputBytes(data, size).toByteArray(), rules);
    if (qsizetype(entries.size()) > rules.limit)
        __builtin_trap();
    for (const qb::RecentlyUsedEntry &entry : entries) {
        if (!entry.path.isAbsolute() || entry.lastUsed < rules.usedSince)
            __builtin_trap();
    }
    return 0;
}
