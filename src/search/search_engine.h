#pragma once

#include "items/file_item.h"
#include "search/search_query.h"

#include <QList>
#include <QObject>

#include <functional>
#include <memory>

namespace qb {

class CancelFlag;
class MetadataIndex;
struct SearchRequest;

// Finds files below a folder for a tab's search. Two sources run side by side on the
// search thread pool: the metadata index (the only one that looks into contents) and
// a walk of the folder tree (names only, finds what the index lacks). Both test what
// they find against the query, set each record's relevance, and hand batches to the
// owner on the main thread. The sources are not merged: a file both find is delivered
// twice, and the owner keeps one.
//
// Main thread only. Promises to the owner:
// - `onResults` gets only non-empty batches, only of the current search, every record
//   having passed the query and carrying its relevance, in the order its source found
//   them. The walk hands over a batch of 200, or at its first hit after more than 0.3 s
//   since its last hand-over, and what is left at its end; the index, one batch per
//   burst of its answers (at most four a second). Each source stops at 5000.
// - `onFinished` comes exactly once per start, after both sources are done; an index
//   that is missing, refuses the query or fails counts as done (the walk alone then
//   serves, and the search ends when the walk does).
// - After cancel() or a new start nothing of the earlier search arrives: every start
//   and cancel bumps `generation`, and work of another generation is dropped on the
//   main thread. A cancelled search never calls `onFinished`.
// - Deliveries are queued calls: the walk never waits for the main thread.
class SearchEngine final : public QObject {
    Q_OBJECT

public:
    struct Options {
        bool includeSubfolders = true; // the whole tree below the root, not only its direct entries
        bool showHidden = false; // include entries whose names begin with "."
        bool includeContents = true; // the index also matches file contents
    };

    static constexpr int maxResultsPerSource = 5000;

    // An engine asking the process's metadata index (MetadataIndex::shared()).
    explicit SearchEngine(QObject *parent = nullptr);
    // An engine asking `index`; none runs the walk alone.
    explicit SearchEngine(std::shared_ptr<MetadataIndex> index, QObject *parent = nullptr);
    // Cancels the running search; its workers end on their own and deliver nothing.
    ~SearchEngine() override;

    // Receives each batch of results of the running search.
    std::function<void(const QList<FileItem> &)> onResults;
    // Called once when both sources of the running search are done.
    std::function<void()> onFinished;

    // Cancels any running search, then searches `root` (standardized here) for
    // `query`: the index source first, then the walk.
    void start(const SearchQuery &query, const FilePath &root, const Options &options);
    // Stops everything and discards outstanding work. Nothing is called back.
    void cancel();

    // Number of the current search, bumped by every start and cancel.
    qint64 generation() const { return m_generation; }
    // Sources of the current search still running (0, 1 or 2).
    int pending() const { return m_pending; }
    bool isRunning() const { return m_pending > 0; }

private:
    struct Delivery;

    void startSpotlight();
    void startScan();
    void deliver(const QList<FileItem> &batch, qint64 generation);
    void sourceFinished(qint64 generation);

    std::shared_ptr<MetadataIndex> m_index;
    std::shared_ptr<const SearchRequest> m_request;
    // Set by cancel: the workers of the search stop at their next step.
    std::shared_ptr<CancelFlag> m_cancelled;
    qint64 m_generation = 0;
    int m_pending = 0;
};

} // namespace qb
