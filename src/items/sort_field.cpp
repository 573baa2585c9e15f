/*
 * Gives each sort field its raw text, its translated title and its comparison.
 * SortComparator::compare gets the key's result from compareKeys, which answers in forward order,
 * and applies the direction afterwards, so a new field needs no reverse case.
 */
#include "items/sort_field.h"

#include "platform/texts/name_collation.h"
#include "platform/texts/raw_values.h"
#include "platform/texts/texts.h"

namespace qb {

// Both conversions read this one table, in opposite directions: a field added to the enum needs a
// row here and a larger array size.
static constexpr std::array<RawValue<SortField>, 6> sortFieldRawValues = {{
    {SortField::relevance, "relevance"},
    {SortField::name, "name"},
    {SortField::modified, "modified"},
    {SortField::kind, "kind"},
    {SortField::size, "size"},
    {SortField::path, "path"},
}};

QString rawValue(SortField field)
{
    return rawValueIn(sortFieldRawValues, field);
}

std::optional<SortField> sortFieldFromRaw(const QString &raw)
{
    return valueOfRaw(sortFieldRawValues, raw);
}

QString title(SortField field)
{
    switch (field) {
    case SortField::relevance:
        return Quillbrook::tr("Relevância");
    case SortField::name:
        return Quillbrook::tr("Nome");
    case SortField::modified:
        return Quillbrook::tr("Data de modificação");
    case SortField::kind:
        return Quillbrook::tr("Tipo");
    case SortField::size:
        return Quillbrook::tr("Tamanho");
    case SortField::path:
        return Quillbrook::tr("Pasta");
    }
    return {};
}

template <typename T> static int threeWay(const T &a, const T &b)
{
    // Needs only operator< of T: when neither value is less than the other, they count as equal
    // and give 0.
    return a < b ? -1 : (b < a ? 1 : 0);
}

int comparePaths(const FileItem &a, const FileItem &b)
{
    return a.url.bytes().compare(b.url.bytes());
}

int compareKeys(SortField field, const FileItem &a, const FileItem &b)
{
    switch (field) {
    case SortField::relevance:
        return threeWay(a.relevance, b.relevance);
    case SortField::name:
        return compareNames(a.name, b.name);
    case SortField::modified:
        return threeWay(a.sortDate(), b.sortDate());
    case SortField::kind:
        return compareNames(a.kind(), b.kind());
    case SortField::size:
        return threeWay(a.sortSize(), b.sortSize());
    case SortField::path:
        return comparePaths(a, b);
    }
    return 0;
}

int SortComparator::compare(const FileItem &a, const FileItem &b) const
{
    const int result = compareKeys(field, a, b);
    // Negation swaps the sides and leaves 0 alone, so records with equal keys stay equal in
    // reverse too.
    return order == SortOrder::forward ? result : -result;
}

} // namespace qb
