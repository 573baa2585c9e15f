/*
 * Produces the results of a search in two ways: scanTree walks the disk below the request's root,
 * and keptIndexAnswers sifts paths an index has already answered with. Both try the clauses on the
 * name before they build a record, then let SearchQuery::matches decide and store the relevance in
 * the record. Their clause tests differ because an index answer may rest on contents the walk does
 * not look at. In scanTree the walking threads share a match counter and a lock around deliver,
 * while each fills a batch of its own.
 */
#include "search/search_sources.h"

#include "platform/fs/cancel_flag.h"
#include "platform/fs/directory_walk.h"
#include "search/folded_text.h"

#include <QElapsedTimer>

#include <sched.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>

namespace qb {

namespace {

using Scope = SearchQuery::Term::Scope;

// Clauses are joined by "and", the terms in one by "or": (a or b) and c needs c plus one of a and
// b. An empty clause fails the query, since none_of holds for an empty range.
template <typename TermPasses> bool everyClauseHasPassingTerm(const SearchQuery &query, TermPasses passes)
{
    for (const QList<SearchQuery::Term> &clause : query.clauses) {
        if (std::none_of(clause.cbegin(), clause.cend(), passes))
            return false;
    }
    return true;
}

// Whether a path below the root passes through, or is, an entry whose name begins
// with ".". Hidden folders above the root do not count: the user is already inside.
bool isHiddenBelow(const FilePath &path, const FilePath &root)
{
    const QByteArray &bytes = path.bytes();
    // The path must already be known to lie inside the root, as only the root's length is used.
    // With root /home/u and path /home/u/.cfg/x, start is 7, the slash moves it to 8, and the "."
    // there decides.
    qsizetype start = root.bytes().size();
    while (start < bytes.size()) {
        while (start < bytes.size() && bytes[start] == '/')
            ++start;
        if (start < bytes.size() && bytes[start] == '.')
            return true;
        start = bytes.indexOf('/', start);
        if (start < 0)
            break;
    }
    return false;
}

// A record keeps its score in 32 bits; a query would need millions of terms to pass them.
static qint32 storedRelevance(qint64 score)
{
    // Clamped before the cast, so a large score stays at the maximum instead of wrapping round; a
    // negative one becomes 0.
    return qint32(std::clamp<qint64>(score, 0, std::numeric_limits<qint32>::max()));
}

FileItem withRelevance(FileItem item, const SearchQuery &query)
{
    item.relevance = storedRelevance(query.relevance(item.name));
    return item;
}

FileItem withRelevance(FileItem item, const SearchQuery &query, const FoldedText &name)
{
    item.relevance = storedRelevance(query.relevance(name));
    return item;
}

} // namespace

const std::vector<FilePath> &systemPathsSkippedBySearch()
{
    static const std::vector<FilePath> paths{FilePath("/proc"), FilePath("/sys"), FilePath("/dev"), FilePath("/run")};
    return paths;
}

std::vector<FilePath> mountsSkippedBySearch(
    const FilePath &root, const std::vector<MountPoint> &mounts, const std::vector<FilePath> &volumeFolders)
{
    const FilePath given = root.standardized();
    FilePath real = given;
    // With a null buffer realpath allocates the result, which must be freed after the copy is
    // made. It fails for a root that does not exist, and the path as given is then used.
    if (char *resolved = ::realpath(given.c_str(), nullptr)) {
        real = FilePath(QByteArray(resolved));
        ::free(resolved);
    }
    const auto startsInside = [&](const FilePath &folder) { return real.isSameOrInside(folder); };
    // True for a start at /mnt as well as at /mnt/disk/x; no mount is then skipped for being
    // another volume, though remote ones still are.
    const bool walksAllVolumes = std::any_of(volumeFolders.begin(), volumeFolders.end(), startsInside);
    std::vector<FilePath> skipped;
    for (const MountPoint &mount : mounts) {
        const FilePath point = mount.path.standardized();
        if (point == real || !point.isSameOrInside(real))
            continue;
        const bool remote = isNetworkFileSystem(mount.type) || mount.type == "fuse" || mount.type == "fuseblk"
            || mount.type.startsWith("fuse.");
        // A mount on the volume folder itself is not another volume: one at /media is entered, one
        // at /media/disk is not.
        const bool otherVolume = !walksAllVolumes
            && std::any_of(volumeFolders.begin(), volumeFolders.end(),
                [&](const FilePath &folder) { return point.isSameOrInside(folder) && point != folder; });
        if (!remote && !otherVolume)
            continue;
        // The kernel's path is carried back under the root as given: for /home/u/link resolving to
        // /data/p, the mount /data/p/nas gives "nas" and then /home/u/link/nas. The root "/"
        // already ends in the separator, hence the offset of 1.
        const QByteArray below = point.bytes().mid(real.isRoot() ? 1 : real.bytes().size() + 1);
        skipped.push_back(FilePath(given.bytes() + (given.isRoot() ? "" : "/") + below));
    }
    return skipped;
}

bool namePassesClauses(const SearchQuery &query, const QString &name)
{
    return namePassesClauses(query, FoldedText(name));
}

bool namePassesClauses(const SearchQuery &query, const FoldedText &name)
{
    return everyClauseHasPassingTerm(
        query, [&](const SearchQuery::Term &term) { return term.scope() != Scope::content && term.matchesName(name); });
}

bool indexAnswerPassesClauses(const SearchQuery &query, const QString &name, bool includeContents)
{
    return everyClauseHasPassingTerm(query, [&](const SearchQuery::Term &term) {
        return term.scope() == Scope::content || term.matchesName(name)
            || (includeContents && term.scope() == Scope::any && !term.regex());
    });
}

QList<FileItem> keptIndexAnswers(const std::vector<FilePath> &paths, const SearchRequest &request)
{
    QList<FileItem> kept;
    for (const FilePath &path : paths) {
        const FilePath address = path.standardized();
        // The comparison relies on both sides being standardized: the answer is made so just
        // above, the root by whoever fills the request.
        if (address == request.root || !address.isSameOrInside(request.root))
            continue;
        if (!request.includeSubfolders && address.parent() != request.root)
            continue;
        if (!request.showHidden && isHiddenBelow(address, request.root))
            continue;
        if (!indexAnswerPassesClauses(request.query, address.lastComponent(), request.includeContents))
            continue;
        std::optional<FileItem> record = FileItem::fromPath(address);
        if (!record || !request.query.matches(*record))
            continue;
        kept.append(withRelevance(std::move(*record), request.query));
    }
    return kept;
}

int ScanLimits::defaultWalkThreads()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // When the affinity cannot be read, one thread is assumed; 32 allowed processors give 8.
    const int processors = ::sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : 1;
    return std::clamp(processors, 1, 8);
}

