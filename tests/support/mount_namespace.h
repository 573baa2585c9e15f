#pragma once

#include "platform/fs/file_path.h"

#include <QtGlobal>

namespace qb::test {

// Runs the running test again in a new user and mount namespace (unshare -Urm), where
// it may mount file systems of its own (a bind mount, a small tmpfs), and takes that
// run's result. Called first in the test:
//     if (qb::test::rerunInsideMountNamespace())
//         return;
// True in the test's own process: the test is done there (passed or failed as the
// inner run did, or skipped with the reason where this machine has no such
// namespaces). False inside the namespace, where the test goes on.
bool rerunInsideMountNamespace();

// A tmpfs of `bytes` mounted at `folder` (an empty folder, inside a mount namespace)
// for the object's lifetime; fails the test when it cannot be mounted.
class SmallFileSystem final {
public:
    SmallFileSystem(const FilePath &folder, qint64 bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }

private:
    FilePath m_folder;
    bool m_mounted = false;
};

} // namespace qb::test
