#pragma once

#include "platform/fs/file_path.h"

#include <QByteArray>
#include <QList>

namespace qb {

// The thumbnail cache that the desktop's programs share, laid out as they all agree:
// $XDG_CACHE_HOME/thumbnails/<size>/<md5 of the URI>.png,
// each PNG carrying the file's URI (Thumb::URI) and modification time in seconds
// (Thumb::MTime). Quillbrook only reads it.

// The file's URI as the desktop writes it into the cache (GLib's escaping, whose MD5
// names the thumbnail); empty for a relative path.
QByteArray sharedThumbnailUri(const FilePath &file);

// The cache files that may hold a thumbnail of `file` at least `pixelSize` pixels
// across, smallest first (normal 128, large 256, x-large 512, xx-large 1024). They
// need not exist; a request above 1024 gets the xx-large one.
QList<FilePath> sharedThumbnailCandidates(const FilePath &file, int pixelSize);

} // namespace qb
