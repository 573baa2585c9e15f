/*
 * Makes and reads ZIP archives for tests. writeZip goes through libarchive, which works out
 * checksums and the directory itself; craftZip lays down the bytes by hand, so that header fields
 * can contradict the data. It builds the archive and its central directory side by side in one
 * loop, then joins them and adds the end record. readZip turns an archive back into the ZipEntry
 * form that writeZip takes, except that hard links do not come back as such.
 */
#include "support/zip_fixtures.h"

#include "platform/archives/archive_owners.h"

#include <QUtf8StringView>

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace qb::test {

void writeZip(const FilePath &path, const QList<ZipEntry> &entries)
{
    ArchiveHandle output = newArchiveWriter();
    ASSERT_EQ(archive_write_set_format_zip(output.get()), ARCHIVE_OK);
    ASSERT_EQ(archive_write_open_filename(output.get(), path.c_str()), ARCHIVE_OK)
        << archive_error_string(output.get());
    for (const ZipEntry &zipEntry : entries) {
        ArchiveEntryHandle entry = newArchiveEntry();
        archive_entry_copy_pathname(entry.get(), zipEntry.name.constData());
        archive_entry_set_mtime(entry.get(), 1700000000, 0);
        switch (zipEntry.type) {
        case ZipEntry::Type::file:
            archive_entry_set_filetype(entry.get(), AE_IFREG);
            archive_entry_set_perm(entry.get(), 0644);
            archive_entry_set_size(entry.get(), zipEntry.data.size());
            break;
        case ZipEntry::Type::folder:
            archive_entry_set_filetype(entry.get(), AE_IFDIR);
            archive_entry_set_perm(entry.get(), 0755);
            break;
        case ZipEntry::Type::symlink:
            archive_entry_set_filetype(entry.get(), AE_IFLNK);
            archive_entry_set_perm(entry.get(), 0777);
            archive_entry_copy_symlink(entry.get(), zipEntry.data.constData());
            break;
        case ZipEntry::Type::hardlink:
            archive_entry_set_filetype(entry.get(), AE_IFREG);
            archive_entry_set_perm(entry.get(), 0644);
            archive_entry_copy_hardlink(entry.get(), zipEntry.data.constData());
            break;
        }
        // ARCHIVE_WARN is negative but above ARCHIVE_FAILED, so success and warnings pass and real
        // failures stop the writing.
        ASSERT_GE(archive_write_header(output.get(), entry.get()), ARCHIVE_WARN) << archive_error_string(output.get());
        if (zipEntry.type == ZipEntry::Type::file && !zipEntry.data.isEmpty()) {
            ASSERT_EQ(archive_write_data(output.get(), zipEntry.data.constData(), size_t(zipEntry.data.size())),
                zipEntry.data.size());
        }
    }
    // Closing writes the central directory, so its result is checked here rather than left to the
    // handle.
    ASSERT_EQ(archive_write_close(output.get()), ARCHIVE_OK) << archive_error_string(output.get());
}

namespace {

quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= quint8(c);
        // One bit at a time: `0u - (crc & 1u)` is all ones when the low bit is set and zero
        // otherwise, so the polynomial is mixed in only then.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Raw deflate data: qCompress gives a size prefix and a zlib stream around it.
QByteArray deflated(const QByteArray &data)
{
    // Cut away are 4 bytes of size and 2 of zlib header in front and 4 of checksum behind: a
    // 30-byte result leaves the 20 bytes from offset 6.
    const QByteArray zlib = qCompress(data, 9);
    return zlib.mid(4 + 2, zlib.size() - 4 - 2 - 4);
}

void append16(QByteArray &out, quint16 value)
{
    // Low byte first, as ZIP stores numbers: 0x0800 becomes 00 08.
    out.append(char(value & 0xFF)).append(char(value >> 8));
}

void append32(QByteArray &out, quint32 value)
{
    append16(out, quint16(value & 0xFFFF));
    append16(out, quint16(value >> 16));
}

} // namespace

QByteArray craftZip(const QList<CraftedZipEntry> &entries, const QByteArray &prefix)
{
    QByteArray archive = prefix;
    QByteArray directory;
    for (const CraftedZipEntry &entry : entries) {
        const QByteArray stored = entry.deflated ? deflated(entry.data) : entry.data;
        const bool utf8 = entry.markedUtf8 || QUtf8StringView(entry.name).isValidUtf8();
        const quint16 flags = utf8 ? 0x0800 : 0; // the name is UTF-8
        const quint16 method = entry.deflated ? 8 : 0;
        // Checksum and size describe the uncompressed data, even when the stored bytes are
        // deflated.
        const quint32 crc = entry.crc.value_or(crc32(entry.data));
        const quint32 size = entry.declaredSize.value_or(quint32(entry.data.size()));
        // Both headers share these fields in this order, so an overridden checksum or size is
        // repeated in the directory.
        const auto common = [&](QByteArray &out) {
            append16(out, 20); // version needed to extract
            append16(out, flags);
            append16(out, method);
            append16(out, 0); // time
            // 0x21 is month 1 shifted left by 5 plus day 1, with year 0 for 1980.
            append16(out, 0x21); // date: 1 January 1980
            append32(out, crc);
            append32(out, quint32(stored.size()));
            append32(out, size);
            append16(out, quint16(entry.name.size()));
            append16(out, 0); // extra field length
        };
        // Offsets leave out the prefix: after 100 bytes of it the first entry starts at byte 100
        // but is recorded at 0.
        const quint32 offset = quint32(archive.size() - prefix.size());
        append32(archive, 0x04034b50);
        common(archive);
        archive += entry.name + stored;

        append32(directory, 0x02014b50);
        // The high byte 3 tells readers to take the upper half of the external attributes below as
        // a Unix mode; 0100644 is stored there as 0x81A40000.
        append16(directory, (3 << 8) | 20); // made on Unix
        common(directory);
        append16(directory, 0); // comment length
        append16(directory, 0); // disk
        append16(directory, 0); // internal attributes
        append32(directory, quint32(entry.unixMode) << 16);
        append32(directory, offset);
        directory += entry.name;
    }
    const quint32 directoryOffset = quint32(archive.size() - prefix.size());
    archive += directory;
    append32(archive, 0x06054b50);
    append16(archive, 0);
    append16(archive, 0);
    // Entries on this disk, then in total; both are 16-bit, so 65,535 is the most they can state.
    append16(archive, quint16(entries.size()));
    append16(archive, quint16(entries.size()));
    append32(archive, quint32(directory.size()));
    append32(archive, directoryOffset);
    append16(archive, 0);
    return archive;
}

QList<ZipEntry> readZip(const FilePath &path)
{
    QList<ZipEntry> entries;
    ArchiveHandle input = newArchiveReader();
    archive_read_support_format_zip(input.get());
    if (archive_read_open_filename(input.get(), path.c_str(), 64 * 1024) != ARCHIVE_OK) {
        ADD_FAILURE() << "cannot open " << path.c_str() << ": " << archive_error_string(input.get());
        return entries;
    }
    archive_entry *entry = nullptr;
    int result;
    // An entry that only drew a warning is kept; the end of the archive and errors both leave the
    // loop and are told apart after it.
    while ((result = archive_read_next_header(input.get(), &entry)) == ARCHIVE_OK || result == ARCHIVE_WARN) {
        ZipEntry zipEntry;
        zipEntry.name = archive_entry_pathname(entry);
        switch (archive_entry_filetype(entry)) {
        case AE_IFDIR:
            zipEntry.type = ZipEntry::Type::folder;
            break;
        case AE_IFLNK:
            zipEntry.type = ZipEntry::Type::symlink;
            zipEntry.data = archive_entry_symlink(entry);
            break;
        // Whatever is neither folder nor symlink is read as a file, in pieces of up to 64 KiB,
        // until 0 (the end) or a negative error.
        default: {
            zipEntry.type = ZipEntry::Type::file;
            char buffer[65536];
            la_ssize_t count;
            while ((count = archive_read_data(input.get(), buffer, sizeof buffer)) > 0)
                zipEntry.data.append(buffer, count);
            EXPECT_GE(count, 0) << archive_error_string(input.get());
        }
        }
        entries.append(zipEntry);
    }
    EXPECT_EQ(result, ARCHIVE_EOF) << archive_error_string(input.get());
    return entries;
}

QList<QByteArray> zipEntryNames(const QList<ZipEntry> &entries)
{
    QList<QByteArray> names;
    for (const ZipEntry &entry : entries)
        names.append(entry.name);
    return names;
}

} // namespace qb::test
