#pragma once

#include "platform/fs/file_path.h"

#include <QUuid>

namespace qb {

// A request to show the disk-details sheet for a volume or folder. Every request
// has its own identifier, so the sheet comes up again even for the same place.
struct DiskInfoTarget {
    QUuid id = QUuid::createUuid();
    FilePath url;

    friend bool operator==(const DiskInfoTarget &, const DiskInfoTarget &) = default;
};

} // namespace qb
