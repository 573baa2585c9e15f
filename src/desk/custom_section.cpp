/*
 * Builds a custom section's key from its identifier and converts its stored path strings to
 * addresses, one for one.
 */
#include "desk/custom_section.h"

namespace qb {

QString CustomSection::keyOf(const QUuid &id)
{
    return keyPrefix + id.toString(QUuid::WithoutBraces).toUpper();
}

QList<FilePath> CustomSection::urls() const
{
    QList<FilePath> urls;
    urls.reserve(items.size());
    for (const QString &item : items)
        urls.append(FilePath::fromString(item));
    return urls;
}

} // namespace qb
