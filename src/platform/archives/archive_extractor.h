#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/fs_error.h"

#include <optional>

namespace qb {

class CancelFlag;

// Extracts the ZIP archive at `archivePath` into `folder`, a fresh folder the caller
// has just made for it. Entries are checked by libarchive's safeguards: an absolute
// name, a ".." component or a path through a symlink is refused, nothing that exists
// is overwritten (an archive that names one entry twice has the second refused), and
// set-id bits and the owner are not restored. Devices, FIFOs and sockets are refused
// as well (EPERM); a FIFO entry that holds data is what Info-ZIP's "zip -FI" read
// through a pipe, and comes out as a file. Refused entries are skipped, the rest is
// extracted whole, and the extraction then reports an error.
//
// Every byte must arrive as the archive says: a checksum or a size that does not match,
// a write that fails or comes short (a full file system), a damaged archive, free
// space that would sink below a small reserve (2 % of the file system, at most
// 256 MiB; an archive may expand without end) and a cancel all break the extraction
// off, remove everything it wrote (the folder itself stays, empty) and report the
// error (ENOSPC for the space, ECANCELED for a cancel).
//
// Runs on a worker thread, which it gives a working folder of its own (unshare of
// CLONE_FS) for the time of the extraction: libarchive checks entries relative to
// the working folder, and the rest of the process keeps its own.
[[nodiscard]] std::optional<FsError> extractArchive(
    const FilePath &archivePath, const FilePath &folder, const CancelFlag *cancel = nullptr);

} // namespace qb
