#pragma once

#include "operations/copy_worker.h"
#include "operations/undo_action.h"

#include <QObject>

#include <functional>
#include <vector>

namespace qb {

class FileOperations;
struct CopyOutcome;

// Takes back one undo entry, step by step from the last: renames and trashing on the
// main thread, moves back across file systems as copy jobs (consecutive independent
// ones in one job). An item whose old address is held by another item of the same
// entry, still to be taken back (names swapped, passed along a chain or rotated),
// waits under a temporary name beside that address and takes it at the end, so any
// exchange of names undoes. Calls `finished` once, then deletes itself.
class UndoTask final : public QObject {
public:
    UndoTask(FileOperations &operations, UndoAction action, std::function<void(const UndoOutcome &)> finished);

    void start() { runSteps(); }

private:
    struct QueuedCopy {
        CopyPair pair;
        bool outOfTrash = false;
    };
    // An item set aside at `temporary` until its old address `step.from` is free.
    struct SetAside {
        UndoStep step;
        FilePath temporary;
        bool outOfTrash = false;
    };

    void runSteps();
    void undoStep(const UndoStep &step);
    bool isHeldByPendingStep(const FilePath &address) const;
    bool setAside(const UndoStep &step, bool outOfTrash);
    void takeSetAsideAddresses();
    bool touchesQueued(const UndoStep &step) const;
    void runQueuedCopies();
    void takeCopyOutcomes(const std::vector<CopyOutcome> &outcomes);
    void finish();

    FileOperations &m_operations;
    UndoAction m_action;
    std::function<void(const UndoOutcome &)> m_finished;
    qsizetype m_next; // index of the next step to take back, counting down
    std::vector<QueuedCopy> m_queued;
    std::vector<SetAside> m_setAside;
    QStringList m_errors;
};

} // namespace qb
