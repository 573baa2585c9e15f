#include "platform/fs/file_data_copier.h"

#include "platform/fs/cancel_flag.h"
#include "platform/fs/tree_copier.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

namespace qb {

namespace {

// A kernel copy starts with chunks small enough that a cancel is seen within a moment
// even on a slow stick, and grows them while they finish quickly: a fast copy then
// spends its time copying rather than returning to check the flag.
constexpr qint64 firstChunk = 4 * 1024 * 1024;
constexpr qint64 largestChunk = 256 * 1024 * 1024;
constexpr qint64 quickChunkNs = 20 * 1000 * 1000;
constexpr qint64 slowChunkNs = 100 * 1000 * 1000;
constexpr size_t bufferSize = 1024 * 1024;

qint64 monotonicNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The next chunk for a kernel copy whose last `chunk` bytes took `ns`.
qint64 nextChunk(qint64 chunk, qint64 ns)
{
    if (ns < quickChunkNs)
        return std::min(chunk * 2, largestChunk);
    if (ns > slowChunkNs)
        return std::max(chunk / 2, firstChunk);
    return chunk;
}

bool hasHoles(const struct stat &st)
{
    return st.st_size > 0 && qint64(st.st_blocks) * 512 < qint64(st.st_size);
}

// On ext2, ext3 and ext4 (one magic number) a copy writes every block, and writing a
// large file into blocks allocated in one call took a quarter less time than letting
// the file system allocate them as the data arrives. Elsewhere the kernel copy may
// share the blocks instead of writing them (btrfs, XFS), or allocating gains nothing
// (tmpfs), and files of one chunk or less gain nothing measurable.
bool gainsFromPreallocation(int out, qint64 size)
{
    struct statfs fileSystem { };
    return size > firstChunk && ::fstatfs(out, &fileSystem) == 0 && fileSystem.f_type == EXT4_SUPER_MAGIC;
}

} // namespace

int FileDataCopier::copy(int in, int out, const struct stat &source, const CancelFlag *cancel, CopyObserver *observer)
{
    m_cancel = cancel;
    m_observer = observer;
    if (hasHoles(source))
        return copyRegions(in, out, source.st_size);
    if (!gainsFromPreallocation(out, source.st_size))
        return copyStream(in, out, 0, -1, source.st_size);
    // The size is kept, so the file is as long as what was written so far. A refusal
    // (no room, no support) only leaves the blocks to be allocated as the data arrives.
    ::fallocate(out, FALLOC_FL_KEEP_SIZE, 0, source.st_size);
    if (const int error = copyStream(in, out, 0, -1, source.st_size))
        return error;
    // A source that shrank while it was copied leaves blocks past the end of the
    // copy; cutting the copy at its own length gives them back.
    const off_t written = ::lseek(out, 0, SEEK_CUR);
    if (written < 0 || ::ftruncate(out, written) != 0)
        return errno;
    return 0;
}

int FileDataCopier::copyRegions(int in, int out, qint64 size)
{
    qint64 position = 0;
    while (position < size) {
        const off_t data = ::lseek(in, position, SEEK_DATA);
        if (data < 0 && errno == ENXIO)
            break; // a hole up to the end
        if (data < 0 && position == 0 && (errno == EINVAL || errno == EOPNOTSUPP))
            return copyStream(in, out, 0, -1, size); // a file system that cannot tell
        if (data < 0)
            return errno;
        const off_t hole = ::lseek(in, data, SEEK_HOLE);
        if (hole < 0 || ::lseek(in, data, SEEK_SET) < 0 || ::lseek(out, data, SEEK_SET) < 0)
            return errno;
        const qint64 end = std::min<qint64>(hole, size);
        if (const int error = copyStream(in, out, data, end - data, end - data))
            return error;
        position = end;
    }
    // The holes between regions are there already; the one at the end needs the size.
    if (::ftruncate(out, size) != 0)
        return errno;
    if (m_observer)
        m_observer->fileProgress(size);
    return 0;
}

int FileDataCopier::copyStream(int in, int out, qint64 done, qint64 limit, qint64 expected)
{
    qint64 copied = 0;
    qint64 chunk = firstChunk;
    bool kernelCopy = true;
    for (;;) {
        if (m_cancel && m_cancel->isCancelled())
            return ECANCELED;
        const qint64 want = limit < 0 ? chunk : std::min(chunk, limit - copied);
        if (want <= 0)
            return 0;
        ssize_t n = -1;
        if (kernelCopy) {
            const qint64 started = monotonicNs();
            n = ::copy_file_range(in, nullptr, out, nullptr, size_t(want), 0);
            if (n == want)
                chunk = nextChunk(chunk, monotonicNs() - started);
            if (n < 0 && errno == EINTR)
                continue;
            // File systems (or pairs of them) without it, and files whose size the
            // kernel does not know (/proc, /sys) go through plain reads and writes,
            // from where the kernel copy left both offsets.
            const bool unsupported = n < 0
                && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == EBADF
                    || errno == EPERM || errno == ETXTBSY);
            if (unsupported || (n == 0 && copied < expected) || (n == 0 && copied == 0)) {
                kernelCopy = false;
                continue;
            }
        } else {
            n = readWrite(in, out, size_t(std::min<qint64>(want, qint64(bufferSize))));
        }
        if (n < 0)
            return errno;
        if (n == 0)
            return 0;
        copied += n;
        if (m_observer)
            m_observer->fileProgress(done + copied);
    }
}

ssize_t FileDataCopier::readWrite(int in, int out, size_t most)
{
    if (!m_buffer)
        m_buffer = std::make_unique<char[]>(bufferSize);
    ssize_t got;
    do {
        got = ::read(in, m_buffer.get(), most);
    } while (got < 0 && errno == EINTR);
    if (got <= 0)
        return got;
    ssize_t written = 0;
    while (written < got) {
        const ssize_t n = ::write(out, m_buffer.get() + written, size_t(got - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? -1 : (errno = EIO, -1);
        written += n;
    }
    return got;
}

} // namespace qb
