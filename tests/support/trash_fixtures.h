#pragma once

#include "platform/fs/file_path.h"

namespace qb::test {

// Moves `path` to its trash as the desktop would and returns its entry there; fails
// the test when it cannot.
FilePath trashForTest(const FilePath &path);

} // namespace qb::test
