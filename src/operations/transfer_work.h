#pragma once

#include "operations/conflict_request.h"
#include "operations/undo_action.h"
#include "platform/fs/file_path.h"
#include "platform/fs/tree_size.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace qb {

class CancelFlag;
class CopyProgress;
struct CopyOutcome;

// What one transfer does to the file system, apart from the main thread: it is handed
// to a worker by value for its two phases and handed back with their results, so no
// thread ever shares it. planItems() looks at the sources; execute(), after the name
// question, renames, sends replaced items to the trash, measures and copies.
class TransferWork final {
public:
    struct Plan {
        FilePath source;
        FilePath destination;
        bool replace = false;
        bool conflict = false;
        std::optional<FilePath> trashedExisting; // where the replaced item went
    };
    using Measured = std::function<void(const TreeMeasure &total)>;

    TransferWork(const FilePath &folder, bool move) : m_folder(folder), m_move(move) { }

    // Plans the distinct `sources` in order; stops, every source cancelled, once `flag` is set.
    void planItems(const QList<FilePath> &sources, const CancelFlag &flag);
    // With the answer to the name question (keepBoth when there was none): carries the
    // plans out. `measured` gets the totals of what is copied before the copy begins.
    void execute(ConflictChoice choice, const CancelFlag &flag, CopyProgress &progress, const Measured &measured);

    const std::vector<Plan> &plans() const { return m_plans; }
    bool destinationIsMount() const { return m_destinationIsMount; }
    bool wasCancelledInPlanning() const { return m_cancelledInPlanning; }
    // Whether anything was tried on disk (and FilesChanged is due).
    bool executed() const { return m_executed; }
    const QList<UndoStep> &steps() const { return m_steps; }
    const QList<FilePath> &done() const { return m_done; }
    const QStringList &errors() const { return m_errors; }

private:
    void giveDistinctNames(ConflictChoice choice);
    void refuseUnsafeReplacements();
    void moveWithinVolume(const CancelFlag &flag);
    void copyTheRest(const CancelFlag &flag, CopyProgress &progress, const Measured &measured);
    void takeCopyOutcomes(const std::vector<CopyOutcome> &outcomes);
    [[nodiscard]] bool trashExisting(Plan &plan);
    void bringBackReplaced(const Plan &plan);

    FilePath m_folder;
    bool m_move;
    bool m_destinationIsMount = false;
    bool m_cancelledInPlanning = false;
    bool m_executed = false;
    std::vector<Plan> m_plans;
    std::vector<Plan> m_copyPlans;
    QList<UndoStep> m_steps;
    QList<FilePath> m_done;
    QStringList m_errors; // one text per failure, in the order they happened
};

} // namespace qb
