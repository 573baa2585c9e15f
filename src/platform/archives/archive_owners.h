#pragma once

#include <memory>

struct archive;
struct archive_entry;

// Owners of libarchive's handles, so that every path out of a reader or writer frees
// it exactly once. Only the platform layer (and tests that build archives) use them.
namespace qb {

struct ArchiveFree {
    void operator()(archive *handle) const; // readers, writers and disk writers alike
};
struct ArchiveEntryFree {
    void operator()(archive_entry *entry) const;
};

using ArchiveHandle = std::unique_ptr<archive, ArchiveFree>;
using ArchiveEntryHandle = std::unique_ptr<archive_entry, ArchiveEntryFree>;

// Empty handles when libarchive cannot allocate one.
ArchiveHandle newArchiveReader();
ArchiveHandle newArchiveWriter();
ArchiveHandle newDiskWriter();
ArchiveEntryHandle newArchiveEntry();

} // namespace qb
