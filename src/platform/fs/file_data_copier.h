#pragma once

#include <QtGlobal>

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <memory>

namespace qb {

class CancelFlag;
class CopyObserver;

// Copies the data of one open regular file into a new, empty one: copy_file_range in
// chunks, plain reads and writes where the file systems cannot (or the kernel does not
// know the size, as in /proc). A source with holes (fewer blocks than its size needs)
// is copied data region by data region (SEEK_DATA, SEEK_HOLE), so that its holes stay
// holes and a disk image does not fill the disk. A large file on ext4 gets its blocks
// allocated before its data is written.
//
// One per copying thread: it keeps its buffer for the read and write fallback.
class FileDataCopier final {
public:
    // Copies from the start of `in` (whose status is `source`) to `out`; the observer,
    // when given, hears the bytes done so far after every chunk (holes count as done).
    // 0 on success, else the errno that stopped it: ECANCELED once the flag is set,
    // which is checked between chunks.
    int copy(int in, int out, const struct stat &source, const CancelFlag *cancel, CopyObserver *observer);

private:
    int copyRegions(int in, int out, qint64 size);
    // Copies from the current offsets until the end of `in`, or `limit` bytes when it
    // is not negative; `done` is the position of the first byte, for the observer.
    int copyStream(int in, int out, qint64 done, qint64 limit, qint64 expected);
    ssize_t readWrite(int in, int out, size_t most);

    const CancelFlag *m_cancel = nullptr;
    CopyObserver *m_observer = nullptr;
    std::unique_ptr<char[]> m_buffer;
};

} // namespace qb
