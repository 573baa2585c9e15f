#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/fs_error.h"

#include <QByteArray>

#include <optional>

namespace qb {

// The whole content of the regular file at `path`, opened by its raw bytes (a symlink
// followed). None when it cannot be opened or read, is no regular file (a FIFO is
// never waited on), or holds more than `maxBytes`.
std::optional<QByteArray> readFileContents(const FilePath &path, qint64 maxBytes);

// Everything left to read from `fd`, going on after interruptions. None when a read
// fails or the data grows past `maxBytes`: a part must never pass for the whole.
std::optional<QByteArray> readAllFrom(int fd, qint64 maxBytes);

// Writes all of `data` to `fd`, going on after short writes and interruptions; false
// when a write fails or takes nothing (the file system is full).
[[nodiscard]] bool writeAll(int fd, const QByteArray &data);

// Whether a replaced file must reach the disk before it takes its name. A cache that can
// be made again skips the flush: it costs more than the file is worth.
enum class Durability { flushed, cache };

// Replaces the file at `path` with `data`, whole or not at all: the data goes to a new
// file beside it (owner-only), reaches the disk (unless `durability` is cache), and
// then takes the name in one rename. On failure the new file is removed and the old
// one is left as it was. Paths are bytes throughout, so any folder name works.
[[nodiscard]] std::optional<FsError> replaceFileContents(
    const FilePath &path, const QByteArray &data, Durability durability = Durability::flushed);

} // namespace qb
