#pragma once

#include "operations/conflict_request.h"
#include "operations/file_operations.h"
#include "operations/undo_action.h"

#include <optional>

namespace qb::test {

inline FileOperations &operations()
{
    return FileOperations::shared();
}

// One transfer through FileOperations::shared(), run to its end on the event loop.
// A name question is answered with `answer` (its names land in `askedNames`); a
// question without an answer given fails the test and is cancelled.
TransferResult runTransfer(const QList<FilePath> &paths, const FilePath &folder, bool move,
    std::optional<ConflictChoice> answer = std::nullopt, QStringList *askedNames = nullptr);

// One undo of FileOperations::shared(), run to its end.
UndoOutcome runUndo();

// The number of FilesChanged notices delivered while `work` runs and shortly after.
int filesChangedDuring(const std::function<void()> &work);

} // namespace qb::test
