#include "platform/fs/directory_reader.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qb {

namespace {

// Hands every name in an open folder but "." and ".." to `take(name, length)`.
template <typename Take> std::optional<FsError> forEachName(int directoryFd, Take take)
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
        take(entry->d_name, std::strlen(entry->d_name));
    }
    ::closedir(dir);
    return error;
}

} // namespace

std::optional<FsError> readDirectoryNames(int directoryFd, std::vector<QByteArray> &names)
{
    return forEachName(
        directoryFd, [&](const char *name, size_t length) { names.emplace_back(name, qsizetype(length)); });
}

void FolderNames::append(const char *name, size_t length)
{
    m_starts.push_back(m_bytes.size());
    m_bytes.insert(m_bytes.end(), name, name + length);
    m_bytes.push_back('\0');
}

std::optional<FsError> readDirectoryNames(int directoryFd, FolderNames &names, bool includeHidden)
{
    return forEachName(directoryFd, [&](const char *name, size_t length) {
        if (includeHidden || name[0] != '.')
            names.append(name, length);
    });
}

} // namespace qb
