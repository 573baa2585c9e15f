#pragma once

#include <QString>

namespace qb {

// A failed file-system call: what kind of failure it was, the errno value and the
// system's own text for it (shown to the user as it stands).
struct FsError {
    enum class Kind { notFound, permission, other };

    Kind kind = Kind::other;
    int code = 0;
    QString message;

    static FsError fromErrno(int code);

    bool isNotFound() const { return kind == Kind::notFound; } // ENOENT, or ENOTDIR on the way
    bool isPermission() const { return kind == Kind::permission; } // EACCES, EPERM
    // EEXIST, or ENOTEMPTY (a folder renamed onto a folder that has entries).
    bool isAlreadyExists() const;
    bool isCrossDevice() const; // EXDEV: the two paths lie on different file systems
};

} // namespace qb
