#pragma once

#include <QByteArray>

namespace qb::test {

// Gives this process a private HOME and private XDG folders (config, data, cache,
// state, runtime) and TMPDIR under one new temporary folder, so that no test can
// touch the real user's files, trash or settings. Returns that folder, also named by
// the variable testRunVariable, which every program the test starts inherits.
QByteArray isolateEnvironment();
inline constexpr char testRunVariable[] = "QUILLBROOK_TEST_RUN";

// Removes a tree whatever its permissions (folders are made writable first) and
// whatever its names (raw bytes, not re-encoded).
void removeTree(const QByteArray &path);

} // namespace qb::test
