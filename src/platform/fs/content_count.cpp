/*
 * Adds up files, folders and bytes item by item in one running total, which the walk's callback
 * updates and reports from. The time since the last report runs on across items, so many small
 * folders share one interval.
 */
#include "platform/fs/content_count.h"

#include "platform/fs/cancel_flag.h"
#include "platform/fs/directory_walk.h"
#include "platform/fs/file_status.h"

#include <QElapsedTimer>

#include <algorithm>

namespace qb {

namespace {

// Kernel interfaces dressed as folders: endless or changing as they are read, and
// nothing the user stores.
const std::vector<FilePath> &pseudoFileSystems()
{
    static const std::vector<FilePath> paths = {
        FilePath("/proc"), FilePath("/sys"), FilePath("/dev"), FilePath("/run")};
    return paths;
}

bool isPseudoFileSystem(const FilePath &path)
{
    const std::vector<FilePath> &paths = pseudoFileSystems();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

} // namespace

std::optional<ContentCounts> countContents(const QList<FilePath> &items, const CancelFlag &cancel,
    std::chrono::milliseconds interval, const std::function<void(const ContentCounts &)> &report)
{
    ContentCounts counts;
    QElapsedTimer sinceReport;
    sinceReport.start();
    WalkOptions options;
    options.skippedPaths = pseudoFileSystems();
    bool cancelled = false;

    for (const FilePath &item : items) {
        if (cancel.isCancelled())
            return std::nullopt;
        const std::optional<FileStatus> status = statPath(item, FollowLinks::no);
        if (!status || !status->isDirectory()) {
            ++counts.files;
            counts.bytes += status ? status->size : 0;
            continue;
        }
        // A lone folder is what the sheet describes: only its contents count.
        if (items.size() > 1)
            ++counts.folders;
        // Covers the items themselves, as skippedPaths covers what the walk meets below them. It
        // comes after the folder count, so "/proc" selected with one regular file gives 1 folder
        // and 1 file.
        if (isPseudoFileSystem(item.standardized()))
            continue;
        walkTree(item, options, [&](const WalkEntry &entry) {
            if (cancel.isCancelled()) {
                // Stopping ends only this item's walk; the flag makes the outer loop return
                // nothing instead of going on to the next item.
                cancelled = true;
                return WalkStep::stop;
            }
            if (entry.type == EntryType::directory) {
                ++counts.folders;
            } else {
                ++counts.files;
                // The name is copied to get a terminating NUL; the temporary lives until statAt
                // has returned.
                const std::optional<FileStatus> own = statAt(
                    entry.folderFd, QByteArray(entry.name.data(), entry.name.size()).constData(), FollowLinks::no);
                counts.bytes += own ? own->size : 0;
            }
            if (sinceReport.elapsed() >= interval.count()) {
                sinceReport.restart();
                report(counts);
            }
            return WalkStep::proceed;
        });
        if (cancelled)
            return std::nullopt;
    }
    counts.finished = true;
    // Sent whatever the interval, so a count too quick for a running report still gives one.
    // `report` is called unchecked and must hold a function.
    report(counts);
    return counts;
}

} // namespace qb
