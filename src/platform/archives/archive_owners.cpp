#include "platform/archives/archive_owners.h"

#include <archive.h>
#include <archive_entry.h>

namespace qb {

void ArchiveFree::operator()(archive *handle) const
{
    // Readers and writers share one free call: libarchive dispatches on the handle.
    archive_free(handle);
}

void ArchiveEntryFree::operator()(archive_entry *entry) const
{
    archive_entry_free(entry);
}

ArchiveHandle newArchiveReader()
{
    return ArchiveHandle(archive_read_new());
}

ArchiveHandle newArchiveWriter()
{
    return ArchiveHandle(archive_write_new());
}

ArchiveHandle newDiskWriter()
{
    return ArchiveHandle(archive_write_disk_new());
}

ArchiveEntryHandle newArchiveEntry()
{
    return ArchiveEntryHandle(archive_entry_new());
}

} // namespace qb
