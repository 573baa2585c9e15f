#include "platform/fs/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace qb {

UniqueFd openRegularFileForReading(const FilePath &path)
{
    // O_NONBLOCK so that opening a FIFO never waits for a writer; it is refused below.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd)
        return {};
    struct stat status { };
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return {};
    return fd;
}

} // namespace qb
