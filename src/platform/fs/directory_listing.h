#pragma once

#include "platform/fs/directory_reader.h"
#include "platform/fs/file_path.h"
#include "platform/fs/file_status.h"
#include "platform/fs/fs_error.h"
#include "platform/fs/unique_fd.h"

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace qb {

struct DirectoryEntry {
    QByteArray name; // raw bytes, never re-encoded
    FileStatus status; // symlinks followed (see statAt)
};

struct DirectoryListing {
    std::vector<DirectoryEntry> entries; // in the order the kernel returned them
    // Set when the folder could not be opened (no entries then) or its reading broke
    // off (the entries read until then are kept).
    std::optional<FsError> error;
};

struct ListOptions {
    bool includeHidden = true; // names beginning with "." are hidden
    // Told, at most once per `progressInterval` while the entries are read, of the
    // entries read so far, in the kernel's order: a folder whose stats come slowly
    // shows its first rows long before its last. Called on the calling thread, never
    // after listDirectory returns; a folder read faster than the interval never calls
    // it.
    std::function<void(const std::vector<DirectoryEntry> &soFar)> onProgress = nullptr;
    std::chrono::milliseconds progressInterval{200};
};

// Lists one level of a folder. Entries that vanish between the read of the folder
// and their statx are left out without an error.
DirectoryListing listDirectory(const FilePath &folder, ListOptions options = {});

// The same listing in two steps, for a caller that keeps what it needs of each entry
// itself instead of a whole status per entry (a large folder's own records).
//
// First the folder's names: `error` is set when the folder could not be opened (no
// names then) or its reading broke off (the names read until then are kept).
struct FolderReading {
    UniqueFd folder;
    FolderNames names;
    std::optional<FsError> error;
};
FolderReading readFolder(const FilePath &folder, bool includeHidden);

struct StatOptions {
    // Told, at most once per `progressInterval`, of the positions in `names` of the
    // entries `take` was given so far, in ascending order; called on the calling
    // thread between two of its own entries (after `meanwhile`), never after
    // statEntries returns.
    std::function<void(std::span<const size_t> soFar)> onProgress = nullptr;
    std::chrono::milliseconds progressInterval{200};
};

// Then the status of every name (a symlink followed, see statAt), read on several
// threads for a large folder: `take(i, status)` is called once for each name that can
// still be read, from whichever thread read it, never twice for one position;
// `meanwhile` runs on the calling thread while the other threads read, before it
// reads too. Returns once every status was read.
void statEntries(const FolderReading &reading, const StatOptions &options,
    const std::function<void(size_t i, const FileStatus &status)> &take,
    const std::function<void()> &meanwhile = nullptr);

} // namespace qb
