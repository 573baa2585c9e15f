/*
 * Wraps moveToTrash for tests; a failure is recorded without stopping, so the caller still gets
 * `trashed` back.
 */
#include "support/trash_fixtures.h"

#include "platform/trash/trash.h"

#include <gtest/gtest.h>

namespace qb::test {

FilePath trashForTest(const FilePath &path)
{
    FilePath trashed;
    const std::optional<TrashFailure> failure = moveToTrash(path, &trashed);
    EXPECT_FALSE(failure) << path.c_str() << ": " << qPrintable(failure->text(path));
    return trashed;
}

} // namespace qb::test
