#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/file_status.h"
#include "platform/fs/fs_error.h"

#include <QByteArrayView>

#include <sys/types.h>

#include <optional>

namespace qb {

class CancelFlag;

// One entry of a folder as a usage walk meets it: the entry's own values (a symlink
// is not followed).
struct UsageEntry {
    QByteArrayView name; // raw bytes, valid only during the visitor's call
    EntryType type = EntryType::unknown;
    qint64 allocated = 0; // bytes allocated on disk: st_blocks × 512
    dev_t device = 0;
    ino_t inode = 0;
    nlink_t links = 0;
};

// What a usage walk tells its visitor. The walk runs on several threads: each folder
// is listed by one thread, which visits its entries one after the other in listing
// order, but different folders are listed at the same time. A visitor therefore keeps
// its working state per `worker` (0 … threads − 1) and locks whatever it shares. A
// folder is known by the tag the visitor gave for it when it was met; all calls for
// one folder happen one after the other, never at once.
class UsageVisitor {
public:
    using Tag = void *;

    virtual ~UsageVisitor() = default;

    // An entry of the folder `folder`, whose path is `folderPath`. For a folder entry
    // the answer says whether to enter it: its tag, or nullptr to pass it over (then
    // nothing more is said about it). The answer for other entries is ignored.
    virtual Tag visit(int worker, Tag folder, const FilePath &folderPath, const UsageEntry &entry) = 0;
    // The entered folder `folder` at `path` could not be opened or read to its end
    // (errno `error`); what was visited before stays visited. A folder that vanished
    // or was replaced since it was met is passed over without this call. Never called
    // for the root: walkUsage returns its failure.
    virtual void refused(int worker, Tag folder, const FilePath &path, int error) = 0;
    // Every entry of the folder has been visited; folders below it may still be walked.
    virtual void listed(int worker, Tag folder) = 0;
    // The walk has left the folder: it was listed, and every folder entered below it
    // was left before. Called once per entered folder, bottom-up, the root last; not
    // called for folders that a cancelled walk did not finish.
    virtual void left(int worker, Tag folder) = 0;
};

struct UsageWalkOptions {
    int threads = 0; // walking threads; 0: one per processor
    const CancelFlag *cancel = nullptr; // the walk stops soon after it is set
};

// Walks the tree below the folder `root` (opened even when it is a symlink) to
// measure it, on raw paths (getdents64 and statx). Stays on the root's file system:
// entries of another device or behind another mount (a mounted file system, a bind
// mount, a btrfs subvolume) are neither visited nor entered, so the tree has no
// cycles. Symlinks are visited as such and never followed. Automounts are not
// triggered. Entries whose values cannot be read are passed over.
//
// Returns the failure when the root cannot be opened or read; otherwise nothing, also
// when the walk was cancelled (the visitor then has a partial picture).
[[nodiscard]] std::optional<FsError> walkUsage(
    const FilePath &root, UsageVisitor::Tag rootTag, const UsageWalkOptions &options, UsageVisitor &visitor);

} // namespace qb
