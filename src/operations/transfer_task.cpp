#include "operations/transfer_task.h"

#include "operations/copy_worker.h"
#include "operations/file_names.h"
#include "operations/operation_texts.h"
#include "platform/desktop/folder_names.h"
#include "platform/fs/file_identity.h"
#include "platform/fs/file_status.h"
#include "platform/fs/files_changed.h"
#include "platform/fs/mount_points.h"
#include "platform/fs/rename_no_replace.h"
#include "platform/texts/texts.h"
#include "platform/trash/trash.h"

namespace qb {

namespace {

bool isRealFolder(const FilePath &path)
{
    const std::optional<FileStatus> status = statPath(path, FollowLinks::no);
    return status && status->isDirectory() && !status->isSymlink;
}

// The sources standardized, each once, without those that lie inside another source:
// they travel with it.
QList<FilePath> distinctSources(const QList<FilePath> &paths)
{
    QList<FilePath> standardized;
    for (const FilePath &path : paths) {
        const FilePath source = path.standardized();
        if (!standardized.contains(source))
            standardized.append(source);
    }
    QList<FilePath> kept;
    for (const FilePath &source : std::as_const(standardized)) {
        const bool insideAnother = std::any_of(standardized.begin(), standardized.end(),
            [&](const FilePath &other) { return other != source && source.isSameOrInside(other); });
        if (!insideAnother)
            kept.append(source);
    }
    return kept;
}

} // namespace

TransferTask::TransferTask(FileOperations &operations, const QList<FilePath> &paths, const FilePath &folder, bool move,
    const QUuid &ownerId, Reply<FileOperations::TransferDone> reply)
    : QObject(&operations), m_operations(operations), m_urls(paths), m_folder(folder.standardized()), m_move(move),
      m_ownerId(ownerId), m_reply(std::move(reply))
{
}

void TransferTask::start()
{
    makePlans(distinctSources(m_urls));

    ConflictRequest request;
    request.ownerId = m_ownerId;
    request.folderName = folderDisplayName(m_folder);
    for (const Plan &plan : m_plans) {
        if (plan.conflict)
            request.names << plan.source.lastComponent();
    }
    if (request.names.isEmpty()) {
        apply(ConflictChoice::keepBoth);
        return;
    }
    QPointer<TransferTask> self(this);
    m_operations.ask(request, [self](ConflictChoice choice) {
        if (self)
            self->apply(choice);
    });
}

void TransferTask::makePlans(const QList<FilePath> &sources)
{
    for (const FilePath &source : sources) {
        const QByteArray name = source.lastComponentBytes();
        if (name.isEmpty())
            continue;
        if (source.parent() == m_folder) {
            // Already there: a move has nothing to do, a copy is a duplicate beside it.
            if (!m_move)
                m_plans.push_back(
                    Plan{source, duplicateAddress(m_folder, name, pathExists), false, false, std::nullopt});
            continue;
        }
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
        m_plans.push_back(Plan{source, destination, false, pathExists(destination), std::nullopt});
    }
}

void TransferTask::apply(ConflictChoice choice)
{
    if (choice == ConflictChoice::cancel) {
        m_plans.clear();
        m_errors.clear();
        finish();
        return;
    }
    if (choice == ConflictChoice::skip)
        std::erase_if(m_plans, [](const Plan &plan) { return plan.conflict; });
    if (choice == ConflictChoice::replace) {
        for (Plan &plan : m_plans)
            plan.replace = plan.conflict;
    }
    giveDistinctNames(choice);
    refuseUnsafeReplacements();
    if (m_plans.empty()) {
        finish();
        return;
    }
    m_executed = true;
    moveWithinVolume();
    copyTheRest();
}

void TransferTask::giveDistinctNames(ConflictChoice choice)
{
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

void TransferTask::refuseUnsafeReplacements()
{
    std::erase_if(m_plans, [this](const Plan &plan) {
        if (!plan.replace)
            return false;
        // Sending the existing item to the trash would take the source with it.
        if (isSameEntry(plan.source, plan.destination)) {
            m_errors << replaceWithItselfText(plan.destination);
            return true;
        }
        if (plan.source.isSameOrInside(plan.destination)
            || (isRealFolder(plan.destination) && isFolderSameOrInside(plan.source.parent(), plan.destination))) {
            m_errors << replaceContainerText(plan.destination);
            return true;
        }
        return false;
    });
}

bool TransferTask::trashExisting(Plan &plan)
{
    FilePath trashed;
    if (const std::optional<TrashFailure> failure = moveToTrash(plan.destination, &trashed)) {
        m_errors << failure->text(plan.destination);
        return false;
    }
    m_steps << UndoStep::moved(plan.destination, trashed);
    plan.trashedExisting = trashed;
    return true;
}

void TransferTask::bringBackReplaced(const Plan &plan)
{
    if (!plan.trashedExisting)
        return;
    if (const std::optional<FsError> error = restoreTrashedItem(*plan.trashedExisting, plan.destination)) {
        m_errors << replacedLeftInTrashText(plan.destination, *error);
        return;
    }
    m_steps.removeAll(UndoStep::moved(plan.destination, *plan.trashedExisting));
}

void TransferTask::moveWithinVolume()
{
    if (!m_move) {
        m_copyPlans = m_plans;
        return;
    }
    for (Plan &plan : m_plans) {
        if (!FileOperations::isSameVolume(plan.source, m_folder)) {
            m_copyPlans.push_back(plan);
            continue;
        }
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

void TransferTask::copyTheRest()
{
    if (m_copyPlans.empty()) {
        finish();
        return;
    }
    std::vector<CopyPair> pairs;
    for (Plan &plan : m_copyPlans) {
        // A replaced item that cannot go to the trash stays, and its copy then fails on it.
        if (plan.replace && !plan.trashedExisting)
            trashExisting(plan);
        pairs.push_back(CopyPair{plan.source, plan.destination});
    }
    const QString title = transferTitle(m_copyPlans.front().source, qsizetype(m_copyPlans.size()), m_folder, m_move);
    m_operations.runCopyJob(
        pairs, m_move, title, this, [this](const std::vector<CopyOutcome> &outcomes) { takeCopyOutcomes(outcomes); });
}

void TransferTask::takeCopyOutcomes(const std::vector<CopyOutcome> &outcomes)
{
    for (size_t i = 0; i < m_copyPlans.size() && i < outcomes.size(); ++i) {
        const Plan &plan = m_copyPlans[i];
        const CopyOutcome &outcome = outcomes[i];
        if (outcome.arrived) {
            m_done << plan.destination;
            m_steps << (m_move ? UndoStep::moved(plan.source, plan.destination) : UndoStep::created(plan.destination));
        }
        if (outcome.error)
            m_errors << *outcome.error;
        if (!outcome.arrived)
            bringBackReplaced(plan);
    }
    finish();
}

void TransferTask::finish()
{
    m_operations.registerUndo(m_move ? Quillbrook::tr("Mover") : Quillbrook::tr("Copiar"), m_steps);
    if (m_executed)
        FilesChanged::post();
    answerLater(&m_operations, m_reply, TransferResult{m_done, m_errors});
    deleteLater();
}

} // namespace qb
