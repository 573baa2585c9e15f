#pragma once

#include "platform/file_path.h"
#include "platform/file_status.h"
#include "platform/fs_error.h"

#include <optional>
#include <vector>

namespace qb {

struct DirectoryEntry {
    QByteArray name; // raw bytes, never re-encoded
    FileStatus status; // symlinks followed (see statAt)
};

struct DirectoryListing {
    std::vector<DirectoryEntry> entries; // in the order the kernel returned them
    std::optional<FsError> error; // set when the folder itself could not be read
};

struct ListOptions {
    bool includeHidden = true; // names beginning with "." are hidden
};

// Lists one level of a folder. Entries that vanish between the read of the folder
// and their statx are left out without an error.
DirectoryListing listDirectory(const FilePath &folder, ListOptions options = {});

inline bool isHiddenName(const QByteArray &name)
{
    return name.startsWith('.');
}

} // namespace qb
