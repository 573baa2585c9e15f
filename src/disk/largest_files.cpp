#include "disk/largest_files.h"

#include <algorithm>

namespace qb {

void LargestFilesCollector::add(FilePath url, qint64 size)
{
    // The bar is the size kept last at a cut, not whatever stands at position 200
    // before the first cut: the first entries come in walking order, unsorted.
    if (!wants(size))
        return;
    m_entries.append({std::move(url), size});
    if (m_entries.size() < 2 * kept)
        return;
    sortAndCutLargest(m_entries);
    m_threshold = m_entries.last().size;
}

void sortAndCutLargest(QList<LargeFile> &files)
{
    std::stable_sort(
        files.begin(), files.end(), [](const LargeFile &a, const LargeFile &b) { return a.size > b.size; });
    if (files.size() > ScanResult::maxLargestFiles)
        files.resize(ScanResult::maxLargestFiles);
}

} // namespace qb
