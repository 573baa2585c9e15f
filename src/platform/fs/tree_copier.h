#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/fs_error.h"

#include <sys/types.h>

#include <map>
#include <optional>
#include <utility>

namespace qb {

class CancelFlag;

// Told about each regular file as the copy goes; called on the copying thread.
class CopyObserver {
public:
    virtual ~CopyObserver() = default;
    // A file's data is about to be copied; `size` as it was when the file was opened.
    virtual void fileStarted(const QByteArray &name, qint64 size) = 0;
    // Bytes of the current file copied so far, after every chunk.
    virtual void fileProgress(qint64 copied) = 0;
    // The current file is complete, attributes included.
    virtual void fileFinished() = 0;
};

struct CopyFailure {
    enum class Reason {
        cancelled, // the flag was set
        system, // a system call failed: see `error`
        specialFile, // a socket or a device, which cannot be copied
        intoItself, // the destination lies inside the folder being copied
        loop, // a folder was met again below itself (a bind mount)
    };
    Reason reason = Reason::system;
    FsError error; // for System; the errno that stopped the copy otherwise
    FilePath path; // the source entry at which the copy stopped
};

// The files with several names (hard links) that one copy job has copied, by the
// source's device and inode: a later name of the same file, in the same item or
// another item of the job, becomes a link to the copy instead of a second copy, as
// `cp -a` keeps them. Used by one copying thread at a time.
class CopiedLinks final {
public:
    std::optional<FilePath> copyOf(dev_t device, ino_t inode) const;
    void remember(dev_t device, ino_t inode, const FilePath &copy);

private:
    std::map<std::pair<dev_t, ino_t>, FilePath> m_copies;
};

// Copies `source` to `destination`, which must not exist, as `cp -a` would: file data
// (copy_file_range in chunks, read and write where the file systems cannot; holes of
// sparse files stay holes), hard links among the copied files (within the tree, and
// across the items of one job that share `links`), mode, owner and group when
// permitted (set-id bits are dropped when the owner cannot be kept), extended
// attributes (access control lists ride along), access and modification times in
// nanoseconds. Symlinks are recreated as links and never
// followed, FIFOs made with mkfifo; a socket or a device anywhere in the tree stops
// the copy. Names are raw bytes. Folders are made writable while they are filled and
// get their own mode and times last.
//
// Attributes the destination cannot hold (a file system without owners, modes or
// extended attributes) do not fail the copy; the data always must.
//
// The flag is checked before every entry and between chunks of a file. On any
// failure or cancellation everything the copy created is removed again, so that no
// partial file or folder is left; an existing destination is never touched.
[[nodiscard]] std::optional<CopyFailure> copyTree(const FilePath &source, const FilePath &destination,
    const CancelFlag *cancel = nullptr, CopyObserver *observer = nullptr, CopiedLinks *links = nullptr);

} // namespace qb
