#pragma once

#include "disk/disk_category.h"
#include "disk/disk_node.h"
#include "platform/fs/file_path.h"

#include <QHashFunctions>
#include <QList>

#include <map>
#include <memory>

namespace qb {

// One entry of the largest-files list.
struct LargeFile {
    FilePath url;
    qint64 size = 0; // bytes on disk

    friend bool operator==(const LargeFile &, const LargeFile &) = default;
};

inline size_t qHash(const LargeFile &file, size_t seed = 0)
{
    return qHashMulti(seed, file.url, file.size);
}

// How far a scan has come.
struct ScanProgress {
    qint64 files = 0; // files counted so far
    qint64 bytes = 0; // their bytes on disk
    FilePath currentPath; // the folder last reported; empty at the start

    friend bool operator==(const ScanProgress &, const ScanProgress &) = default;
};

// The outcome of one analysis. Copies share the tree.
struct ScanResult {
    static constexpr qsizetype maxLargestFiles = 200;
    static constexpr qsizetype maxUnreadablePaths = 60;

    std::shared_ptr<DiskNode> root; // the analysed folder with its finished tree
    QList<LargeFile> largestFiles; // largest first, at most maxLargestFiles
    // Bytes per category; a category has an entry once a file of it was counted (even
    // one of 0 bytes). Moving a file to the trash may take a total below zero.
    std::map<DiskCategory, qint64> categories;
    qint64 unreadable = 0; // folders the walk was refused
    double duration = 0; // seconds the scan took
    bool fullDiskAccess = false; // whether the home trash could be listed when it ended
    QList<FilePath> unreadablePaths; // the first maxUnreadablePaths refused folders
};

} // namespace qb
