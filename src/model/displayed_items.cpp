/*
 * Arranges a list of records by producing positions into it, so that no record is copied until
 * someone asks for a list. arrangedPositions first gets the whole list sorted from arrangedAll,
 * then picks the filter's matches from it in order. The sort and filter keys are vectors parallel
 * to the list, filled by the need functions before anything reads them. setList drops the keys and
 * both cached results, because all of them refer to positions in the old list.
 */
#include "model/displayed_items.h"

#include "platform/texts/name_collation.h"
#include "search/query_text.h"

#include <QHash>
#include <QStringMatcher>

#include <algorithm>
#include <numeric>

namespace qb {

DisplayedRows::DisplayedRows(QList<FileItem> list, std::vector<quint32> positions)
    : DisplayedRows(std::move(list), std::make_shared<const std::vector<quint32>>(std::move(positions)))
{
}

DisplayedRows::DisplayedRows(QList<FileItem> list, SharedPositions positions)
    : m_list(std::move(list)), m_positions(std::move(positions))
{
}

QList<FileItem> DisplayedRows::toList() const
{
    QList<FileItem> records;
    records.reserve(size());
    for (const FileItem &item : *this)
        records.append(item);
    return records;
}

// Vectors handed out earlier stay valid for their holders, who pair them with the list they were
// made from.
void DisplayedItems::setList(const QList<FileItem> &list)
{
    m_list = list;
    m_nameRank.clear();
    m_kindRank.clear();
    m_date.clear();
    m_foldedName.clear();
    m_arranged.reset();
    m_lastFiltered.reset();
}

// Every read of the list below goes through this: a non-const read of a shared QList
// would copy every record.
static const FileItem &recordAt(const QList<FileItem> &list, size_t i)
{
    return list.at(qsizetype(i));
}

// An empty vector means "not worked out yet"; an empty list has nothing to rank, so it returns at
// once too. The other need functions follow the same rule.
void DisplayedItems::needNameRanks()
{
    if (!m_nameRank.empty() || m_list.isEmpty())
        return;
    m_nameRank =
        nameRanks(size_t(m_list.size()), [&](size_t i) -> const QString & { return recordAt(m_list, i).name; });
}

// Sorts the distinct kinds rather than the records. With records of kinds PDF, Folder, PDF, kindOf
// is 0, 1, 0; sorting puts Folder first, so kindRank is 1, 0 and the records get ranks 1, 0, 1.
void DisplayedItems::needKindRanks()
{
    if (!m_kindRank.empty() || m_list.isEmpty())
        return;
    // A folder holds few kinds: rank the distinct ones, then look each record up.
    QHash<QString, quint32> indexOfKind;
    QStringList kinds;
    std::vector<quint32> kindOf;
    kindOf.reserve(size_t(m_list.size()));
    for (const FileItem &item : std::as_const(m_list)) {
        const QString kind = item.kind();
        auto found = indexOfKind.constFind(kind);
        if (found == indexOfKind.cend()) {
            found = indexOfKind.insert(kind, quint32(kinds.size()));
            kinds.append(kind);
        }
        kindOf.push_back(*found);
    }
    // Ranks that order like compareNames: equal texts share a rank.
    std::vector<quint32> byKind(size_t(kinds.size()));
    std::iota(byKind.begin(), byKind.end(), 0);
    std::sort(byKind.begin(), byKind.end(), [&](quint32 a, quint32 b) { return compareNames(kinds[a], kinds[b]) < 0; });
    std::vector<quint32> kindRank(byKind.size());
    quint32 current = 0;
    for (size_t i = 0; i < byKind.size(); ++i) {
        // The rank rises only where neighbours differ in the name order, so kinds that differ as
        // strings but compare equal tie and leave the decision to the next comparator.
        if (i > 0 && compareNames(kinds[byKind[i - 1]], kinds[byKind[i]]) != 0)
            ++current;
        kindRank[byKind[i]] = current;
    }
    m_kindRank.reserve(kindOf.size());
    for (quint32 kind : kindOf)
        m_kindRank.push_back(kindRank[kind]);
}

void DisplayedItems::needDates()
{
    if (!m_date.empty() || m_list.isEmpty())
        return;
    // Records without a modification date take this value, so they compare equal to one another
    // and need no special case in the sort.
    const qint64 distantPast = FileItem::distantPast().toMSecsSinceEpoch();
    m_date.reserve(size_t(m_list.size()));
    for (const FileItem &item : std::as_const(m_list))
        m_date.push_back(item.modified ? item.modified->toMSecsSinceEpoch() : distantPast);
}

void DisplayedItems::needFoldedNames()
{
    if (!m_foldedName.empty() || m_list.isEmpty())
        return;
    m_foldedName.reserve(size_t(m_list.size()));
    // Folded by the same function as the filter text; the substring search would miss matches if
    // the two were folded differently.
    for (const FileItem &item : std::as_const(m_list))
        m_foldedName.push_back(foldedWord(item.name));
}

template <typename T> static int threeWay(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Gives the ascending result only; the caller applies the direction. The name, kind and date cases
// index their key vectors unchecked, so the matching need function must have run.
int DisplayedItems::compare(SortField field, quint32 a, quint32 b) const
{
    switch (field) {
    case SortField::relevance:
        return threeWay(recordAt(m_list, a).relevance, recordAt(m_list, b).relevance);
    case SortField::name:
        return threeWay(m_nameRank[a], m_nameRank[b]);
    case SortField::modified:
        return threeWay(m_date[a], m_date[b]);
    case SortField::kind:
        return threeWay(m_kindRank[a], m_kindRank[b]);
    case SortField::size:
        return threeWay(recordAt(m_list, a).sortSize(), recordAt(m_list, b).sortSize());
    case SortField::path:
        return comparePaths(recordAt(m_list, a), recordAt(m_list, b));
    }
    return 0;
}

// A counting sort. With ranks 1, 0, 1 for positions 0, 1, 2 it gives 1, 0, 2 forward and 0, 2, 1
// in reverse: the buckets are mirrored, not the output, so positions 0 and 2 keep their order both
// ways.
void DisplayedItems::sortByNameRank(std::vector<quint32> &positions, bool reverse) const
{
    // Ranks lie below the list's size: counted into place in one pass, equal ones in
    // the order they came, as a stable sort leaves them.
    const size_t buckets = m_nameRank.size() + 1;
    std::vector<quint32> start(buckets + 1, 0);
    const auto bucketOf = [&](quint32 position) {
        const quint32 rank = m_nameRank[position];
        return reverse ? buckets - 1 - rank : rank;
    };
    // Counted one slot further on, so that the running sum leaves in each slot the number of
    // positions in earlier buckets, which is where its own bucket starts.
    for (quint32 position : positions)
        ++start[bucketOf(position) + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<quint32> sorted(positions.size());
    for (quint32 position : positions)
        sorted[start[bucketOf(position)]++] = position;
    positions = std::move(sorted);
}

// The reference returned points into m_arranged and lasts until the next change of order or list;
// callers that keep the positions copy the shared pointer.
const SharedPositions &DisplayedItems::arrangedAll(const QList<SortComparator> &order, bool foldersFirst)
{
    if (m_arranged && m_arranged->order == order && m_arranged->foldersFirst == foldersFirst)
        return m_arranged->positions;
    // The last filter's matches are in the old order and must not serve as candidates for the new
    // one.
    m_lastFiltered.reset();
    std::vector<quint32> shown(size_t(m_list.size()));
    std::iota(shown.begin(), shown.end(), 0);

    // Needed whatever the order, since names settle ties; kind ranks and dates are worked out only
    // when a comparator uses them.
    needNameRanks();
    for (const SortComparator &comparator : order) {
        if (comparator.field == SortField::kind)
            needKindRanks();
        else if (comparator.field == SortField::modified)
            needDates();
    }
    // No comparator at all means name ascending, so both cases take the counting pass.
    if (order.isEmpty() || (order.size() == 1 && order.first().field == SortField::name)) {
        sortByNameRank(shown, !order.isEmpty() && order.first().order == SortOrder::reverse);
    } else {
        std::stable_sort(shown.begin(), shown.end(), [&](quint32 a, quint32 b) {
            for (const SortComparator &comparator : order) {
                const int result = compare(comparator.field, a, b);
                if (result != 0)
                    return comparator.order == SortOrder::forward ? result < 0 : result > 0;
            }
            // Reached when every comparator ties. Records with equal name ranks too stay in list
            // order, as the sort is stable.
            return m_nameRank[a] < m_nameRank[b];
        });
    }
    // Runs after the sort and must be stable, or each group would lose the order just made.
    if (foldersFirst)
        std::stable_partition(shown.begin(), shown.end(), [&](quint32 i) { return recordAt(m_list, i).isDirectory; });
    m_arranged = Arrangement{order, foldersFirst, std::make_shared<const std::vector<quint32>>(std::move(shown))};
    return m_arranged->positions;
}

SharedPositions DisplayedItems::arrangedPositions(
    const QString &nameFilter, const QList<SortComparator> &order, bool foldersFirst)
{
    // Comes before m_lastFiltered is read, because a change of order clears it.
    const SharedPositions &all = arrangedAll(order, foldersFirst);
    if (nameFilter.isEmpty())
        return all;
    needFoldedNames();
    QString part = foldedWord(nameFilter);
    // A stable sort of a subset keeps the order the subset had in the sorted whole, so
    // picking the matches out of the arrangement in order arranges them. A name that
    // contains the new filter contains every text inside it: when the previous filter
    // is one of those, only its matches can match now.
    const bool narrowing = m_lastFiltered && part.contains(m_lastFiltered->foldedFilter);
    // Going from "a" to "ab" searches only the matches of "a"; going from "ab" back to "a"
    // searches the whole arrangement again.
    const std::vector<quint32> &candidates = narrowing ? *m_lastFiltered->positions : *all;
    const QStringMatcher matcher(part);
    std::vector<quint32> shown;
    for (quint32 i : candidates) {
        if (matcher.indexIn(m_foldedName[i]) >= 0)
            shown.push_back(i);
    }
    // The vector is kept here and by its receivers, so the spare room left by growing it is given
    // back.
    shown.shrink_to_fit();
    // Replaced only after the loop, as candidates may refer to the previous filter's positions.
    m_lastFiltered = Filtered{std::move(part), std::make_shared<const std::vector<quint32>>(std::move(shown))};
    return m_lastFiltered->positions;
}

QList<FileItem> DisplayedItems::arrange(
    const QString &nameFilter, const QList<SortComparator> &order, bool foldersFirst)
{
    return DisplayedRows(m_list, arrangedPositions(nameFilter, order, foldersFirst)).toList();
}

} // namespace qb
