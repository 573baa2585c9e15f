/*
 * Carries out a copy or move job on the worker's side and gives one outcome per pair, in the order
 * of the pairs. measureAndCopy measures every source first and hands the sizes to performCopyJob,
 * which copies the items one by one and feeds the progress. A failed item does not stop the ones
 * after it.
 */
#include "operations/copy_worker.h"

#include "operations/copy_progress.h"
#include "operations/operation_texts.h"
#include "platform/fs/cancel_flag.h"
#include "platform/fs/mount_points.h"
#include "platform/fs/tree_copier.h"
#include "platform/fs/tree_removal.h"

namespace qb {

std::vector<CopyOutcome> performCopyJob(const std::vector<CopyPair> &pairs, bool move,
    const std::vector<TreeMeasure> &sizes, const CancelFlag &flag, CopyProgress &progress)
{
    std::vector<CopyOutcome> outcomes;
    outcomes.reserve(pairs.size());
    // Hard links between the items of the job stay links, as they do within one item.
    CopiedLinks links;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const CopyPair &pair = pairs[i];
        CopyOutcome outcome;
        // The loop goes on after a cancel so that each remaining pair still gets its outcome.
        if (flag.isCancelled()) {
            outcome.error = cancelledText();
            outcomes.push_back(std::move(outcome));
            continue;
        }
        // What is mounted in an item to move would be copied, and then kept at the source.
        if (move) {
            if (const std::optional<FsError> refusal = mountPointWithinError(pair.source)) {
                outcome.error = moveFailureText(pair.source, *refusal);
                outcomes.push_back(std::move(outcome));
                continue;
            }
        }
        progress.beginItem(pair.source.lastComponent());
        if (const std::optional<CopyFailure> failure =
                copyTree(pair.source, pair.destination, &flag, &progress, &links)) {
            outcome.error = copyFailureText(pair.source, *failure, move);
        } else {
            outcome.arrived = true;
            // Never cancelled half-way: a half-removed original helps nobody.
            if (move) {
                // `arrived` stays true when the removal fails: the caller then sees a complete
                // copy and an error together.
                if (const std::optional<FsError> error = removeTree(pair.source))
                    outcome.error = sourceNotRemovedText(pair.source, *error);
            }
        }
        // A failed copy also counts with its full measured size. Items refused or cancelled before
        // beginItem add nothing, and a pair without a size counts as zero.
        progress.endItem(i < sizes.size() ? sizes[i] : TreeMeasure{});
        outcomes.push_back(std::move(outcome));
    }
    return outcomes;
}

std::vector<CopyOutcome> measureAndCopy(const std::vector<CopyPair> &pairs, bool move, const CancelFlag &flag,
    CopyProgress &progress, const std::function<void(const TreeMeasure &total)> &measured)
{
    std::vector<TreeMeasure> sizes;
    TreeMeasure total;
    for (const CopyPair &pair : pairs) {
        // One size is added per pair, even after a cancel, because performCopyJob finds the sizes
        // by the pair's index.
        sizes.push_back(measureTree(pair.source, &flag));
        total.bytes += sizes.back().bytes;
        total.files += sizes.back().files;
    }
    if (measured)
        measured(total);
    return performCopyJob(pairs, move, sizes, flag, progress);
}

} // namespace qb
