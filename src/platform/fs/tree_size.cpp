#include "platform/fs/tree_size.h"

#include "platform/fs/cancel_flag.h"
#include "platform/fs/directory_reader.h"
#include "platform/fs/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace qb {

namespace {

using FolderId = std::pair<dev_t, ino_t>;

// Measures a folder's tree with a few threads that take folders from one shared list:
// nearly all the time goes to statx in the kernel, which serves several cores at once.
// Each folder is entered once (same device and inode, as through a bind mount of an
// ancestor); symlinks are never followed; what cannot be opened or read counts 0.
class ParallelSizer {
public:
    ParallelSizer(const FilePath &root, const struct stat &rootStatus, const CancelFlag *cancel) : m_cancel(cancel)
    {
        m_pending.push_back(root);
        m_entered.insert({rootStatus.st_dev, rootStatus.st_ino});
    }

    TreeMeasure run()
    {
        const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, maxThreads) - 1;
        {
            std::vector<std::jthread> threads;
            for (unsigned i = 0; i < helpers; ++i)
                threads.emplace_back([this] { work(); });
            work();
        }
        return {m_total.load(), m_files.load()};
    }

private:
    static constexpr unsigned maxThreads = 4;

    bool isCancelled() const { return m_cancel && m_cancel->isCancelled(); }

    void work()
    {
        for (;;) {
            FilePath folder;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return !m_pending.empty() || m_busy == 0; });
                if (m_pending.empty())
                    return; // nothing left, and nobody who could find more
                folder = std::move(m_pending.back());
                m_pending.pop_back();
                ++m_busy;
            }
            std::vector<FilePath> found;
            m_total += measureFolder(folder, found);
            {
                std::lock_guard lock(m_mutex);
                --m_busy;
                for (FilePath &subfolder : found)
                    m_pending.push_back(std::move(subfolder));
            }
            m_wake.notify_all();
        }
    }

    // The sizes of the folder's own files; its subfolders not entered before go to `found`.
    qint64 measureFolder(const FilePath &folder, std::vector<FilePath> &found)
    {
        UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!fd || isCancelled())
            return 0;
        std::vector<QByteArray> names;
        // A size is an estimate: a folder read only in part counts what was read.
        static_cast<void>(readDirectoryNames(fd.get(), names));
        qint64 bytes = 0;
        for (const QByteArray &name : names) {
            if (isCancelled())
                break;
            struct stat st { };
            if (::fstatat(fd.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            if (S_ISREG(st.st_mode)) {
                bytes += st.st_size;
                ++m_files;
            } else if (S_ISDIR(st.st_mode)) {
                std::lock_guard lock(m_mutex);
                if (m_entered.insert({st.st_dev, st.st_ino}).second)
                    found.push_back(folder.child(name));
            }
        }
        return bytes;
    }

    const CancelFlag *m_cancel;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<FilePath> m_pending;
    int m_busy = 0;
    std::set<FolderId> m_entered;
    std::atomic<qint64> m_total{0};
    std::atomic<qint64> m_files{0};
};

} // namespace

qint64 treeSize(const FilePath &path, const CancelFlag *cancel)
{
    return measureTree(path, cancel).bytes;
}

TreeMeasure measureTree(const FilePath &path, const CancelFlag *cancel)
{
    const FilePath root = path.standardized();
    struct stat st { };
    if (::lstat(root.c_str(), &st) != 0)
        return {};
    if (S_ISREG(st.st_mode))
        return {st.st_size, 1};
    if (!S_ISDIR(st.st_mode))
        return {};
    return ParallelSizer(root, st, cancel).run();
}

} // namespace qb
