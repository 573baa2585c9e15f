#pragma once

#include "operations/conflict_request.h"
#include "operations/file_operations.h"

#include <QObject>

#include <optional>
#include <set>

namespace qb {

struct CopyOutcome;

// One call of FileOperations::transfer, from planning to its callback: plans, asks
// about taken names, renames within a file system, copies the rest in one job,
// brings replaced items back when their replacement failed, registers the undo entry
// and posts FilesChanged. Deletes itself when done.
class TransferTask final : public QObject {
public:
    TransferTask(FileOperations &operations, const QList<FilePath> &paths, const FilePath &folder, bool move,
        const QUuid &ownerId, Reply<FileOperations::TransferDone> reply);

    void start();

private:
    struct Plan {
        FilePath source;
        FilePath destination;
        bool replace = false;
        bool conflict = false;
        std::optional<FilePath> trashedExisting; // where the replaced item went
    };

    void makePlans(const QList<FilePath> &sources);
    void apply(ConflictChoice choice);
    void giveDistinctNames(ConflictChoice choice);
    void refuseUnsafeReplacements();
    void moveWithinVolume();
    void copyTheRest();
    void takeCopyOutcomes(const std::vector<CopyOutcome> &outcomes);
    bool trashExisting(Plan &plan);
    void bringBackReplaced(const Plan &plan);
    void finish();

    FileOperations &m_operations;
    QList<FilePath> m_urls;
    FilePath m_folder;
    bool m_move;
    QUuid m_ownerId;
    Reply<FileOperations::TransferDone> m_reply;

    std::vector<Plan> m_plans;
    std::vector<Plan> m_copyPlans;
    QList<UndoStep> m_steps;
    QList<FilePath> m_done;
    QStringList m_errors; // one text per failure, in the order they happened
    bool m_executed = false;
};

} // namespace qb
