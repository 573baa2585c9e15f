/*
 * Gives tests a folder under /dev/shm when that is a different file system from the temporary
 * folder and writable, and otherwise leaves the folder null with a reason for the skip. The guard
 * for the trash there notes what exists when it is constructed and removes only what is new when
 * it is destroyed.
 */
#include "support/other_file_system.h"

#include "platform/fs/directory_listing.h"
#include "support/test_environment.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace qb::test {

OtherFileSystemDir::OtherFileSystemDir()
{
    const char *base = std::getenv("TMPDIR");
    struct stat here {
    }, there{};
    if (::stat(base && *base ? base : "/tmp", &here) != 0 || ::stat(topDirectory, &there) != 0) {
        m_reason = "/dev/shm does not exist here";
        return;
    }
    // Equal device numbers mean one file system, where a move would be a plain rename and the path
    // across file systems would go untested.
    if (here.st_dev == there.st_dev) {
        m_reason = "/dev/shm is on the same file system as the test folders here";
        return;
    }
    if (::access(topDirectory, W_OK) != 0) {
        m_reason = "/dev/shm is not writable by the test user here";
        return;
    }
    m_dir = std::make_unique<TestDir>(topDirectory);
}

static std::vector<QByteArray> trashEntries(const FilePath &root)
{
    std::vector<QByteArray> entries;
    for (const char *folder : {"files", "info"}) {
        const FilePath path = root.child(QByteArray(folder));
        for (const DirectoryEntry &entry : listDirectory(path).entries)
            entries.push_back(path.child(entry.name).bytes());
    }
    return entries;
}

VolumeTrashGuard::VolumeTrashGuard()
    : m_root(FilePath(OtherFileSystemDir::topDirectory).child(".Trash-" + QByteArray::number(::geteuid())))
{
    struct stat st { };
    // lstat does not follow links, so even a dangling symlink here counts as existing and is kept.
    m_existed = ::lstat(m_root.c_str(), &st) == 0;
    if (m_existed)
        m_entries = trashEntries(m_root);
}

VolumeTrashGuard::~VolumeTrashGuard()
{
    if (!m_existed) {
        // Best effort, as when the guard's test removes it first.
        static_cast<void>(removeTree(m_root.bytes()));
        return;
    }
    // Compared by full path: with files/a noted before, a later files/b is removed and files/a
    // stays.
    for (const QByteArray &entry : trashEntries(m_root)) {
        if (std::find(m_entries.begin(), m_entries.end(), entry) == m_entries.end())
            static_cast<void>(removeTree(entry));
    }
}

} // namespace qb::test
