/*
 * Walks a folder tree on several threads and adds up the disk space of its files as a size tree,
 * sums per category and a list of the largest files. The walk hands the visitor each entry with
 * the tag of its folder, here the folder's DiskNode, so sizes go straight into the tree. Threads
 * keep categories and largest files to themselves, while progress, unreadable paths and hard links
 * are shared under mutexes. After the walk the threads' states are merged; a cancelled or failed
 * walk gives no result.
 */
#include "disk/disk_scanner.h"

#include "disk/largest_files.h"
#include "platform/fs/cancel_flag.h"
#include "platform/fs/file_name.h"
#include "platform/fs/usage_walk.h"
#include "platform/trash/trash_location.h"

#include <QElapsedTimer>

#include <array>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace qb {

namespace {

// A thread counts this many files before taking the shared lock; a smaller batch gives finer
// progress but more waiting between threads.
constexpr qint64 filesPerBatch = 500;
constexpr auto reportInterval = std::chrono::milliseconds(150);

// The running totals every thread of one scan adds to, and the report they feed.
class ScanShared final {
public:
    explicit ScanShared(const ScanReport &report) : m_report(report) { }

    // Adds counted files; reports when the last report is more than 0.15 s old.
    void add(qint64 files, qint64 bytes, const FilePath *folder)
    {
        std::unique_lock lock(m_mutex);
        m_state.files += files;
        m_state.bytes += bytes;
        if (folder)
            m_state.currentPath = *folder;
        const auto now = std::chrono::steady_clock::now();
        if (now - m_lastReport <= reportInterval)
            return;
        // Stamped while the lock is held, so that a thread arriving just after sees the new time
        // and does not report as well.
        m_lastReport = now;
        // The callback gets a copy and runs without the lock, so a slow one does not stop other
        // threads from counting. It must accept calls from different walking threads.
        const ScanProgress copy = m_state;
        lock.unlock();
        if (m_report)
            m_report(copy);
    }

    void addUnreadable(const FilePath &path)
    {
        std::lock_guard lock(m_mutex);
        // The count goes on after the list of paths is full, so it can exceed the list's length.
        ++m_unreadable;
        if (m_unreadablePaths.size() < ScanResult::maxUnreadablePaths)
            m_unreadablePaths.append(path);
    }

    // The last report, whatever the time.
    void reportFinal()
    {
        std::unique_lock lock(m_mutex);
        const ScanProgress copy = m_state;
        lock.unlock();
        if (m_report)
            m_report(copy);
    }

    qint64 unreadable() const
    {
        std::lock_guard lock(m_mutex);
        return m_unreadable;
    }
    QList<FilePath> unreadablePaths() const
    {
        std::lock_guard lock(m_mutex);
        return m_unreadablePaths;
    }

private:
    // Held by reference: the callback given to performScan must outlive this object, which it does
    // because both last for that one call.
    const ScanReport &m_report;
    mutable std::mutex m_mutex;
    ScanProgress m_state;
    // Begins at the clock's epoch, so the first batch normally reports at once.
    std::chrono::steady_clock::time_point m_lastReport{};
    qint64 m_unreadable = 0;
    QList<FilePath> m_unreadablePaths;
};

// Files with several names, counted once per scan: the first thread to meet one keeps it.
class HardLinks final {
public:
    bool firstSight(dev_t device, ino_t inode)
    {
        std::lock_guard lock(m_mutex);
        // Testing and inserting are one step under the lock, so two threads meeting the same file
        // cannot both count it. Inode numbers are unique only within a device, hence the pair.
        return m_seen.insert(Identity{device, inode}).second;
    }

private:
    struct Identity {
        dev_t device;
        ino_t inode;
        friend bool operator==(const Identity &, const Identity &) = default;
    };
    struct IdentityHash {
        size_t operator()(const Identity &id) const { return std::hash<ino_t>()(id.inode) * 31 + id.device; }
    };
    std::mutex m_mutex;
    std::unordered_set<Identity, IdentityHash> m_seen;
};

// What one walking thread gathers on its own, merged when the walk is done.
struct WorkerState {
    // Indexed by the category's numeric value, so those values must stay below the array's size.
    std::array<qint64, allDiskCategories.size()> bytes{};
    // Tells a category met only through files of zero bytes, which still enters the result, from
    // one never met.
    std::array<bool, allDiskCategories.size()> counted{};
    LargestFilesCollector largest;
    // File categories by the extension's raw bytes, so that each is looked up once.
    std::unordered_map<std::string, DiskCategory> categoryOfExtension;
    qint64 batchFiles = 0;
    qint64 batchBytes = 0;

