#include "platform/texts/name_collation.h"

#include <QCollator>
#include <QLocale>

namespace qb {

static QCollator &threadCollator()
{
    thread_local QCollator collator = [] {
        QCollator c{QLocale()};
        c.setNumericMode(true);
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

int compareNames(const QString &a, const QString &b)
{
    return threadCollator().compare(a, b);
}

QCollatorSortKey nameSortKey(const QString &name)
{
    return threadCollator().sortKey(name);
}

} // namespace qb
