#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/tree_size.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace qb {

class CancelFlag;
class CopyProgress;

struct CopyPair {
    FilePath source;
    FilePath destination;
};

struct CopyOutcome {
    bool arrived = false; // the whole item stands at its destination
    std::optional<QString> error; // set on failure, and for a move whose original stayed
};

// The background half of a copy job: copies each pair in order (on a pool thread),
// one outcome per pair. Once the flag is set, the running copy stops and removes what
// it made, and every later pair is reported cancelled without being touched. A move
// removes each source only after its whole copy arrived; a source that cannot be
// removed is reported while its copy stands. Files with several names keep them as
// links across the items of the job.
std::vector<CopyOutcome> performCopyJob(const std::vector<CopyPair> &pairs, bool move,
    const std::vector<TreeMeasure> &sizes, const CancelFlag &flag, CopyProgress &progress);

// The whole background life of a copy job: measures the sources (stopping early once
// the flag is set), tells `measured` the totals, then runs performCopyJob.
std::vector<CopyOutcome> measureAndCopy(const std::vector<CopyPair> &pairs, bool move, const CancelFlag &flag,
    CopyProgress &progress, const std::function<void(const TreeMeasure &total)> &measured);

} // namespace qb
