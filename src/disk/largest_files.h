#pragma once

#include "disk/scan_result.h"

namespace qb {

// Gathers the largest files of one walk without keeping every file: entries pile up
// until there are twice as many as are kept, then the list is sorted (largest first,
// stable) and cut back, and the smallest size kept becomes the bar that later files
// must pass. Files of 0 bytes never enter.
class LargestFilesCollector final {
public:
    static constexpr qsizetype kept = ScanResult::maxLargestFiles;

    // Whether a file of `size` would be taken: ask before building its path.
    bool wants(qint64 size) const { return size > m_threshold; }
    void add(FilePath url, qint64 size);

    // The entries gathered, in no particular order; every file larger than the last
    // bar is among them.
    const QList<LargeFile> &entries() const { return m_entries; }

private:
    QList<LargeFile> m_entries;
    qint64 m_threshold = 0; // the smallest size kept at the last cut
};

// Sorts `files` largest first (stable: equal sizes keep their order) and keeps the
// first ScanResult::maxLargestFiles.
void sortAndCutLargest(QList<LargeFile> &files);

} // namespace qb
