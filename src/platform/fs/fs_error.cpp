/*
 * Sorts errno values into coarse kinds and keeps the code for finer tests.
 */
#include "platform/fs/fs_error.h"

#include <cerrno>
#include <cstring>

namespace qb {

FsError FsError::fromErrno(int code)
{
    FsError error;
    error.code = code;
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        error.kind = Kind::notFound;
        break;
    case EACCES:
    case EPERM:
        error.kind = Kind::permission;
        break;
    default:
        // EEXIST, ENOTEMPTY and EXDEV land here too, so the tests below compare the code, not the
        // kind.
        error.kind = Kind::other;
        break;
    }
    error.message = QString::fromLocal8Bit(std::strerror(code));
    return error;
}

bool FsError::isAlreadyExists() const
{
    return code == EEXIST || code == ENOTEMPTY;
}

bool FsError::isCrossDevice() const
{
    return code == EXDEV;
}

} // namespace qb
