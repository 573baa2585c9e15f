#include "platform/system/kernel_file.h"

#include "platform/fs/unique_fd.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace qb {

namespace {

std::optional<QByteArray> readOpenFile(int folder, const char *name, bool oneRecord)
{
    const UniqueFd fd(::openat(folder, name, O_RDONLY | O_CLOEXEC));
    if (!fd)
        return std::nullopt;
    // Most of these files fit one page: reads into a stack buffer, one copy out.
    char buffer[4096];
    QByteArray text;
    for (;;) {
        const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        // Otherwise only an empty read is the end: files made of records (mountinfo,
        // diskstats, swaps, maps) give whole records per read, so a read can come back
        // short while more follows.
        if (count == 0)
            return text;
        text.append(buffer, count);
        if (oneRecord && size_t(count) < sizeof buffer)
            return text;
    }
}

} // namespace

std::optional<QByteArray> readKernelFileAt(int folder, const char *name)
{
    return readOpenFile(folder, name, false);
}

std::optional<QByteArray> readKernelRecordAt(int folder, const char *name)
{
    return readOpenFile(folder, name, true);
}

std::optional<QByteArray> readKernelFile(const QByteArray &path)
{
    return readKernelFileAt(AT_FDCWD, path.constData());
}

} // namespace qb
