#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/fs_error.h"

#include <QList>

#include <optional>

namespace qb {

class CancelFlag;

// One item to pack: the file or folder at `path`, stored under `nameInArchive`.
struct ArchiveItem {
    FilePath path;
    QByteArray nameInArchive;
};

struct ZipOptions {
    // Leaves out every entry whose name ends in ".DS_Store" (folder settings that
    // other systems scatter over shared folders).
    bool skipFolderSettingsFiles = false;
};

// Writes a ZIP archive of `items` (folders with everything below them; symlinks stored
// as links and never followed; names as raw bytes; sockets, FIFOs and devices left
// out) and puts it at `reserved`, a name the caller claimed beforehand with
// createNewFile. The archive is written under a temporary name beside it and moved
// into place at the end without replacing anything; until then `reserved` stays an
// empty file, so no half-written archive ever shows under the final name.
//
// On failure or cancellation the temporary file and the reservation are removed (the
// reservation only while it is still an empty file) and the error is returned: an
// item that cannot be read fails the whole archive.
[[nodiscard]] std::optional<FsError> writeZipArchive(const QList<ArchiveItem> &items, const FilePath &reserved,
    ZipOptions options = {}, const CancelFlag *cancel = nullptr);

} // namespace qb