std::vector<FilePath> ScanLimits::standardVolumeFolders()
{
    return {FilePath("/media"), FilePath("/run/media"), FilePath("/mnt")};
}

void scanTree(const SearchRequest &request, const ScanLimits &limits, const CancelFlag &cancelled,
    const std::function<void(QList<FileItem>)> &deliver)
{
    WalkOptions options;
    options.descend = request.includeSubfolders;
    options.includeHidden = request.showHidden;
    options.skippedPaths = systemPathsSkippedBySearch();
    if (request.includeSubfolders) {
        for (FilePath &mount : mountsSkippedBySearch(request.root, mountPoints(), limits.volumeFolders))
            options.skippedPaths.push_back(std::move(mount));
    }
    const bool testsNames = !request.query.clauses.isEmpty();

    // Each walking thread gathers its own batch; hand-overs go out one at a time.
    struct Gathered {
        QList<FileItem> batch;
        QElapsedTimer sinceDelivery;
    };
    const int threads = limits.walkThreads;
    // Indexed by the walk's thread number, so appending needs no lock. There is one slot even when
    // walkThreads is 0 or negative.
    std::vector<Gathered> gathered(size_t(std::max(threads, 1)));
    for (Gathered &one : gathered)
        one.sinceDelivery.start();
    std::mutex delivering;
    std::atomic<int> matches = 0;
    // Cancellation is checked under the lock because it may be set while a thread waits for its
    // turn. The exchange leaves an empty batch to fill again.
    const auto handOver = [&](Gathered &one) {
        const std::lock_guard lock(delivering);
        if (!cancelled.isCancelled())
            deliver(std::exchange(one.batch, {}));
        one.sinceDelivery.restart();
    };

    walkTreeInParallel(request.root, options, threads, [&](const WalkEntry &entry, int thread) {
        if (cancelled.isCancelled())
            return WalkStep::stop;
        // The name is folded once, for the clauses, the filters and the score.
        const FoldedText name = FoldedText::fromUtf8(entry.name);
        if (testsNames && !namePassesClauses(request.query, name))
            return WalkStep::proceed;
        const std::optional<FileStatus> status = entry.status();
        if (!status)
            return WalkStep::proceed;
        FileItem record = FileItem::fromStatus(entry.path(), *status);
        if (!request.query.matches(record, name))
            return WalkStep::proceed;
        // The atomic increment gives each match its own number across threads. With a maximum of
        // 5000, match 5000 is kept and ends the walk, and a 5001st found meanwhile by another
        // thread is dropped.
        const int found = ++matches;
        if (found > limits.maxMatches)
            return WalkStep::stop;
        Gathered &one = gathered[size_t(thread)];
        one.batch.append(withRelevance(std::move(record), request.query, name));
        if (found == limits.maxMatches)
            return WalkStep::stop;
        if (one.batch.size() >= limits.batchSize || one.sinceDelivery.elapsed() > limits.batchAgeMs)
            handOver(one);
        return WalkStep::proceed;
    });
    // The walk has returned, so no other thread touches the batches and no lock is taken. This
    // hands over what was left below the size and age limits, including the match that reached the
    // maximum.
    for (Gathered &one : gathered) {
        if (!one.batch.isEmpty() && !cancelled.isCancelled())
            deliver(std::move(one.batch));
    }
}

} // namespace qb
