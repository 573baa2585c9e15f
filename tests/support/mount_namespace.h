#pragma once

#include "platform/fs/file_path.h"
#include "support/test_dir.h"

#include <QtGlobal>

#include <memory>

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

// `source` bind-mounted at `target` (an existing folder, or a file over a file, inside
// a mount namespace) for the object's lifetime: one file system seen at two places,
// with the same device number at both. Fails the test when it cannot be mounted.
class BindMount final {
public:
    BindMount(const FilePath &source, const FilePath &target);
    ~BindMount();
    BindMount(const BindMount &) = delete;
    BindMount &operator=(const BindMount &) = delete;

    bool isMounted() const { return m_mounted; }

private:
    FilePath m_target;
    bool m_mounted = false;
};

// Files that a removal through a bind mount would destroy: a folder of `dir` holding
// one file, made with the object, that tests mount where they want it.
class MountSource final {
public:
    explicit MountSource(const TestDir &dir);

    const FilePath &path() const { return m_path; }
    // Its file is still there, unchanged.
    bool isWhole() const;
    // Bind-mounted at `target` (a folder, made when missing) until the object goes.
    std::unique_ptr<BindMount> mountAt(const FilePath &target) const;

private:
    FilePath m_path;
};

} // namespace qb::test
