#pragma once

#include "platform/fs/file_path.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace qb::test {

// One entry of a ZIP archive as tests build and read them: names are raw bytes, exactly
// as they stand in the archive.
struct ZipEntry {
    enum class Type { file, folder, symlink, hardlink };
    Type type = Type::file;
    QByteArray name;
    QByteArray data; // a file's content, a link's target

    friend bool operator==(const ZipEntry &, const ZipEntry &) = default;
};

// Writes an archive holding exactly `entries`, in order, with libarchive: any name,
// including absolute ones and ".." components, as a hostile archive would carry.
void writeZip(const FilePath &path, const QList<ZipEntry> &entries);

// One entry of an archive written byte by byte, as no well-behaved writer would: its
// local header states a checksum and an uncompressed size that may lie.
struct CraftedZipEntry {
    QByteArray name;
    QByteArray data;
    bool deflated = false;
    std::optional<quint32> crc = {}; // the data's own CRC-32 when none
    std::optional<quint32> declaredSize = {}; // the data's own size when none
    bool markedUtf8 = false; // flagged as a UTF-8 name even when it is not one
    quint32 unixMode = 0100644; // type and permissions, as the central directory states them
};

// A complete archive (local headers with their sizes, a central directory, its end
// record) holding exactly `entries`, in order, after `prefix` (data before the
// archive, as a self-extracting one carries: the directory's recorded offset then
// misses by its size).
QByteArray craftZip(const QList<CraftedZipEntry> &entries, const QByteArray &prefix = {});

// The entries of an archive in archive order; fails the test when it cannot be read.
QList<ZipEntry> readZip(const FilePath &path);
// The names of entries, in their order.
QList<QByteArray> zipEntryNames(const QList<ZipEntry> &entries);

} // namespace qb::test
