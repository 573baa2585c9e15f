#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/file_status.h"
#include "platform/fs/fs_error.h"

#include <chrono>
#include <functional>
#include <optional>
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
    // shows its first rows long before its last. Called from one reading thread at a
    // time, never after listDirectory returns; a folder read faster than the interval
    // never calls it.
    std::function<void(const std::vector<DirectoryEntry> &soFar)> onProgress = nullptr;
    std::chrono::milliseconds progressInterval{200};
};

// Lists one level of a folder. Entries that vanish between the read of the folder
// and their statx are left out without an error.
DirectoryListing listDirectory(const FilePath &folder, ListOptions options = {});

} // namespace qb
