/*
 * Reads whole files under a byte limit and replaces them by way of a temporary file. Reading by
 * path opens the file and leaves the loop to readAllFrom. Replacing relies on writeAll and then on
 * a strict order: write, flush, close, rename.
 */
#include "platform/fs/file_contents.h"

#include "platform/fs/file_reading.h"
#include "platform/fs/unique_fd.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace qb {

std::optional<QByteArray> readFileContents(const FilePath &path, qint64 maxBytes)
{
    const UniqueFd fd = openRegularFileForReading(path);
    if (!fd)
        return std::nullopt;
    return readAllFrom(fd.get(), maxBytes);
}

std::optional<QByteArray> readAllFrom(int fd, qint64 maxBytes)
{
    QByteArray data;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // Tested before the append, so `data` never exceeds the limit. Content of exactly
        // `maxBytes` still passes, as the final read adds 0.
        if (n < 0 || data.size() + n > maxBytes)
            return std::nullopt;
        if (n == 0)
            return data;
        data.append(buffer, n);
    }
}

bool writeAll(int fd, const QByteArray &data)
{
    qsizetype written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + written, size_t(data.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

std::optional<FsError> replaceFileContents(const FilePath &path, const QByteArray &data, Durability durability)
{
    // The same folder means the same file system, which rename needs. mkostemp writes the name it
    // chose over the X's, for rename and unlink below.
    QByteArray temporary = path.bytes() + ".XXXXXX";
    UniqueFd fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd)
        return FsError::fromErrno(errno);
    // A write that returns 0 leaves errno alone, so an older value would otherwise be reported as
    // the cause.
    errno = 0;
    const bool written = writeAll(fd.get(), data) && (durability == Durability::cache || ::fsync(fd.get()) == 0)
        && ::close(fd.release()) == 0;
    if (written && ::rename(temporary.constData(), path.c_str()) == 0)
        return std::nullopt;
    // A write that took nothing without an error means there is no room.
    const int error = errno ? errno : ENOSPC;
    ::unlink(temporary.constData());
    return FsError::fromErrno(error);
}

} // namespace qb
