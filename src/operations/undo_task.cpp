#include "operations/undo_task.h"

#include "operations/file_job.h"
#include "operations/file_names.h"
#include "operations/file_operations.h"
#include "operations/operation_texts.h"
#include "platform/fs/cancel_flag.h"
#include "platform/fs/file_status.h"
#include "platform/fs/files_changed.h"
#include "platform/fs/rename_no_replace.h"
#include "platform/texts/texts.h"
#include "platform/trash/trash.h"

namespace qb {

UndoTask::UndoTask(FileOperations &operations, UndoAction action, std::function<void(const UndoOutcome &)> finished)
    : QObject(&operations), m_operations(operations), m_action(std::move(action)), m_finished(std::move(finished)),
      m_next(m_action.steps.size() - 1)
{
}

void UndoTask::start()
{
    const FileJob *job =
        m_operations.addJob(Quillbrook::tr("Desfazer %1").arg(m_action.title), 0, m_action.steps.size());
    m_jobId = job->id();
    m_cancelFlag = job->cancelFlag();
    m_progress.emplace(m_operations.progressReport(m_jobId));
    runSteps();
}

void UndoTask::runSteps()
{
    // Thousands of steps (a large trashing taken back) take a second or more, which
    // the window must not wait for. Only one thread at a time touches the task.
    m_operations.m_pool.start([this] { runStepsInBackground(); });
}

void UndoTask::runStepsInBackground()
{
    for (; m_next >= 0; --m_next) {
        if (m_cancelFlag->isCancelled()) {
            m_errors << cancelledText();
            m_queued.clear();
            break;
        }
        const UndoStep &step = m_action.steps[m_next];
        // A step about an address a queued copy is still to fill waits for that copy.
        if (touchesQueued(step)) {
            QMetaObject::invokeMethod(this, &UndoTask::runQueuedCopies, Qt::QueuedConnection);
            return;
        }
        m_progress->fileStarted(step.to.lastComponentBytes(), 0);
        undoStep(step);
        m_progress->fileFinished();
    }
    if (!m_queued.empty()) {
        QMetaObject::invokeMethod(this, &UndoTask::runQueuedCopies, Qt::QueuedConnection);
        return;
    }
    takeSetAsideAddresses();
    m_progress->sendReport(true);
    QMetaObject::invokeMethod(this, &UndoTask::finish, Qt::QueuedConnection);
}

void UndoTask::undoStep(const UndoStep &step)
{
    if (step.kind == UndoStep::Kind::created) {
        // Already gone counts as undone.
        if (!pathExists(step.to))
            return;
        if (const std::optional<TrashFailure> failure = moveToTrash(step.to))
            m_errors << failure->text(step.to);
        return;
    }
    // Out of the trash, its info file goes with it.
    const bool outOfTrash = trashPlaceOf(step.to) == TrashPlace::item;
    if (pathExists(step.from)) {
        if (!(isHeldByPendingStep(step.from) && setAside(step, outOfTrash)))
            m_errors << addressTakenText(step.from);
        return;
    }
    const std::optional<FsError> error =
        outOfTrash ? restoreTrashedItem(step.to, step.from) : renameNoReplace(step.to, step.from);
    if (!error)
        return;
    if (error->isCrossDevice())
        m_queued.push_back(QueuedCopy{CopyPair{step.to, step.from}, outOfTrash});
    else
        m_errors << moveFailureText(step.to, *error);
}

// Another move of this entry, not taken back yet, brought an item to `address`.
bool UndoTask::isHeldByPendingStep(const FilePath &address) const
{
    for (qsizetype i = 0; i < m_next; ++i) {
        const UndoStep &other = m_action.steps[i];
        if (other.kind == UndoStep::Kind::moved && other.to == address)
            return true;
    }
    return false;
}

// Beside its old address, so that the last rename stays within one folder.
bool UndoTask::setAside(const UndoStep &step, bool outOfTrash)
{
    const FilePath temporary = temporaryAddress(step.from.parent());
    if (renameNoReplace(step.to, temporary))
        return false;
    m_setAside.push_back(SetAside{step, temporary, outOfTrash});
    return true;
}

// Every step has been taken back: the items set aside take their old addresses, which
// the items holding them have left by now unless those failed to leave. Such an item
// goes back to where it was before the undo.
void UndoTask::takeSetAsideAddresses()
{
    for (const SetAside &item : std::as_const(m_setAside)) {
        if (!renameNoReplace(item.temporary, item.step.from)) {
            if (item.outOfTrash)
                forgetTrashedItem(item.step.to);
            continue;
        }
        m_errors << addressTakenText(item.step.from);
        if (const std::optional<FsError> error = renameNoReplace(item.temporary, item.step.to))
            m_errors << moveFailureText(item.temporary, *error);
    }
    m_setAside.clear();
}

bool UndoTask::touchesQueued(const UndoStep &step) const
{
    const auto related = [](const FilePath &a, const FilePath &b) {
        return !a.isEmpty() && !b.isEmpty() && (a.isSameOrInside(b) || b.isSameOrInside(a));
    };
    return std::any_of(m_queued.begin(), m_queued.end(), [&](const QueuedCopy &queued) {
        return related(step.from, queued.pair.source) || related(step.from, queued.pair.destination)
            || related(step.to, queued.pair.source) || related(step.to, queued.pair.destination);
    });
}

void UndoTask::runQueuedCopies()
{
    std::vector<CopyPair> pairs;
    for (const QueuedCopy &queued : m_queued)
        pairs.push_back(queued.pair);
    const QString title = Quillbrook::tr("Desfazer %1").arg(m_action.title);
    m_operations.runCopyJob(
        pairs, true, title, this, [this](const std::vector<CopyOutcome> &outcomes) { takeCopyOutcomes(outcomes); });
}

void UndoTask::takeCopyOutcomes(const std::vector<CopyOutcome> &outcomes)
{
    for (size_t i = 0; i < m_queued.size() && i < outcomes.size(); ++i) {
        if (outcomes[i].error)
            m_errors << *outcomes[i].error;
        if (outcomes[i].arrived && m_queued[i].outOfTrash)
            forgetTrashedItem(m_queued[i].pair.source);
    }
    m_queued.clear();
    runSteps();
}

void UndoTask::finish()
{
    m_operations.finishJob(m_jobId);
    FilesChanged::post();
    m_finished(UndoOutcome{false, m_action.title, m_errors});
    deleteLater();
}

} // namespace qb
