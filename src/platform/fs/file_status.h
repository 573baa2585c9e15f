#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/fs_error.h"

#include <QDateTime>

#include <sys/types.h>
#include <time.h>

#include <optional>

namespace qb {

enum class EntryType { file, directory, symlink, fifo, socket, charDevice, blockDevice, unknown };

// The type named by the file-type bits of a stat mode.
EntryType entryTypeOfMode(mode_t mode);

// What statx says about one entry. For a symlink that resolves, the values are
// the target's and `isSymlink` is set; for a dangling symlink they are the link's own.
struct FileStatus {
    EntryType type = EntryType::unknown; // of the resolved entry (Symlink only when dangling or not followed)
    bool isSymlink = false; // the entry itself is a symlink
    mode_t mode = 0; // permission bits and file type
    uid_t uid = 0;
    gid_t gid = 0;
    dev_t device = 0;
    ino_t inode = 0;
    nlink_t links = 0;
    qint64 size = 0;
    qint64 blocks = 0; // 512-byte blocks allocated
    struct timespec accessed { };
    struct timespec modified { };
    struct timespec changed { };
    std::optional<struct timespec> created; // only when the file system records it
    std::optional<bool> immutable; // the immutable attribute, when the file system reports it

    bool isDirectory() const { return type == EntryType::directory; }
    bool isRegularFile() const { return type == EntryType::file; }

    static QDateTime toDateTime(const struct timespec &time);
    QDateTime modifiedDate() const { return toDateTime(modified); }
    std::optional<QDateTime> createdDate() const;
};

enum class FollowLinks { yes, no };

// statx of a path; none when the entry itself cannot be read, with the reason in
// `error`. With FollowLinks::yes a symlink is resolved and, when its target cannot be
// (missing, a loop, no access), the link's own values are returned: a dangling link
// still exists.
std::optional<FileStatus> statPath(const FilePath &path, FollowLinks follow, FsError *error = nullptr);
// The same for the entry `name` of an open directory.
std::optional<FileStatus> statAt(int directoryFd, const char *name, FollowLinks follow, FsError *error = nullptr);

// True when something occupies the name, a dangling symlink included (lstat).
bool pathExists(const FilePath &path);
// True only when stat(2), following symlinks, says nothing is there (ENOENT, or
// ENOTDIR on the way): a dangling link is gone; a path that cannot be examined for
// another reason (EACCES) is not.
bool isGoneFromDisk(const FilePath &path);

// Whether this process may write to the entry (access(2), a symlink followed): the
// permission bits, ACLs, a read-only mount and the immutable attribute all count.
bool isWritable(const FilePath &path);

// The target of the symlink `name` in the open folder `directoryFd`, as raw bytes and
// whole, however long. No value when it cannot be read, with errno saying why (EINVAL
// when the entry is not a symlink).
std::optional<QByteArray> readSymlinkAt(int directoryFd, const char *name);

} // namespace qb