    DiskCategory categoryOf(QByteArrayView name)
    {
        const QByteArrayView extension = NameParts::extensionOf(name);
        // The key keeps the original spelling, so "JPG" and "jpg" take two entries with one
        // category; decoding and lower-casing are done once per spelling, not per file.
        std::string key(extension.data(), size_t(extension.size()));
        const auto known = categoryOfExtension.find(key);
        if (known != categoryOfExtension.end())
            return known->second;
        const DiskCategory category = fileCategory(QString::fromUtf8(extension).toLower());
        categoryOfExtension.emplace(std::move(key), category);
        return category;
    }
};

class ScanVisitor final : public UsageVisitor {
public:
    ScanVisitor(int threads, ScanShared &shared) : m_workers(size_t(threads)), m_shared(shared) { }

    // Returns the new node for a folder that is to be walked, and null for files, symlinks and
    // excluded folders. Symlinks add no size, and their targets are not followed from here.
    Tag visit(int worker, Tag folder, const FilePath &folderPath, const UsageEntry &entry) override
    {
        auto *parent = static_cast<DiskNode *>(folder);
        switch (entry.type) {
        case EntryType::symlink:
            return nullptr;
        case EntryType::directory:
            return enterFolder(parent, folderPath, entry);
        default:
            countFile(m_workers[size_t(worker)], parent, folderPath, entry);
            return nullptr;
        }
    }

    void refused(int, Tag, const FilePath &path, int) override { m_shared.addUnreadable(path); }

    // Files become nodes here, but sorting waits until the folder is left, because the sizes of
    // its sub-folders are not final yet.
    void listed(int, Tag folder) override { static_cast<DiskNode *>(folder)->foldPendingFiles(); }

    void left(int, Tag folder) override
    {
        // Every folder below has been left: their sizes are final.
        auto *node = static_cast<DiskNode *>(folder);
        for (const std::unique_ptr<DiskNode> &child : node->children) {
            // File nodes are passed over because countFile has already added their bytes: 30 bytes
            // of own files and sub-folders of 50 and 20 make 100.
            if (child->isDirectory) {
                node->size += child->size;
                node->fileCount += child->fileCount;
            }
        }
        node->sortChildren();
    }

    std::vector<WorkerState> &workers() { return m_workers; }

private:
    Tag enterFolder(DiskNode *parent, const FilePath &folderPath, const UsageEntry &entry)
    {
        const QByteArray name = entry.name.toByteArray();
        FilePath path = folderPath.child(name);
        // Tested before a node is made, so an excluded folder leaves no empty entry in the tree.
        if (isExcludedFromScan(path))
            return nullptr;
        auto node = std::make_unique<DiskNode>(std::move(path), true, false);
        // A category passes down to everything below it; only a folder whose parent has none is
        // judged by its own name and path.
        node->category = parent->category ? parent->category : folderCategory(name, node->url);
        return parent->appendChild(std::move(node));
    }

