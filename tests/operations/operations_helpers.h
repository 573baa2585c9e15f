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

// Waits until FileOperations::shared() has no transfer, restore, undo or copy job in
// flight (each is an object the service owns until it has answered) and what they
// queued was delivered. Afterwards a request made by mistake has done all it would do.
// The trash's deletions in the background are no such objects: wait for their answer.
bool waitForFileOperations(int timeoutMs = 30000);

// The number of FilesChanged notices delivered while `work` runs and until
// FileOperations has settled after it.
int filesChangedDuring(const std::function<void()> &work);

} // namespace qb::test
