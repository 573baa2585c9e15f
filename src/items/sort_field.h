#pragma once

#include "items/file_item.h"

#include <QString>

#include <array>
#include <optional>

namespace qb {

// The column a tab is sorted by. Each field compares one key of FileItem:
// relevance and size as integers, name and kind in the locale's name order,
// modified as dates (sortDate/sortSize supply the keys of missing values).
enum class SortField { relevance, name, modified, kind, size };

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

// The key comparison of a field in forward order.
int compareKeys(SortField field, const FileItem &a, const FileItem &b);

} // namespace qb
