#include "support/trash_fixtures.h"

#include "platform/trash.h"

#include <gtest/gtest.h>

namespace qb::test {

FilePath trashForTest(const FilePath &path)
{
    FilePath trashed;
    EXPECT_FALSE(moveToTrash(path, &trashed)) << path.c_str();
    return trashed;
}

} // namespace qb::test
