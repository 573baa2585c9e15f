/*
 * Turns statx answers into FileStatus values and answers small questions about a path, such as
 * whether it exists or where a link points. statPath is statAt started from the working directory.
 * statAt examines the entry itself first and makes a second call only for a symlink that is to be
 * followed; fromStatx converts whichever answer is kept.
 */
#include "platform/fs/file_status.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>

namespace qb {

EntryType entryTypeOfMode(mode_t mode)
{
    switch (mode & S_IFMT) {
    case S_IFREG:
        return EntryType::file;
    case S_IFDIR:
        return EntryType::directory;
    case S_IFLNK:
        return EntryType::symlink;
    case S_IFIFO:
        return EntryType::fifo;
    case S_IFSOCK:
        return EntryType::socket;
    case S_IFCHR:
        return EntryType::charDevice;
    case S_IFBLK:
        return EntryType::blockDevice;
    default:
        return EntryType::unknown;
    }
}

static struct timespec toTimespec(const struct statx_timestamp &t)
{
    struct timespec out { };
    out.tv_sec = t.tv_sec;
    out.tv_nsec = t.tv_nsec;
    return out;
}

static FileStatus fromStatx(const struct statx &sx)
{
    FileStatus status;
    status.type = entryTypeOfMode(sx.stx_mode);
    status.mode = sx.stx_mode;
    status.uid = sx.stx_uid;
    status.gid = sx.stx_gid;
    status.device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
    status.inode = sx.stx_ino;
    status.links = sx.stx_nlink;
    status.size = qint64(sx.stx_size);
    status.blocks = qint64(sx.stx_blocks);
    status.accessed = toTimespec(sx.stx_atime);
    status.modified = toTimespec(sx.stx_mtime);
    status.changed = toTimespec(sx.stx_ctime);
    // stx_mask tells which fields were really filled; without the test an unrecorded creation time
    // would show as 1970.
    if (sx.stx_mask & STATX_BTIME)
        status.created = toTimespec(sx.stx_btime);
    // An attribute missing from the mask leaves no value, so "not immutable" stays distinct from
    // "not known".
    if (sx.stx_attributes_mask & STATX_ATTR_IMMUTABLE)
        status.immutable = (sx.stx_attributes & STATX_ATTR_IMMUTABLE) != 0;
    return status;
}

QDateTime FileStatus::toDateTime(const struct timespec &time)
{
    // Digits below a millisecond are cut: 5 s and 1999999 ns give 5001. Before 1970 the
    // nanoseconds still count forward, so -1 s and 500000000 ns give -500.
    return QDateTime::fromMSecsSinceEpoch(qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000, Qt::UTC);
}

std::optional<QDateTime> FileStatus::createdDate() const
{
    if (!created)
        return std::nullopt;
    return toDateTime(*created);
}

static bool rawStatx(int directoryFd, const char *name, int flags, struct statx &out, int &err)
{
    constexpr unsigned mask = STATX_BASIC_STATS | STATX_BTIME;
    if (::statx(directoryFd, name, flags | AT_STATX_SYNC_AS_STAT, mask, &out) == 0)
        return true;
    err = errno;
    return false;
}

std::optional<FileStatus> statAt(int directoryFd, const char *name, FollowLinks follow, FsError *error)
{
    struct statx own { };
    int err = 0;
    // Only a failure on the entry itself is reported to the caller.
    if (!rawStatx(directoryFd, name, AT_SYMLINK_NOFOLLOW, own, err)) {
        if (error)
            *error = FsError::fromErrno(err);
        return std::nullopt;
    }
    if (!S_ISLNK(own.stx_mode))
        return fromStatx(own);

    struct statx target { };
    // A failed second call is no error: a link to a missing file yields the link's own values,
    // with isSymlink set all the same.
    const bool resolved = follow == FollowLinks::yes && rawStatx(directoryFd, name, 0, target, err);
    FileStatus status = fromStatx(resolved ? target : own);
    status.isSymlink = true;
    return status;
}

std::optional<FileStatus> statPath(const FilePath &path, FollowLinks follow, FsError *error)
{
    return statAt(AT_FDCWD, path.c_str(), follow, error);
}

bool isWritable(const FilePath &path)
{
    return ::access(path.c_str(), W_OK) == 0;
}

bool pathExists(const FilePath &path)
{
    struct stat st { };
    return ::lstat(path.c_str(), &st) == 0;
}

bool isGoneFromDisk(const FilePath &path)
{
    struct stat st { };
    // errno has a meaning only after a failure, so it is read second. A symlink loop gives ELOOP
    // and does not count as gone.
    return ::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

std::optional<QByteArray> readSymlinkAt(int directoryFd, const char *name)
{
    // A link may change between a stat and this read, so its size is not trusted: a
    // buffer the target fills completely may have cut it, and is read again larger.
    QByteArray target(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t length = ::readlinkat(directoryFd, name, target.data(), size_t(target.size()));
        if (length < 0)
            return std::nullopt;
        // readlinkat cuts silently, so only a shorter result is surely whole: a target of exactly
        // 256 bytes is read again with 512.
        if (length < target.size()) {
            target.truncate(length);
            return target;
        }
        target.resize(target.size() * 2);
    }
}

} // namespace qb
