#include "platform/fs/directory_listing.h"

#include "platform/fs/directory_reader.h"
#include "platform/fs/unique_fd.h"

#include <fcntl.h>

#include <cerrno>

namespace qb {

DirectoryListing listDirectory(const FilePath &folder, ListOptions options)
{
    DirectoryListing listing;
    const UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd) {
        listing.error = FsError::fromErrno(errno);
        return listing;
    }
    std::vector<QByteArray> names;
    listing.error = readDirectoryNames(fd.get(), names);
    listing.entries.reserve(names.size());
    for (QByteArray &name : names) {
        if (!options.includeHidden && name.startsWith('.'))
            continue;
        if (std::optional<FileStatus> status = statAt(fd.get(), name.constData(), FollowLinks::yes))
            listing.entries.push_back({std::move(name), *status});
    }
    return listing;
}

} // namespace qb
