/*
 * Plans and performs a transfer, blocking on the file system throughout, so it belongs on a worker
 * thread. planItems() must come first: it turns sources into plans with a destination and a
 * conflict mark. execute() then applies the user's choice, settles names, refuses dangerous
 * replacements, renames what it can and copies the remainder. Errors, undo steps and arrived items
 * gather in shared lists as the phases go, and a failed item does not stop the others.
 */
#include "operations/transfer_work.h"

#include "operations/copy_progress.h"
#include "operations/copy_worker.h"
#include "operations/file_names.h"
#include "operations/file_operations.h"
#include "operations/operation_texts.h"
#include "platform/desktop/folder_names.h"
#include "platform/fs/cancel_flag.h"
#include "platform/fs/file_identity.h"
#include "platform/fs/file_status.h"
#include "platform/fs/mount_points.h"
#include "platform/fs/rename_no_replace.h"
#include "platform/trash/trash.h"

#include <set>

namespace qb {

namespace {

bool isRealFolder(const FilePath &path)
{
    // Links are not followed, so a symlink to a folder is no real folder here and is handled as
    // the link it is.
    const std::optional<FileStatus> status = statPath(path, FollowLinks::no);
    return status && status->isDirectory() && !status->isSymlink;
}

} // namespace

void TransferWork::planItems(const QList<FilePath> &sources, const CancelFlag &flag)
{
    m_destinationIsMount = isMountPoint(m_folder);
    for (const FilePath &source : sources) {
        // Looked at once each call returns: a hung source holds the cancel no longer.
        if (flag.isCancelled())
            break;
        const QByteArray name = source.lastComponentBytes();
        // The root has no last component and so no name to arrive under; it is passed over without
        // an error.
        if (name.isEmpty())
            continue;
        if (source.parent() == m_folder) {
            // Already there: a move has nothing to do, a copy is a duplicate beside it.
            if (!m_move)
                m_plans.push_back(
                    Plan{source, duplicateAddress(m_folder, name, pathExists), false, false, std::nullopt});
            continue;
        }
        // Copying a folder into itself would never reach an end, as the copy would keep meeting
        // its own output. Symlinks are exempt, since only the link travels.
        if (isRealFolder(source) && (m_folder.isSameOrInside(source) || isFolderSameOrInside(m_folder, source))) {
            m_errors << intoItselfText(source, m_move);
            continue;
        }
        if (m_move) {
            if (const std::optional<FsError> refusal = mountPointWithinError(source)) {
                m_errors << moveFailureText(source, *refusal);
                continue;
            }
        }
        const FilePath destination = m_folder.child(name);
        // The conflict mark is only a snapshot of the disk. Two sources with the same new name are
        // both unmarked here, and giveDistinctNames() separates them later.
        m_plans.push_back(Plan{source, destination, false, pathExists(destination), std::nullopt});
    }
    // Tested again after the loop to catch a cancel during the last item. A cancelled plan reports
    // one message per source, so 3 sources give 3, in place of what was found before.
    if (flag.isCancelled()) {
        m_cancelledInPlanning = true;
        m_plans.clear();
        m_errors = QStringList(sources.size(), cancelledText());
    }
}

void TransferWork::execute(
    ConflictChoice choice, const CancelFlag &flag, CopyProgress &progress, const Measured &measured)
{
    if (choice == ConflictChoice::cancel) {
        m_plans.clear();
        m_errors.clear();
        return;
    }
    if (choice == ConflictChoice::skip)
        std::erase_if(m_plans, [](const Plan &plan) { return plan.conflict; });
    if (choice == ConflictChoice::replace) {
        for (Plan &plan : m_plans)
            plan.replace = plan.conflict;
    }
    // Names come before the refusals, because naming can change a destination and withdraw a
    // replacement, and the refusals must judge the final pair.
    giveDistinctNames(choice);
    refuseUnsafeReplacements();
    if (m_plans.empty())
        return;
    m_executed = true;
    moveWithinVolume(flag);
    copyTheRest(flag, progress, measured);
}

void TransferWork::giveDistinctNames(ConflictChoice choice)
{
    // Holds the destinations already given out, none of which need exist yet. Example: "/x/a.txt"
    // and "/y/a.txt" go to a folder that has an "a.txt", with replace chosen. The first keeps that
    // address and replaces the item; the second finds it claimed and gets a free name.
    std::set<QByteArray> claimed;
    const NameTaken taken = [&](const FilePath &path) { return claimed.contains(path.bytes()) || pathExists(path); };
    for (Plan &plan : m_plans) {
        const QByteArray name = plan.source.lastComponentBytes();
        if (plan.conflict && choice == ConflictChoice::keepBoth) {
            plan.destination = uniqueAddress(name, m_folder, taken);
        } else if (claimed.contains(plan.destination.bytes())) {
            // Two items of this transfer with one name: the later one is numbered and
            // never replaces what the earlier one brought.
            plan.destination = uniqueAddress(name, m_folder, taken);
            plan.replace = false;
        }
        claimed.insert(plan.destination.bytes());
    }
}

void TransferWork::refuseUnsafeReplacements()
{
    std::erase_if(m_plans, [this](const Plan &plan) {
        if (!plan.replace)
            return false;
        // Sending the existing item to the trash would take the source with it.
        if (isSameEntry(plan.source, plan.destination)) {
            m_errors << replaceWithItselfText(plan.destination);
            return true;
        }
        // Moving "/d/notas/notas" into "/d" would replace "/d/notas", the folder that holds the
        // source, so trashing it would carry the source off. The second test starts from the
        // source's parent because the source itself may be a file.
        if (plan.source.isSameOrInside(plan.destination)
            || (isRealFolder(plan.destination) && isFolderSameOrInside(plan.source.parent(), plan.destination))) {
            m_errors << replaceContainerText(plan.destination);
            return true;
        }
        return false;
    });
}

bool TransferWork::trashExisting(Plan &plan)
{
    FilePath trashed;
    if (const std::optional<TrashFailure> failure = moveToTrash(plan.destination, &trashed)) {
        m_errors << failure->text(plan.destination);
        return false;
    }
    // Recorded as soon as the item is in the trash, so the steps stay in the order things
    // happened. bringBackReplaced() looks for an equal step to take out again.
    m_steps << UndoStep::moved(plan.destination, trashed);
    plan.trashedExisting = trashed;
    return true;
}

void TransferWork::bringBackReplaced(const Plan &plan)
{
    // Set only by a successful trashExisting(), so plans that replaced nothing pass through
    // untouched.
    if (!plan.trashedExisting)
        return;
    if (const std::optional<FsError> error = restoreTrashedItem(*plan.trashedExisting, plan.destination)) {
        m_errors << replacedLeftInTrashText(plan.destination, *error);
        return;
    }
    // The step goes only once the item is back. If the restore failed, the item is still in the
    // trash and the step still describes that.
    m_steps.removeAll(UndoStep::moved(plan.destination, *plan.trashedExisting));
}

void TransferWork::moveWithinVolume(const CancelFlag &flag)
{
    if (!m_move) {
        m_copyPlans = m_plans;
        return;
    }
    for (Plan &plan : m_plans) {
        if (flag.isCancelled()) {
            m_errors << cancelledText();
            // Continues instead of stopping, so that each item left gets its own cancelled
            // message.
            continue;
        }
        if (!FileOperations::isSameVolume(plan.source, m_folder)) {
            m_copyPlans.push_back(plan);
            continue;
        }
        // The old item must leave first, since the rename refuses an occupied destination. If it
        // cannot be trashed, the error is already noted and the source stays where it is.
        if (plan.replace && !trashExisting(plan))
            continue;
        const std::optional<FsError> error = renameNoReplace(plan.source, plan.destination);
        if (!error) {
            m_steps << UndoStep::moved(plan.source, plan.destination);
            m_done << plan.destination;
        } else if (error->isCrossDevice()) {
            // One device, two mounts (a bind mount): the rename cannot cross, a copy can.
            m_copyPlans.push_back(plan);
        } else {
            m_errors << moveFailureText(plan.source, *error);
            bringBackReplaced(plan);
        }
    }
}

void TransferWork::copyTheRest(const CancelFlag &flag, CopyProgress &progress, const Measured &measured)
{
    if (m_copyPlans.empty())
        return;
    std::vector<CopyPair> pairs;
    for (Plan &plan : m_copyPlans) {
        // A replaced item that cannot go to the trash stays, and its copy then fails on
        // it. A cancelled job leaves it where it is. The failure is already among the
        // errors, and the pair keeps its place so that outcomes match plans by index.
        if (plan.replace && !plan.trashedExisting && !flag.isCancelled())
            (void)trashExisting(plan);
        pairs.push_back(CopyPair{plan.source, plan.destination});
    }
    takeCopyOutcomes(measureAndCopy(pairs, m_move, flag, progress, measured));
}

void TransferWork::takeCopyOutcomes(const std::vector<CopyOutcome> &outcomes)
{
    // Outcome i belongs to plan i, which holds because copyTheRest() makes one pair for each plan,
    // in order.
    for (size_t i = 0; i < m_copyPlans.size() && i < outcomes.size(); ++i) {
        const Plan &plan = m_copyPlans[i];
        const CopyOutcome &outcome = outcomes[i];
        if (outcome.arrived) {
            m_done << plan.destination;
            m_steps << (m_move ? UndoStep::moved(plan.source, plan.destination) : UndoStep::created(plan.destination));
        }
        if (outcome.error)
            m_errors << *outcome.error;
        // Only a copy that did not arrive gives the old item its place back. One that arrived with
        // an error, such as a move whose original stayed, occupies the destination.
        if (!outcome.arrived)
            bringBackReplaced(plan);
    }
}

} // namespace qb
