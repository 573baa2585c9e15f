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
// ones in one job). Calls `finished` once, then deletes itself.
class UndoTask final : public QObject {
public:
    UndoTask(FileOperations &operations, UndoAction action, std::function<void(const UndoOutcome &)> finished);

    void start() { runSteps(); }

private:
    struct QueuedCopy {
        CopyPair pair;
        bool outOfTrash = false;
    };

    void runSteps();
    void undoStep(const UndoStep &step);
    bool touchesQueued(const UndoStep &step) const;
    void runQueuedCopies();
    void takeCopyOutcomes(const std::vector<CopyOutcome> &outcomes);
    void finish();

    FileOperations &m_operations;
    UndoAction m_action;
    std::function<void(const UndoOutcome &)> m_finished;
    qsizetype m_next; // index of the next step to take back, counting down
    std::vector<QueuedCopy> m_queued;
    QStringList m_errors;
};

} // namespace qb
