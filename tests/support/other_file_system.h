#pragma once

#include "platform/fs/file_path.h"
#include "support/test_dir.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qb::test {

// A private folder on a second file system (a tmpfs at /dev/shm on most machines),
// for moves and trashes across file systems; removed with everything in it. When the
// machine has no such file system writable by the test user, isValid() is false and
// reason() says why, for GTEST_SKIP.
class OtherFileSystemDir final {
public:
    static constexpr const char *topDirectory = "/dev/shm";

    OtherFileSystemDir();

    bool isValid() const { return m_dir != nullptr; }
    const char *reason() const { return m_reason; }
    // The folder, with TestDir's helpers to fill it.
    const TestDir &dir() const { return *m_dir; }
    const FilePath &path() const { return m_dir->path(); }
    FilePath operator/(const QByteArray &relative) const { return path().child(relative); }

private:
    std::unique_ptr<TestDir> m_dir;
    const char *m_reason = "";
};

// The volume trash of the second file system ($topdir/.Trash-$uid) is shared by every
// test process: tests that use it hold a CTest resource lock and use this guard, which
// afterwards removes that trash when it did not exist before, or else the entries the
// test added to it.
class VolumeTrashGuard final {
public:
    VolumeTrashGuard();
    ~VolumeTrashGuard();
    VolumeTrashGuard(const VolumeTrashGuard &) = delete;
    VolumeTrashGuard &operator=(const VolumeTrashGuard &) = delete;

    FilePath trashRoot() const { return m_root; }

private:
    FilePath m_root;
    bool m_existed = false;
    std::vector<QByteArray> m_entries; // of files/ and info/, before the test
};

// A test on the second file system, skipped with the reason where there is none.
class OtherFileSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!other.isValid())
            GTEST_SKIP() << other.reason();
    }

    const OtherFileSystemDir other;
};

// A test that also uses the trash of the second file system.
class VolumeTrashTest : public OtherFileSystemTest {
protected:
    const VolumeTrashGuard guard;
};

} // namespace qb::test
