/*
 * Turns the last failure of a libarchive handle into an FsError.
 */
#include "platform/archives/archive_error.h"

#include <archive.h>

namespace qb {

FsError archiveError(archive *handle)
{
    FsError error = FsError::fromErrno(archive_errno(handle));
    // Without a text, the message from fromErrno() stays.
    if (const char *text = archive_error_string(handle))
        error.message = QString::fromLocal8Bit(text);
    return error;
}

} // namespace qb
