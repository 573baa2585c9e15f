#pragma once

#include <QByteArray>
#include <QSet>

namespace qb {

// The names of the entries that the central directory of the ZIP archive open at `fd`
// marks as FIFOs (a Unix mode of type FIFO) holding no data, read with pread.
// libarchive hands every FIFO entry on as a regular file, since Info-ZIP's "zip -FI"
// stores the data read through a pipe under the pipe's own mode; an entry without
// data is a FIFO and nothing else. Empty when the archive has no such entry or its
// central directory cannot be found or read (libarchive then judges it alone).
QSet<QByteArray> zipFifoEntries(int fd);

} // namespace qb
