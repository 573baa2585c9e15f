/*
 * Creates files and folders with system calls that themselves report a taken name, so no separate
 * check can go stale before the creation.
 */
#include "platform/fs/new_entries.h"

#include "platform/fs/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace qb {

std::optional<FsError> createNewFile(const FilePath &path)
{
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd)
        return FsError::fromErrno(errno);
    // Closed by hand to see the error close may report; release() keeps the destructor from
    // closing the descriptor again.
    if (::close(fd.release()) != 0)
        return FsError::fromErrno(errno);
    return std::nullopt;
}

std::optional<FsError> createNewFolder(const FilePath &path)
{
    if (::mkdir(path.c_str(), 0777) != 0)
        return FsError::fromErrno(errno);
    return std::nullopt;
}

static bool makeFolder(const FilePath &path)
{
    return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

bool makeFolderPath(const FilePath &folder)
{
    const QByteArray &bytes = folder.bytes();
    // Starting at 1 skips the root slash: "/a/b" makes "/a" here and "/a/b" after the loop.
    for (qsizetype slash = bytes.indexOf('/', 1); slash > 0; slash = bytes.indexOf('/', slash + 1)) {
        if (!makeFolder(FilePath(bytes.left(slash))))
            return false;
    }
    return makeFolder(folder);
}

} // namespace qb
