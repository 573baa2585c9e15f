#include "platform/fs/tree_size.h"

#include "platform/fs/cancel_flag.h"
#include "platform/fs/directory_walk.h"
#include "platform/fs/file_status.h"

namespace qb {

qint64 treeSize(const FilePath &path, const CancelFlag *cancel)
{
    const FilePath root = path.standardized();
    const std::optional<FileStatus> top = statPath(root, FollowLinks::no);
    if (!top || top->isSymlink)
        return 0;
    if (top->isRegularFile())
        return top->size;
    if (!top->isDirectory())
        return 0;
    qint64 total = 0;
    walkTree(root, {}, [&](const WalkEntry &entry) {
        if (cancel && cancel->isCancelled())
            return WalkStep::stop;
        // The walk names a symlink as one: its status (the target's) is never asked.
        if (entry.type == EntryType::file) {
            if (const std::optional<FileStatus> status = entry.status())
                total += status->size;
        }
        return WalkStep::proceed;
    });
    return total;
}

} // namespace qb