    void countFile(WorkerState &state, DiskNode *parent, const FilePath &folderPath, const UsageEntry &entry)
    {
        // Files with one name skip the shared lock. Further names of a file already met add
        // neither size nor count, so 10 MB under three names counts as 10 MB.
        if (entry.links >= 2 && !m_hardLinks.firstSight(entry.device, entry.inode))
            return;
        const qint64 size = entry.allocated;
        // These node fields are changed without a lock, which relies on the walk letting one
        // thread at a time handle a folder's entries.
        parent->size += size;
        ++parent->fileCount;
        parent->collectFile(entry.name, size);
        // The folder's category wins over the extension, so a picture inside a categorised folder
        // counts towards that folder's category.
        const DiskCategory category = parent->category ? *parent->category : state.categoryOf(entry.name);
        state.bytes[size_t(category)] += size;
        state.counted[size_t(category)] = true;
        // Asking first avoids building a full path for files too small to be listed.
        if (state.largest.wants(size))
            state.largest.add(folderPath.child(entry.name.toByteArray()), size);
        ++state.batchFiles;
        state.batchBytes += size;
        // A thread that counts 1,250 files passes on 500 twice; performScan adds the last 250
        // after the walk.
        if (state.batchFiles == filesPerBatch) {
            m_shared.add(state.batchFiles, state.batchBytes, &folderPath);
            state.batchFiles = 0;
            state.batchBytes = 0;
        }
    }

    std::vector<WorkerState> m_workers;
    ScanShared &m_shared;
    HardLinks m_hardLinks;
};

} // namespace

bool isExcludedFromScan(const FilePath &path)
{
    static const std::array<FilePath, 4> excluded = {FilePath(QByteArrayLiteral("/proc")),
        FilePath(QByteArrayLiteral("/sys")), FilePath(QByteArrayLiteral("/dev")), FilePath(QByteArrayLiteral("/run"))};
    // Whole paths are compared, so /proc matches but /home/proc does not. Their contents need no
    // entries, since the walk does not go into an excluded folder.
    return std::find(excluded.begin(), excluded.end(), path) != excluded.end();
}

ScanOutcome performScan(const FilePath &root, const CancelFlag &cancel, const ScanReport &report, int threads)
{
    QElapsedTimer clock;
    clock.start();
    // hardware_concurrency may return 0 when the number is unknown, hence the minimum of one
    // thread.
    if (threads <= 0)
        threads = std::max(1, int(std::thread::hardware_concurrency()));

    ScanShared shared(report);
    ScanVisitor visitor(threads, shared);
    auto rootNode = std::make_shared<DiskNode>(root, true, false);
    rootNode->category = folderCategory(root.lastComponentBytes(), root);

    const std::optional<FsError> error = walkUsage(root, rootNode.get(), UsageWalkOptions{threads, &cancel}, visitor);
    // Checked before the error, so a cancelled scan returns neither a result nor an error, even if
    // the walk reported one.
    if (cancel.isCancelled())
        return {};
    if (error)
        return {std::nullopt, error};

    ScanResult result;
    for (WorkerState &state : visitor.workers()) {
        // Adds the files left from an unfinished batch; the null folder leaves the current path of
        // the progress as it was.
        if (state.batchFiles > 0)
            shared.add(state.batchFiles, state.batchBytes, nullptr);
        for (const DiskCategory category : allDiskCategories) {
            if (state.counted[size_t(category)])
                result.categories[category] += state.bytes[size_t(category)];
        }
        result.largestFiles.append(state.largest.entries());
    }
    // Each thread brought its own candidates, so the joined list must be ordered and cut as a
    // whole.
    sortAndCutLargest(result.largestFiles);
    // Has to follow the merge above, or the last report would lack the unfinished batches.
    shared.reportFinal();

    result.root = std::move(rootNode);
    result.unreadable = shared.unreadable();
    result.unreadablePaths = shared.unreadablePaths();
    result.duration = double(clock.nsecsElapsed()) / 1e9;
    // Being able to list the home trash is taken as the sign of full disk access.
    result.fullDiskAccess = canListHomeTrash();
    return {std::move(result), std::nullopt};
}

} // namespace qb
