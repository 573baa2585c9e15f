#include "platform/fs/directory_listing.h"

#include "platform/fs/parallel_chunks.h"

#include <fcntl.h>

#include <atomic>
#include <cerrno>
#include <memory>
#include <thread>

namespace qb {

// Below this many entries per extra thread, a folder is read on the calling thread.
constexpr size_t entriesPerThread = 2048;

// The entries a thread takes at a time: short enough that a thread the machine holds
// back delays little, long enough that taking them costs nothing beside their statx.
constexpr size_t entriesPerTurn = 256;

namespace {

// The reports of a slow listing. Every reading thread marks the entries it has read;
// the calling thread reports, between two entries, once the interval is over: what
// the report holds is then made where the caller's own work is.
class ProgressReports {
public:
    ProgressReports(const StatOptions &options, size_t count)
        : m_options(options), m_count(count), m_state(new std::atomic<quint8>[count]),
          m_next(Clock::now() + options.progressInterval)
    {
        for (size_t i = 0; i < count; ++i)
            m_state[i].store(unread, std::memory_order_relaxed);
    }

    void markRead(size_t index, bool taken)
    {
        m_state[index].store(taken ? wasTaken : gone, std::memory_order_release);
        if (std::this_thread::get_id() != m_caller || Clock::now() < m_next)
            return;
        std::vector<size_t> soFar;
        for (size_t i = 0; i < m_count; ++i) {
            if (m_state[i].load(std::memory_order_acquire) == wasTaken)
                soFar.push_back(i);
        }
        m_options.onProgress(soFar);
        m_next = Clock::now() + m_options.progressInterval;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr quint8 unread = 0;
    static constexpr quint8 wasTaken = 1;
    static constexpr quint8 gone = 2;
    const StatOptions &m_options;
    size_t m_count;
    std::unique_ptr<std::atomic<quint8>[]> m_state;
    const std::thread::id m_caller = std::this_thread::get_id();
    Clock::time_point m_next; // read and written by the calling thread alone
};

} // namespace

FolderReading readFolder(const FilePath &folder, bool includeHidden)
{
    FolderReading reading;
    reading.folder = UniqueFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!reading.folder) {
        reading.error = FsError::fromErrno(errno);
        return reading;
    }
    reading.error = readDirectoryNames(reading.folder.get(), reading.names, includeHidden);
    return reading;
}

void statEntries(const FolderReading &reading, const StatOptions &options,
    const std::function<void(size_t i, const FileStatus &status)> &take, const std::function<void()> &meanwhile)
{
    const FolderNames &names = reading.names;
    std::optional<ProgressReports> reports;
    if (options.onProgress)
        reports.emplace(options, names.size());
    // The kernel answers the statx calls of one process side by side, so a large
    // folder is read by several threads.
    runInSharedChunks(
        names.size(), entriesPerThread, entriesPerTurn,
        [&](size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i) {
                const std::optional<FileStatus> status = statAt(reading.folder.get(), names.c_str(i), FollowLinks::yes);
                if (status)
                    take(i, *status);
                if (reports)
                    reports->markRead(i, status.has_value());
            }
        },
        meanwhile);
}

DirectoryListing listDirectory(const FilePath &folder, ListOptions options)
{
    DirectoryListing listing;
    const FolderReading reading = readFolder(folder, options.includeHidden);
    listing.error = reading.error;
    if (!reading.folder)
        return listing;
    const FolderNames &names = reading.names;
    std::vector<std::optional<FileStatus>> statuses(names.size());
    const auto entryAt = [&](size_t i) { return DirectoryEntry{names.at(i).toByteArray(), *statuses[i]}; };
    StatOptions statOptions{.progressInterval = options.progressInterval};
    if (options.onProgress) {
        statOptions.onProgress = [&](std::span<const size_t> soFar) {
            std::vector<DirectoryEntry> entries;
            entries.reserve(soFar.size());
            for (size_t i : soFar)
                entries.push_back(entryAt(i));
            options.onProgress(entries);
        };
    }
    statEntries(reading, statOptions, [&](size_t i, const FileStatus &status) { statuses[i] = status; });
    listing.entries.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        if (statuses[i])
            listing.entries.push_back(entryAt(i));
    }
    return listing;
}

} // namespace qb
