/*
 * Reads a folder through one descriptor: the names come from its stream, and statAt looks each of
 * them up relative to that same descriptor. A failure is returned inside the listing, beside
 * whatever entries were read before it.
 */
#include "platform/directory_listing.h"

#include <dirent.h>
#include <fcntl.h>

#include <cerrno>
#include <cstring>

namespace qb {

namespace {
struct DirCloser {
    void operator()(DIR *dir) const { ::closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;
} // namespace

DirectoryListing listDirectory(const FilePath &folder, ListOptions options)
{
    DirectoryListing listing;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        listing.error = FsError::fromErrno(errno);
        return listing;
    }
    // On success the stream owns fd and closes it; on failure fd is still ours to close, once
    // errno has been saved.
    DirHandle dir(::fdopendir(fd));
    if (!dir) {
        listing.error = FsError::fromErrno(errno);
        ::close(fd);
        return listing;
    }

    for (;;) {
        // readdir returns null both at the end and on an error; only errno tells them apart, so it
        // is cleared before each call.
        errno = 0;
        const dirent *entry = ::readdir(dir.get());
        if (!entry) {
            if (errno != 0)
                listing.error = FsError::fromErrno(errno);
            break;
        }
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        if (!options.includeHidden && name[0] == '.')
            continue;
        std::optional<FileStatus> status = statAt(::dirfd(dir.get()), name, FollowLinks::Yes);
        if (!status)
            continue;
        listing.entries.push_back({QByteArray(name), *status});
    }
    return listing;
}

} // namespace qb
