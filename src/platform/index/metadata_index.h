#pragma once

#include "platform/fs/file_path.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qb {

// What a search asks of the desktop's metadata index.
struct IndexRequest {
    // The query in the index's predicate syntax: comparisons `attribute == "value"`
    // with modifier letters (c ignores case, d diacritics, w compares word by word)
    // joined by " && " and " || " and grouped by parentheses. Attributes:
    // kMDItemFSName (the file name; "*" in the value is any run, "?" one character),
    // kMDItemTextContent (the indexed text of the file; a trailing "*" makes the last
    // word a prefix), kMDItemContentType and kMDItemContentTypeTree (file types; an
    // index may ignore them, since every result is tested again).
    QString predicate;
    FilePath root; // only entries below it (the root itself is never one)
    int limit = 0; // at most this many paths; 0 for no limit
};

enum class IndexOutcome {
    finished, // every path was handed over (or the handler asked to stop)
    refused, // no index answers, or it cannot run this predicate: nothing was handed over
};

// A metadata index asked for the paths that may match a predicate. Its answers are a
// coarse pre-selection: callers test every path again against the file itself.
class MetadataIndex {
public:
    // Receives one burst of paths; returns false to end the run early.
    using BurstHandler = std::function<bool(std::vector<FilePath> paths)>;
    using CancelCheck = std::function<bool()>;

    virtual ~MetadataIndex() = default;

    // Runs the request to its end, blocking the calling thread (callers run it on a
    // worker thread). Paths arrive in bursts, at most one burst per quarter second,
    // each non-empty; a path may come more than once. `cancelled` is polled between
    // results: once it holds, the run ends as soon as it can, with Finished.
    // Thread-safe: several runs may go on at once.
    virtual IndexOutcome run(const IndexRequest &request, const CancelCheck &cancelled, const BurstHandler &burst) = 0;

    // The process's index, used by every search made without an index of its own:
    // the Tracker file index on the session bus, unless replaced. Thread-safe.
    static std::shared_ptr<MetadataIndex> shared();
    // Replaces the process's index (tests install a scripted one); null restores Tracker.
    static void setShared(std::shared_ptr<MetadataIndex> index);
};

// The file index of Tracker 3 ("org.freedesktop.Tracker3.Miner.Files" on the session
// bus), asked through libtracker-sparql. Refuses when no session bus can be reached,
// when that service is not running there (it is never started for us), or when the
// predicate cannot be read. File names are matched by the index as the predicate
// says; contents through its full-text search, which ignores case and, depending on
// how the index was built, may or may not ignore accents.
std::shared_ptr<MetadataIndex> makeTrackerIndex();

} // namespace qb
