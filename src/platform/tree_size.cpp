/*
 * Adds up the sizes of the regular files in a tree by recursive descent, without following
 * symlinks. Entries that cannot be read are skipped, and a cancelled walk returns the total
 * reached so far.
 */
#include "platform/tree_size.h"

#include "platform/cancel_flag.h"
#include "platform/directory_reader.h"
#include "platform/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <set>
#include <utility>

namespace qb {

namespace {

struct TreeMeasure {
    const CancelFlag *cancel = nullptr;
    std::set<std::pair<dev_t, ino_t>> passed;
    qint64 total = 0;

    void add(int parentFd, const char *name)
    {
        if (cancel && cancel->isCancelled())
            return;
        struct stat st { };
        if (::fstatat(parentFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return;
        if (S_ISREG(st.st_mode)) {
            total += st.st_size;
            return;
        }
        // A folder is entered once per device and inode pair, so one reachable by two paths is not
        // counted twice.
        if (!S_ISDIR(st.st_mode) || !passed.insert({st.st_dev, st.st_ino}).second)
            return;
        UniqueFd fd(::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!fd)
            return;
        std::vector<QByteArray> names;
        readDirectoryNames(fd.get(), names);
        // Children are looked up relative to the open folder, which therefore holds one descriptor
        // per level until its subtree is done.
        for (const QByteArray &child : names)
            add(fd.get(), child.constData());
    }
};

} // namespace

qint64 treeSize(const FilePath &path, const CancelFlag *cancel)
{
    TreeMeasure measure;
    measure.cancel = cancel;
    const FilePath standardized = path.standardized();
    measure.add(AT_FDCWD, standardized.c_str());
    return measure.total;
}

} // namespace qb
