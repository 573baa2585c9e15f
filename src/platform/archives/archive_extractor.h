#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/fs_error.h"

#include <optional>

namespace qb {

class CancelFlag;

// Extracts the ZIP archive at `archivePath` into `folder`, a fresh folder the caller
// has just made for it. Entries are checked by libarchive's safeguards: an absolute
// name, a ".." component or a path through a symlink is refused, nothing that exists
// is overwritten, and set-id bits and the owner are not restored. Devices, FIFOs and
// sockets are refused as well. Refused entries are skipped, the rest is extracted,
// and the extraction then reports an error; so does a damaged archive, at the entry
// where it stops.
//
// Runs on a worker thread, which it gives a working folder of its own (unshare of
// CLONE_FS) for the time of the extraction: libarchive checks entries relative to
// the working folder, and the rest of the process keeps its own.
std::optional<FsError> extractArchive(
    const FilePath &archivePath, const FilePath &folder, const CancelFlag *cancel = nullptr);

} // namespace qb
