#include "platform/fs/directory_listing.h"

#include "platform/fs/directory_reader.h"
#include "platform/fs/parallel_chunks.h"
#include "platform/fs/unique_fd.h"

#include <fcntl.h>

#include <cerrno>

namespace qb {

// Below this many entries per extra thread, a folder is read on the calling thread.
constexpr size_t entriesPerThread = 2048;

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
    if (!options.includeHidden)
        std::erase_if(names, [](const QByteArray &name) { return name.startsWith('.'); });

    // The kernel answers the statx calls of one process side by side, so a large
    // folder is read by several threads, each into its own part of the list.
    std::vector<std::optional<FileStatus>> statuses(names.size());
    runInChunks(names.size(), entriesPerThread, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            statuses[i] = statAt(fd.get(), names[i].constData(), FollowLinks::yes);
    });
    listing.entries.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        if (statuses[i])
            listing.entries.push_back({std::move(names[i]), *statuses[i]});
    }
    return listing;
}

} // namespace qb
