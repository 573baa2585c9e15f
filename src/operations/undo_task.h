#pragma once

#include "operations/copy_worker.h"
#include "operations/undo_action.h"

#include "operations/copy_progress.h"

#include <QObject>
#include <QUuid>

#include <memory>
#include <optional>

#include <functional>
#include <vector>

namespace qb {

class FileOperations;
struct CopyOutcome;

// Takes back one undo entry, step by step from the last, as a job with a card that
// counts the steps: renames and trashing on a pool thread, moves back across file
// systems as copy jobs (consecutive independent ones in one job). A cancel stops
// before the next step. An item whose old address is held by another item of the same
// entry, still to be taken back (names swapped, passed along a chain or rotated),
// waits under a temporary name beside that address and takes it at the end, so any
// exchange of names undoes. Calls `finished` once, then deletes itself.
class UndoTask final : public QObject {
public:
    UndoTask(FileOperations &operations, UndoAction action, std::function<void(const UndoOutcome &)> finished);

    void start();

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

    // On the main thread: hands the steps to a pool thread.
    void runSteps();
    // On a pool thread, then back on the main thread for copies and the end.
    void runStepsInBackground();
    void undoStep(const UndoStep &step);
    bool isHeldByPendingStep(const FilePath &address) const;
    [[nodiscard]] bool setAside(const UndoStep &step, bool outOfTrash);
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
    QUuid m_jobId;
    std::shared_ptr<CancelFlag> m_cancelFlag;
    // Used by one thread at a time: the worker that runs the steps.
    std::optional<CopyProgress> m_progress;
};

} // namespace qb
