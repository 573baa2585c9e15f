#include "platform/fs/directory_listing.h"

#include "platform/fs/directory_reader.h"
#include "platform/fs/parallel_chunks.h"
#include "platform/fs/unique_fd.h"

#include <fcntl.h>

#include <atomic>
#include <cerrno>
#include <memory>
#include <mutex>

namespace qb {

// Below this many entries per extra thread, a folder is read on the calling thread.
constexpr size_t entriesPerThread = 2048;

namespace {

// The reports of a slow listing. Every reading thread marks the entries it has read;
// the first to find the interval over takes the report, the others read on.
class ProgressReports {
public:
    ProgressReports(const ListOptions &options, const std::vector<QByteArray> &names,
        const std::vector<std::optional<FileStatus>> &statuses)
        : m_options(options), m_names(names), m_statuses(statuses), m_read(new std::atomic<bool>[names.size()]),
          m_next(Clock::now() + options.progressInterval)
    {
        for (size_t i = 0; i < names.size(); ++i)
            m_read[i].store(false, std::memory_order_relaxed);
    }

    void markRead(size_t index)
    {
        m_read[index].store(true, std::memory_order_release);
        if (Clock::now() < m_next.load(std::memory_order_relaxed))
            return;
        std::unique_lock lock(m_reporting, std::try_to_lock);
        if (!lock.owns_lock())
            return;
        std::vector<DirectoryEntry> soFar;
        for (size_t i = 0; i < m_names.size(); ++i) {
            if (m_read[i].load(std::memory_order_acquire) && m_statuses[i])
                soFar.push_back({m_names[i], *m_statuses[i]});
        }
        m_options.onProgress(soFar);
        m_next.store(Clock::now() + m_options.progressInterval, std::memory_order_relaxed);
    }

private:
    using Clock = std::chrono::steady_clock;
    const ListOptions &m_options;
    const std::vector<QByteArray> &m_names;
    const std::vector<std::optional<FileStatus>> &m_statuses;
    std::unique_ptr<std::atomic<bool>[]> m_read;
    std::atomic<Clock::time_point> m_next;
    std::mutex m_reporting;
};

} // namespace

DirectoryListing listDirectory(const FilePath &folder, ListOptions options)
{
    DirectoryListing listing;
    const UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd) {
        listing.error = FsError::fromErrno(errno);
        return listing;
    }
    std::vector<QByteArray> names;
    listing.error = readDirectoryNames(fd.get(), names);
    if (!options.includeHidden)
        std::erase_if(names, [](const QByteArray &name) { return name.startsWith('.'); });

    // The kernel answers the statx calls of one process side by side, so a large
    // folder is read by several threads, each into its own part of the list.
    std::vector<std::optional<FileStatus>> statuses(names.size());
    std::optional<ProgressReports> reports;
    if (options.onProgress)
        reports.emplace(options, names, statuses);
    runInChunks(names.size(), entriesPerThread, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            statuses[i] = statAt(fd.get(), names[i].constData(), FollowLinks::yes);
            if (reports)
                reports->markRead(i);
        }
    });
    listing.entries.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        if (statuses[i])
            listing.entries.push_back({std::move(names[i]), *statuses[i]});
    }
    return listing;
}

} // namespace qb
