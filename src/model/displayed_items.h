#pragma once

#include "items/file_item.h"
#include "items/sort_field.h"

#include <QList>
#include <QString>

#include <vector>

namespace qb {

// Filters and sorts one list of records for display. The keys that sorting and
// filtering compare (name and kind ranks, dates, folded names) are worked out once
// per list, the first time they are needed, so that changing the sort order or the
// filter of a large folder compares integers rather than texts.
class DisplayedItems final {
public:
    // Takes a new list; its keys are computed afresh when next needed.
    void setList(const QList<FileItem> &list);
    const QList<FileItem> &list() const { return m_list; }

    // The records of the list whose names contain `nameFilter` ignoring case and
    // accents (all of them for an empty filter), sorted stably by `order`, then by
    // name ascending whatever the direction of `order`; with `foldersFirst` the
    // folders come before everything else, each group in that order.
    QList<FileItem> arrange(const QString &nameFilter, const QList<SortComparator> &order, bool foldersFirst);

private:
    void needNameRanks();
    void needKindRanks();
    void needDates();
    void needFoldedNames();
    int compare(SortField field, qsizetype a, qsizetype b) const;

    QList<FileItem> m_list;
    std::vector<int> m_nameRank; // equal names (in the name order) share a rank
    std::vector<int> m_kindRank;
    std::vector<qint64> m_date; // FileItem::sortDate in milliseconds
    std::vector<QString> m_foldedName; // lower case, without diacritics
};

} // namespace qb
