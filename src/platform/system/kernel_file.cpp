#include "platform/system/kernel_file.h"

#include "platform/fs/unique_fd.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace qb {

std::optional<QByteArray> readKernelFileAt(int folder, const char *name)
{
    const UniqueFd fd(::openat(folder, name, O_RDONLY | O_CLOEXEC));
    if (!fd)
        return std::nullopt;
    // Most of these files fit one page: one read into a stack buffer, one copy out.
    char buffer[4096];
    QByteArray text;
    for (;;) {
        const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        text.append(buffer, count);
        // The kernel fills the buffer as far as the file goes: a short read is its end,
        // which spares the empty read that would say so (three per process in a sample).
        if (size_t(count) < sizeof buffer)
            return text;
    }
}

std::optional<QByteArray> readKernelFile(const QByteArray &path)
{
    return readKernelFileAt(AT_FDCWD, path.constData());
}

} // namespace qb
