/*
 * Compares entries by device and inode, as their paths may be spelled differently. One function
 * compares two entries directly; the other climbs from a folder through its parents until it meets
 * the ancestor or the root.
 */
#include "platform/fs/file_identity.h"

#include "platform/fs/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace qb {

bool isSameEntry(const FilePath &a, const FilePath &b)
{
    struct stat first {
    }, second{};
    if (::lstat(a.c_str(), &first) != 0 || ::lstat(b.c_str(), &second) != 0)
        return false;
    // Inode numbers are unique only within one file system, so the device must match too.
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool isFolderSameOrInside(const FilePath &folder, const FilePath &ancestor)
{
    struct stat target { };
    if (::stat(ancestor.c_str(), &target) != 0 || !S_ISDIR(target.st_mode))
        return false;
    UniqueFd current(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!current)
        return false;
    for (;;) {
        struct stat here { };
        if (::fstat(current.get(), &here) != 0)
            return false;
        if (here.st_dev == target.st_dev && here.st_ino == target.st_ino)
            return true;
        // Opened from the descriptor, ".." is the real parent on disk, not the path text with its
        // last component removed.
        UniqueFd up(::openat(current.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!up)
            return false;
        struct stat above { };
        if (::fstat(up.get(), &above) != 0)
            return false;
        // The root is its own parent.
        if (above.st_dev == here.st_dev && above.st_ino == here.st_ino)
            return false;
        current = std::move(up);
    }
}

} // namespace qb
