#pragma once

#include "platform/fs/file_path.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

struct fuse;

namespace qb::test {

// A small FUSE file system of the test's own, served by a thread of the test process
// and mounted at an empty folder the test user owns, whose calls can be made to hang
// like those of a server gone to sleep. It holds the folders and empty files it was
// made with, all the test user's own, and those made, renamed and removed in it since
// (files stay empty: nothing can be written into them); its type in the mount table is
// "fuse.hanging".
// The kernel caches none of its answers, so every stat, listing and statfs of it
// reaches the fixture.
//
// Where FUSE cannot be used (no /dev/fuse, no fusermount3, or the test user may not
// mount), isMounted() is false and reason() says why, for GTEST_SKIP.
class HangingMount final {
public:
    // `folders` and `files` are relative paths ("a/b"); their parent folders are made too.
    explicit HangingMount(const FilePath &mountPoint, const std::vector<QByteArray> &folders = {},
        const std::vector<QByteArray> &files = {});
    // Lets every hung call go, then unmounts.
    ~HangingMount();
    HangingMount(const HangingMount &) = delete;
    HangingMount &operator=(const HangingMount &) = delete;

    bool isMounted() const { return m_fuse != nullptr; }
    const QString &reason() const { return m_reason; }
    const FilePath &path() const { return m_mountPoint; }

    // From now on every getattr (behind stat, statx and every name looked up), readdir,
    // statfs, mkdir, create, rename, unlink and rmdir of the test's own process, or of a child process it started,
    // waits until release(). Other processes (tests running beside this one that look at every mount) are answered at
    // once.
    void hang();
    // Lets the waiting calls return their answers; later calls answer at once.
    void release();
    // Calls waiting now.
    int blockedCalls() const;
    // From now on every getattr of the test's own process (each stat, and each name
    // looked up) takes `perCall` longer, as on a slow but live server; zero ends it.
    void slowDown(std::chrono::microseconds perCall);

    struct State;

private:
    FilePath m_mountPoint;
    QString m_reason;
    std::shared_ptr<State> m_state;
    ::fuse *m_fuse = nullptr;
    std::thread m_loop;
};

} // namespace qb::test
