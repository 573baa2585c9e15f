#pragma once

#include "items/file_item.h"
#include "platform/fs/mount_points.h"
#include "search/search_query.h"

#include <QList>

#include <functional>
#include <vector>

// The two sources of a search, as plain functions that run on a worker thread: the
// walk of the folder tree and the filter of the metadata index's answers. SearchEngine
// runs them side by side; they share nothing but the request they are given.

namespace qb {

class CancelFlag;
class FoldedText;

// What one search looks for, and where. Fixed once the search starts, so that both
// sources may read it from their threads.
struct SearchRequest {
    SearchQuery query;
    FilePath root; // standardized; never a result itself
    bool includeSubfolders = true; // false: only the root's direct entries
    bool showHidden = false; // false: no entry whose name, or a folder's below the root, begins with "."
    bool includeContents = true; // the index may match a term in a file's contents
};

// How much the walk hands over and when.
struct ScanLimits {
    int maxMatches = 5000; // the walk ends at this many results
    int batchSize = 200; // a batch this big is handed over at once
    int batchAgeMs = 300; // a hit found longer than this after the last hand-over is handed over with its batch
    int walkThreads = defaultWalkThreads(); // threads that walk the tree at once (see walkTreeInParallel)
    // Folders where other volumes are mounted (see mountsSkippedBySearch).
    std::vector<FilePath> volumeFolders = standardVolumeFolders();

    // The processors this process may run on, at most eight, so that a search on a
    // large machine does not start dozens of threads for a handful of top folders.
    static int defaultWalkThreads();
    // /media, /run/media and /mnt.
    static std::vector<FilePath> standardVolumeFolders();
};

// Folders a walk from "/" never enters: kernel and device file systems whose entries
// are not files anyone searches for, and which can be endless or block on reads.
const std::vector<FilePath> &systemPathsSkippedBySearch();

// The mount points below `root` that a walk from it does not enter, each under `root`
// as given (symlinks above it resolved to compare with the kernel's list): file systems
// on other machines or in user space (network, FUSE) anywhere, whose server may stall
// every read, and other volumes mounted in one of `volumeFolders` unless the walk
// starts in that folder. A mount at the root itself is where the user is: searched.
std::vector<FilePath> mountsSkippedBySearch(
    const FilePath &root, const std::vector<MountPoint> &mounts, const std::vector<FilePath> &volumeFolders);

// The clause test of the walk: every clause has a term whose name test passes; a
// term of contents scope never passes. A query without clauses passes.
bool namePassesClauses(const SearchQuery &query, const QString &name);
bool namePassesClauses(const SearchQuery &query, const FoldedText &name);

// The clause test of the index's answers, looser than the walk's: a term of contents
// scope passes (the index has looked at the contents), and with `includeContents` so
// does a term of any scope without a wildcard (the index may have matched it in the
// contents, and a wildcard always describes a name).
bool indexAnswerPassesClauses(const SearchQuery &query, const QString &name, bool includeContents);

// The records of the index's answers that the search keeps, in the order given: below
// the root (and directly in it without subfolders), not hidden below the root unless
// hidden entries are shown, passing the clause test, still there, and passing
// SearchQuery::matches. Each carries its relevance.
QList<FileItem> keptIndexAnswers(const std::vector<FilePath> &paths, const SearchRequest &request);

// Walks the tree below the root (see walkTree: raw names, no symlinks followed, loops
// guarded) without entering systemPathsSkippedBySearch() nor mountsSkippedBySearch()
// (of the mounts this process sees and the limits' volume folders), and hands every record that
// passes the clause test on its name and SearchQuery::matches to `deliver`, with its
// relevance, in batches (see ScanLimits). Entries are read from disk only once their
// name has passed. Stops at the first entry after `cancelled` is set, delivering
// nothing more. Walks on the calling thread and up to `walkThreads` - 1 others, and
// hands batches over from any of them, one at a time; returns once all are done.
void scanTree(const SearchRequest &request, const ScanLimits &limits, const CancelFlag &cancelled,
    const std::function<void(QList<FileItem>)> &deliver);

} // namespace qb
