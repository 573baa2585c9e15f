#pragma once

#include "platform/fs/fs_error.h"

struct archive;

namespace qb {

// The error libarchive reports for `handle`: its errno when it set one, and its text.
FsError archiveError(archive *handle);

} // namespace qb
