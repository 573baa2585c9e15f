#include "platform/fs/rename_no_replace.h"

#include "platform/fs/file_status.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace qb {

std::optional<FsError> renameNoReplace(const FilePath &from, const FilePath &to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return std::nullopt;
    const int err = errno;
    if (err != EINVAL && err != ENOSYS)
        return FsError::fromErrno(err);

    // The file system does not know RENAME_NOREPLACE. For anything but a folder a
    // hard link claims the new name atomically (it fails when the name is taken).
    struct stat st { };
    if (::lstat(from.c_str(), &st) != 0)
        return FsError::fromErrno(errno);
    if (!S_ISDIR(st.st_mode)) {
        if (::link(from.c_str(), to.c_str()) == 0) {
            if (::unlink(from.c_str()) == 0)
                return std::nullopt;
            const int unlinkErr = errno;
            ::unlink(to.c_str());
            return FsError::fromErrno(unlinkErr);
        }
        if (errno != EPERM && errno != EOPNOTSUPP)
            return FsError::fromErrno(errno);
    }
    // Last resort on file systems without links either: check, then rename.
    if (pathExists(to))
        return FsError::fromErrno(EEXIST);
    if (::rename(from.c_str(), to.c_str()) == 0)
        return std::nullopt;
    return FsError::fromErrno(errno);
}

} // namespace qb
