#pragma once

#include "items/file_item.h"
#include "platform/fs/file_status.h"

namespace qb {

// Sets what FileItem::fromStatus reads from a status (folder or not, size and dates),
// leaving the record's address and name as they are: a listing fills in the statuses
// of records whose texts are made elsewhere.
void setStatusOf(FileItem &item, const FileStatus &status);

} // namespace qb
