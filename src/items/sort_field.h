#pragma once

#include "items/file_item.h"

#include <QString>

#include <array>
#include <optional>

namespace qb {

// The column a tab is sorted by. Each field compares one key of FileItem:
// relevance and size as integers, name and kind in the locale's name order,
// modified as dates (sortDate/sortSize supply the keys of missing values), path as
// the whole path's bytes in plain byte order (upper case before lower case, digits
// one by one: the "Pasta" column of search results).
enum class SortField { relevance, name, modified, kind, size, path };

// The fields the sort menus offer; path is chosen only by the "Pasta" column.
inline constexpr std::array<SortField, 5> allSortFields = {
    SortField::relevance, SortField::name, SortField::modified, SortField::kind, SortField::size};

QString rawValue(SortField field);
std::optional<SortField> sortFieldFromRaw(const QString &raw);
QString title(SortField field);

enum class SortOrder { forward, reverse };

// A key, its comparison rule and a direction. Alone it orders records with equal
// keys as equal; callers add their own tie-breaks.
struct SortComparator {
    SortField field = SortField::name;
    SortOrder order = SortOrder::forward;

    // Negative when a comes first, positive when b does, 0 when their keys are equal.
    int compare(const FileItem &a, const FileItem &b) const;

    friend bool operator==(const SortComparator &, const SortComparator &) = default;
};

inline SortComparator comparator(SortField field, SortOrder order)
{
    return {field, order};
}

// The path key: the whole paths' bytes, compared as unsigned values.
int comparePaths(const FileItem &a, const FileItem &b);

// The key comparison of a field in forward order.
int compareKeys(SortField field, const FileItem &a, const FileItem &b);

} // namespace qb
