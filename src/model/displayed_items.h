#pragma once

#include "items/file_item.h"
#include "items/sort_field.h"

#include <QList>
#include <QString>

#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace qb {

// Positions in a list of records, never changed once made, so that the arrangement, the
// tab and its views can hold one vector of a large folder between them.
using SharedPositions = std::shared_ptr<const std::vector<quint32>>;

// What the file views show, in order, without a copy of any record: a list of records
// and the positions in it of the rows. Cheap to copy (both parts are shared) and
// unaffected by later changes of the tab.
class DisplayedRows final {
public:
    DisplayedRows() = default;
    DisplayedRows(QList<FileItem> list, std::vector<quint32> positions);
    DisplayedRows(QList<FileItem> list, SharedPositions positions);

    qsizetype size() const { return m_positions ? qsizetype(m_positions->size()) : 0; }
    bool isEmpty() const { return size() == 0; }
    const FileItem &at(qsizetype row) const { return m_list.at((*m_positions)[size_t(row)]); }
    const FileItem &operator[](qsizetype row) const { return at(row); }
    // The rows as records of their own (a copy of each).
    QList<FileItem> toList() const;
    // The list the rows point into, and the position in it of each row.
    const QList<FileItem> &list() const { return m_list; }
    std::span<const quint32> positions() const
    {
        return m_positions ? std::span<const quint32>(*m_positions) : std::span<const quint32>();
    }
    // The positions themselves, to be kept without a copy (null for no rows).
    const SharedPositions &sharedPositions() const { return m_positions; }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = FileItem;
        using difference_type = qsizetype;
        using pointer = const FileItem *;
        using reference = const FileItem &;

        const_iterator() = default;
        const_iterator(const DisplayedRows *rows, qsizetype row) : m_rows(rows), m_row(row) { }
        reference operator*() const { return m_rows->at(m_row); }
        pointer operator->() const { return &m_rows->at(m_row); }
        const_iterator &operator++()
        {
            ++m_row;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_row;
            return before;
        }
        friend bool operator==(const const_iterator &a, const const_iterator &b) { return a.m_row == b.m_row; }

    private:
        const DisplayedRows *m_rows = nullptr;
        qsizetype m_row = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    QList<FileItem> m_list;
    SharedPositions m_positions;
};

// Filters and sorts one list of records for display. The keys that sorting and
// filtering compare (name and kind ranks, dates, folded names) are worked out once
// per list, the first time they are needed, so that changing the sort order or the
// filter of a large folder compares integers rather than texts.
//
// Typing into the filter re-sorts nothing: the whole list is arranged once per sort
// order, and a filter picks its records from that arrangement in order. A filter that
// contains the previous one (the user typed on) picks only among the previous matches.
class DisplayedItems final {
public:
    // Takes a new list (shared, never copied); its keys are computed afresh when next
    // needed.
    void setList(const QList<FileItem> &list);
    const QList<FileItem> &list() const { return m_list; }

    // The positions in list() of the records whose names contain `nameFilter`
    // ignoring case and accents (all of them for an empty filter), sorted stably by
    // `order`, then by name ascending whatever the direction of `order`; with
    // `foldersFirst` the folders come before everything else, each group in that order.
    // Without a filter every call in one order returns the same vector, which the
    // arranger keeps too; a filter's matches are a vector of their own.
    SharedPositions arrangedPositions(const QString &nameFilter, const QList<SortComparator> &order, bool foldersFirst);
    // The same records themselves.
    QList<FileItem> arrange(const QString &nameFilter, const QList<SortComparator> &order, bool foldersFirst);

private:
    // Every record of the list in the order asked for (computed when the order changes).
    const SharedPositions &arrangedAll(const QList<SortComparator> &order, bool foldersFirst);
    void needNameRanks();
    void needKindRanks();
    void needDates();
    void needFoldedNames();
    int compare(SortField field, quint32 a, quint32 b) const;
    // Sorts stably by name alone (see needNameRanks), lowest rank first unless `reverse`.
    void sortByNameRank(std::vector<quint32> &positions, bool reverse) const;

    QList<FileItem> m_list;
    std::vector<quint32> m_nameRank; // equal names (in the name order) share a rank
    std::vector<quint32> m_kindRank;
    std::vector<qint64> m_date; // FileItem::sortDate in milliseconds
    std::vector<QString> m_foldedName; // lower case, without diacritics

    struct Arrangement {
        QList<SortComparator> order;
        bool foldersFirst = false;
        SharedPositions positions;
    };
    std::optional<Arrangement> m_arranged; // every record, for the last order asked for
    struct Filtered {
        QString foldedFilter;
        SharedPositions positions; // in the order of m_arranged
    };
    std::optional<Filtered> m_lastFiltered; // the last filter's matches in m_arranged
};

} // namespace qb
