/*
 * Carries one transfer through its phases, passing a TransferWork back and forth between the main
 * thread and detached workers. start() sends it off to be planned, planned() asks about name
 * conflicts if there are any, execute() sends it off again to do the work, and finish() reports.
 * One thread holds the work at a time, so it needs no lock; the cancel flag is what both sides
 * share. Each way through ends in finish(), which must run once.
 */
#include "operations/transfer_task.h"

#include "operations/copy_progress.h"
#include "operations/file_job.h"
#include "operations/operation_texts.h"
#include "platform/desktop/folder_names.h"
#include "platform/fs/cancel_flag.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/files_changed.h"
#include "platform/texts/texts.h"

#include <QPointer>

namespace qb {

namespace {

// The sources standardized, each once, without those that lie inside another source:
// they travel with it.
QList<FilePath> distinctSources(const QList<FilePath> &paths)
{
    // Duplicates go first, then nested paths, in two passes because a folder may be listed after
    // its own content: "/a/b", "/a", "/a" becomes "/a/b", "/a" and then just "/a". The order of
    // first appearance is kept.
    QList<FilePath> standardized;
    for (const FilePath &path : paths) {
        const FilePath source = path.standardized();
        if (!standardized.contains(source))
            standardized.append(source);
    }
    QList<FilePath> kept;
    for (const FilePath &source : std::as_const(standardized)) {
        // A path counts as inside itself, so without the inequality every source would be dropped.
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
    const QList<FilePath> sources = distinctSources(m_urls);
    if (sources.isEmpty()) {
        finish(TransferWork(m_folder, m_move));
        return;
    }
    // Named for now without asking the file system whether the folder is a volume's.
    FileJob *job = m_operations.addPreparingJob(
        transferTitle(sources.front(), sources.size(), folderDisplayName(m_folder, false), m_move));
    // The id is kept instead of the pointer, and planned() looks the job up again, since it may be
    // gone by then.
    m_jobId = job->id();
    m_flag = job->cancelFlag();
    // The worker owns its work and sources and shares the flag, and never touches this task. The
    // QPointer drops the result if the task was destroyed meanwhile.
    runDetached(
        m_operations.m_returnPath,
        [work = TransferWork(m_folder, m_move), sources, flag = m_flag]() mutable {
            work.planItems(sources, *flag);
            return std::move(work);
        },
        [task = QPointer<TransferTask>(this)](TransferWork work) {
            if (task)
                task->planned(std::move(work));
        });
}

void TransferTask::planned(TransferWork work)
{
    const QString folderName = folderDisplayName(m_folder, work.destinationIsMount());
    if (FileJob *job = m_operations.job(m_jobId); job && !work.plans().empty())
        job->setTitle(transferTitle(work.plans().front().source, qsizetype(work.plans().size()), folderName, m_move));
    if (work.wasCancelledInPlanning()) {
        finish(work);
        return;
    }
    ConflictRequest request;
    request.ownerId = m_ownerId;
    request.folderName = folderName;
    for (const TransferWork::Plan &plan : work.plans()) {
        if (plan.conflict)
            request.names << plan.source.lastComponent();
    }
    // Moved only now, because the title and the request above still read the plans.
    m_work = std::move(work);
    if (request.names.isEmpty()) {
        // With no conflicts the choice removes and replaces nothing, so keepBoth simply means go
        // ahead. An empty plan list also passes here and ends without any file work.
        execute(ConflictChoice::keepBoth);
        return;
    }
    QPointer<TransferTask> self(this);
    m_operations.ask(request, [self](ConflictChoice choice) {
        if (self)
            self->execute(choice);
    });
}

void TransferTask::execute(ConflictChoice choice)
{
    // Requires m_work to be filled, so this runs once for each planned().
    TransferWork work = std::move(*m_work);
    m_work.reset();
    if (choice == ConflictChoice::cancel) {
        // Nothing is done and nothing is reported, not even what planning found.
        finish(TransferWork(m_folder, m_move));
        return;
    }
    const std::function<void(FileOperations::JobUpdate)> update = m_operations.jobUpdater(m_jobId);
    runDetached(
        m_operations.m_returnPath,
        [work = std::move(work), choice, flag = m_flag, update]() mutable {
            CopyProgress progress(FileOperations::progressReport(update));
            work.execute(choice, *flag, progress, [&](const TreeMeasure &total) {
                update([total](FileJob &job) { job.setMeasured(total.bytes, total.files); });
            });
            // A captured object is not moved implicitly on return; without std::move the work
            // would be copied.
            return std::move(work);
        },
        [task = QPointer<TransferTask>(this)](TransferWork done) {
            if (task)
                task->finish(done);
        });
}

void TransferTask::finish(const TransferWork &work)
{
    // The id is null when there were no sources, as no job was made then.
    if (!m_jobId.isNull())
        m_operations.finishJob(m_jobId);
    m_operations.registerUndo(m_move ? Quillbrook::tr("Mover") : Quillbrook::tr("Copiar"), work.steps());
    if (work.executed())
        FilesChanged::post();
    answerLater(&m_operations, m_reply, TransferResult{work.done(), work.errors()});
    deleteLater();
}

} // namespace qb
