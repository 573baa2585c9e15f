#include "model/displayed_items.h"

#include "platform/texts/name_collation.h"
#include "search/query_text.h"

#include <QCollatorSortKey>
#include <QHash>

#include <algorithm>
#include <numeric>

namespace qb {

void DisplayedItems::setList(const QList<FileItem> &list)
{
    m_list = list;
    m_nameRank.clear();
    m_kindRank.clear();
    m_date.clear();
    m_foldedName.clear();
}

// Ranks that order like compareNames: equal texts share a rank.
template <typename Compare> static std::vector<int> ranks(qsizetype count, Compare compare)
{
    std::vector<qsizetype> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return compare(a, b) < 0; });
    std::vector<int> rank(static_cast<size_t>(count));
    int current = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && compare(order[i - 1], order[i]) != 0)
            ++current;
        rank[size_t(order[i])] = current;
    }
    return rank;
}

void DisplayedItems::needNameRanks()
{
    if (!m_nameRank.empty() || m_list.isEmpty())
        return;
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(m_list.size()));
    for (const FileItem &item : m_list)
        keys.push_back(nameSortKey(item.name));
    m_nameRank =
        ranks(m_list.size(), [&](qsizetype a, qsizetype b) { return keys[size_t(a)].compare(keys[size_t(b)]); });
}

void DisplayedItems::needKindRanks()
{
    if (!m_kindRank.empty() || m_list.isEmpty())
        return;
    // A folder holds few kinds: rank the distinct ones, then look each record up.
    QHash<QString, int> indexOfKind;
    QStringList kinds;
    for (const FileItem &item : m_list) {
        if (!indexOfKind.contains(item.kind)) {
            indexOfKind.insert(item.kind, int(kinds.size()));
            kinds.append(item.kind);
        }
    }
    const std::vector<int> kindRank =
        ranks(kinds.size(), [&](qsizetype a, qsizetype b) { return compareNames(kinds[a], kinds[b]); });
    m_kindRank.reserve(size_t(m_list.size()));
    for (const FileItem &item : m_list)
        m_kindRank.push_back(kindRank[size_t(indexOfKind.value(item.kind))]);
}

void DisplayedItems::needDates()
{
    if (!m_date.empty() || m_list.isEmpty())
        return;
    const qint64 distantPast = FileItem::distantPast().toMSecsSinceEpoch();
    m_date.reserve(size_t(m_list.size()));
    for (const FileItem &item : m_list)
        m_date.push_back(item.modified ? item.modified->toMSecsSinceEpoch() : distantPast);
}

void DisplayedItems::needFoldedNames()
{
    if (!m_foldedName.empty() || m_list.isEmpty())
        return;
    m_foldedName.reserve(size_t(m_list.size()));
    for (const FileItem &item : m_list)
        m_foldedName.push_back(foldedWord(item.name));
}

template <typename T> static int threeWay(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

int DisplayedItems::compare(SortField field, qsizetype a, qsizetype b) const
{
    switch (field) {
    case SortField::relevance:
        return threeWay(m_list[a].relevance, m_list[b].relevance);
    case SortField::name:
        return threeWay(m_nameRank[size_t(a)], m_nameRank[size_t(b)]);
    case SortField::modified:
        return threeWay(m_date[size_t(a)], m_date[size_t(b)]);
    case SortField::kind:
        return threeWay(m_kindRank[size_t(a)], m_kindRank[size_t(b)]);
    case SortField::size:
        return threeWay(m_list[a].sortSize(), m_list[b].sortSize());
    }
    return 0;
}

QList<FileItem> DisplayedItems::arrange(
    const QString &nameFilter, const QList<SortComparator> &order, bool foldersFirst)
{
    std::vector<qsizetype> shown;
    shown.reserve(size_t(m_list.size()));
    if (nameFilter.isEmpty()) {
        for (qsizetype i = 0; i < m_list.size(); ++i)
            shown.push_back(i);
    } else {
        needFoldedNames();
        const QString part = foldedWord(nameFilter);
        for (qsizetype i = 0; i < m_list.size(); ++i) {
            if (m_foldedName[size_t(i)].contains(part))
                shown.push_back(i);
        }
    }

    needNameRanks();
    for (const SortComparator &comparator : order) {
        if (comparator.field == SortField::kind)
            needKindRanks();
        else if (comparator.field == SortField::modified)
            needDates();
    }
    std::stable_sort(shown.begin(), shown.end(), [&](qsizetype a, qsizetype b) {
        for (const SortComparator &comparator : order) {
            const int result = compare(comparator.field, a, b);
            if (result != 0)
                return comparator.order == SortOrder::forward ? result < 0 : result > 0;
        }
        return m_nameRank[size_t(a)] < m_nameRank[size_t(b)];
    });
    if (foldersFirst)
        std::stable_partition(shown.begin(), shown.end(), [&](qsizetype i) { return m_list[i].isDirectory; });

    QList<FileItem> arranged;
    arranged.reserve(qsizetype(shown.size()));
    for (qsizetype i : shown)
        arranged.append(m_list[i]);
    return arranged;
}

} // namespace qb
