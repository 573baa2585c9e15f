#include "items/icon_cache.h"

#include <gtest/gtest.h>

using namespace qb;

TEST(IconCache, AsksForEachAddressOnce)
{
    int lookups = 0;
    IconCache cache([&](const FilePath &) {
        ++lookups;
        return QIcon();
    });
    cache.icon(FilePath("/a"));
    cache.icon(FilePath("/a"));
    EXPECT_EQ(lookups, 1);
    cache.icon(FilePath("/b"));
    EXPECT_EQ(lookups, 2);
}
