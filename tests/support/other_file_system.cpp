#include "support/other_file_system.h"

#include "support/test_environment.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace qb::test {

OtherFileSystemDir::OtherFileSystemDir()
{
    const char *base = std::getenv("TMPDIR");
    struct stat here {}, there {};
    if (::stat(base && *base ? base : "/tmp", &here) != 0 || ::stat(topDirectory, &there) != 0) {
        m_reason = "/dev/shm does not exist here";
        return;
    }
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

VolumeTrashGuard::VolumeTrashGuard()
    : m_root(FilePath(OtherFileSystemDir::topDirectory).child(".Trash-" + QByteArray::number(::geteuid())))
{
    struct stat st {};
    m_existed = ::lstat(m_root.c_str(), &st) == 0;
}

VolumeTrashGuard::~VolumeTrashGuard()
{
    if (!m_existed)
        removeTree(m_root.bytes());
}

} // namespace qb::test
