#include "platform/fs/directory_reader.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qb {

std::optional<FsError> readDirectoryNames(int directoryFd, std::vector<QByteArray> &names)
{
    // A duplicate shares the offset; the *at calls the callers make do not use it, and
    // the listing starts from the beginning however often the folder is read.
    const int own = ::fcntl(directoryFd, F_DUPFD_CLOEXEC, 0);
    if (own < 0)
        return FsError::fromErrno(errno);
    DIR *dir = ::fdopendir(own);
    if (!dir) {
        const int err = errno;
        ::close(own);
        return FsError::fromErrno(err);
    }
    ::rewinddir(dir);
    std::optional<FsError> error;
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry) {
            if (errno != 0)
                error = FsError::fromErrno(errno);
            break;
        }
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    return error;
}

} // namespace qb
