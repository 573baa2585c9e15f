#include "support/zip_fixtures.h"

#include "platform/archives/archive_owners.h"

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
        ASSERT_GE(archive_write_header(output.get(), entry.get()), ARCHIVE_WARN) << archive_error_string(output.get());
        if (zipEntry.type == ZipEntry::Type::file && !zipEntry.data.isEmpty()) {
            ASSERT_EQ(archive_write_data(output.get(), zipEntry.data.constData(), size_t(zipEntry.data.size())),
                zipEntry.data.size());
        }
    }
    ASSERT_EQ(archive_write_close(output.get()), ARCHIVE_OK) << archive_error_string(output.get());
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
