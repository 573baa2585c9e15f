#pragma once

#include "items/file_item.h"

#include <QList>
#include <QStringList>

namespace qb::test {

// The names of records in their order, for comparing lists at a glance.
inline QStringList itemNames(const QList<FileItem> &items)
{
    QStringList names;
    for (const FileItem &item : items)
        names.append(item.name);
    return names;
}

} // namespace qb::test
