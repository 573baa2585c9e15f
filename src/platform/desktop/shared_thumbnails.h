#pragma once

#include "platform/fs/file_path.h"

#include <QByteArray>
#include <QList>

namespace qb {

// The thumbnail cache that the desktop's programs share, laid out as they all agree:
// $XDG_CACHE_HOME/thumbnails/<size>/<md5 of the URI>.png,
// each PNG carrying the file's URI (Thumb::URI) and modification time in seconds
// (Thumb::MTime). Quillbrook reads what others made and adds what it makes, so that
// neither makes a thumbnail twice; what it could not make it records in a folder of
// its own under fail/.

// The file's URI as the desktop writes it into the cache (GLib's escaping, whose MD5
// names the thumbnail); empty for a relative path.
QByteArray sharedThumbnailUri(const FilePath &file);

// The folder all thumbnails live under. Files inside it are thumbnails themselves and
// never get one of their own there.
FilePath sharedThumbnailsRoot();

// The cache files that may hold a thumbnail of `file` at least `pixelSize` pixels
// across, smallest first (normal 128, large 256, x-large 512, xx-large 1024). They
// need not exist; a request above 1024 gets the xx-large one.
QList<FilePath> sharedThumbnailCandidates(const FilePath &file, int pixelSize);

// The side of the thumbnails kept for a request of `pixelSize`: the smallest of 128,
// 256, 512 and 1024 that is at least as large, 1024 above that.
int sharedThumbnailSide(int pixelSize);

// Where a thumbnail of `file` made for `pixelSize` is written (the first candidate).
FilePath sharedThumbnailTarget(const FilePath &file, int pixelSize);

// Where Quillbrook records that it could not make a thumbnail of `file`.
FilePath sharedThumbnailFailureRecord(const FilePath &file);

// Writes `png` as the cache file `target`: its folders are made owner-only (0700)
// where missing, and the file (0600) is written under a temporary name beside it and
// renamed, so that a reader never sees half of it. False when it cannot be written.
[[nodiscard]] bool storeSharedThumbnailFile(const FilePath &target, const QByteArray &png);

} // namespace qb
