#pragma once

#include "items/file_item.h"
#include "platform/fs/file_path.h"

#include <QList>
#include <QUuid>

namespace qb {

// Requests for a tab's sheets. Each carries a fresh identifier, so that the view
// presents the sheet anew for every request, even for the same items.

// The properties sheet: the items, sorted by path, or the tab's folder alone when
// nothing was selected.
struct PropertiesTarget {
    QUuid id = QUuid::createUuid();
    QList<FilePath> urls;

    friend bool operator==(const PropertiesTarget &, const PropertiesTarget &) = default;
};

// The batch-rename sheet: the records to rename, in display order.
struct BatchRenameTarget {
    QUuid id = QUuid::createUuid();
    QList<FileItem> items;

    friend bool operator==(const BatchRenameTarget &, const BatchRenameTarget &) = default;
};

} // namespace qb
