/*
 * Collects the names of empty FIFO entries in a ZIP file by parsing its central directory
 * directly. zipFifoEntries() checks the file, has findDirectory() locate the directory from the
 * records at the file's end, then walks the entries in memory. Reads go through readAt(), whose
 * pread leaves the descriptor's own position alone, so another reader of the same descriptor is
 * not disturbed. Data that does not parse yields an empty or partial set, not an error.
 */
#include "platform/archives/zip_fifo_entries.h"

#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace qb {

namespace {

constexpr quint32 endRecordSignature = 0x06054b50;
constexpr quint32 zip64LocatorSignature = 0x07064b50;
constexpr quint32 zip64EndRecordSignature = 0x06064b50;
constexpr quint32 centralEntrySignature = 0x02014b50;
constexpr qint64 endRecordSize = 22;
constexpr qint64 zip64LocatorSize = 20;
constexpr qint64 zip64EndRecordSize = 56;
constexpr qint64 centralEntrySize = 46;
constexpr qint64 maxCommentSize = 0xFFFF;
// Far beyond the central directory of any archive a person extracts by hand.
constexpr qint64 maxDirectorySize = qint64(256) << 20;
constexpr unsigned unixHost = 3;

// `size` bytes at `offset`; empty when they cannot all be read.
QByteArray readAt(int fd, qint64 offset, qint64 size)
{
    if (offset < 0 || size <= 0)
        return {};
    QByteArray data(size, Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, data.data() + done, size_t(size - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        // A file that ends early counts as a failure, so a non-empty result always has the full
        // size asked for.
        if (n <= 0)
            return {};
        done += n;
    }
    return data;
}

// Does no bounds check: the caller makes sure that sizeof(T) bytes lie at `at`. The address need
// not be aligned.
template <typename T> T field(const QByteArray &data, qint64 at)
{
    return qFromLittleEndian<T>(data.constData() + at);
}

struct Directory {
    qint64 offset = 0;
    qint64 size = 0;
};

// Where the central directory lies, from the end record (and the ZIP64 one when the
// plain record's fields overflow).
std::optional<Directory> findDirectory(int fd, qint64 fileSize)
{
    // Only a comment may follow the end record, so the last 22 + 65535 = 65557 bytes are enough to
    // find it.
    const qint64 tailSize = std::min(fileSize, endRecordSize + maxCommentSize);
    const qint64 tailStart = fileSize - tailSize;
    const QByteArray tail = readAt(fd, tailStart, tailSize);
    if (tail.isEmpty())
        return std::nullopt;
    // Searches backwards from the last place a whole record fits, so the match nearest the end
    // wins.
    qint64 end = tail.size() - endRecordSize;
    while (end >= 0 && field<quint32>(tail, end) != endRecordSignature)
        --end;
    if (end < 0)
        return std::nullopt;
    Directory directory{field<quint32>(tail, end + 16), field<quint32>(tail, end + 12)};
    const qint64 endAt = tailStart + end;
    if (directory.offset != 0xFFFFFFFF && directory.size != 0xFFFFFFFF) {
        // Data before the archive (a self-extracting one) moves it: the directory ends
        // where the end record begins.
        const QByteArray first = readAt(fd, directory.offset, 4);
        // With a size of 100 and the end record at 1100, the directory starts at 1000. A size
        // beyond endAt gives a negative offset, which readAt() turns into no data.
        if (first.isEmpty() || field<quint32>(first, 0) != centralEntrySignature)
            directory.offset = endAt - directory.size;
        return directory;
    }
    const QByteArray locator = readAt(fd, endAt - zip64LocatorSize, zip64LocatorSize);
    if (locator.isEmpty() || field<quint32>(locator, 0) != zip64LocatorSignature)
        return std::nullopt;
    const QByteArray record = readAt(fd, qint64(field<quint64>(locator, 8)), zip64EndRecordSize);
    if (record.isEmpty() || field<quint32>(record, 0) != zip64EndRecordSignature)
        return std::nullopt;
    const quint64 size = field<quint64>(record, 40);
    const quint64 offset = field<quint64>(record, 48);
    // Compared while still unsigned: a huge value cast first could turn negative and pass.
    if (size > quint64(maxDirectorySize) || offset > quint64(fileSize))
        return std::nullopt;
    return Directory{qint64(offset), qint64(size)};
}

} // namespace

QSet<QByteArray> zipFifoEntries(int fd)
{
    QSet<QByteArray> fifos;
    struct stat st { };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < endRecordSize)
        return fifos;
    const std::optional<Directory> directory = findDirectory(fd, st.st_size);
    if (!directory || directory->size > maxDirectorySize || directory->offset + directory->size > st.st_size)
        return fifos;
    const QByteArray entries = readAt(fd, directory->offset, directory->size);
    for (qint64 at = 0; at + centralEntrySize <= entries.size();) {
        if (field<quint32>(entries, at) != centralEntrySignature)
            break;
        // The high byte names the host system: 0x031E >> 8 is 3, Unix.
        const unsigned host = field<quint16>(entries, at + 4) >> 8;
        const quint32 uncompressed = field<quint32>(entries, at + 24);
        const qint64 nameSize = field<quint16>(entries, at + 28);
        const qint64 extraSize = field<quint16>(entries, at + 30);
        const qint64 commentSize = field<quint16>(entries, at + 32);
        // Unix hosts keep the file mode in the upper half: 0x11A40000 >> 16 is octal 010644, a
        // FIFO.
        const quint32 mode = field<quint32>(entries, at + 38) >> 16;
        if (at + centralEntrySize + nameSize > entries.size())
            break;
        if (host == unixHost && (mode & S_IFMT) == S_IFIFO && uncompressed == 0)
            fifos.insert(entries.mid(at + centralEntrySize, nameSize));
        // Moves on by at least 46 bytes, so the loop ends; lengths that overshoot the buffer fail
        // the loop condition.
        at += centralEntrySize + nameSize + extraSize + commentSize;
    }
    return fifos;
}

} // namespace qb
