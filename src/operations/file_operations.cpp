/*
 * Keeps the running jobs, the waiting name questions and the undo stack on the main thread while
 * slow work goes on elsewhere. Copies run detached and send progress and outcomes back through
 * m_returnPath; runInBackground uses m_pool and a queued call instead. Workers know a job by its
 * id and shared cancel flag, not by its pointer, so an update that comes after finishJob finds no
 * job and is dropped. Questions queue in m_questions with the front one published, and their
 * answers are delivered from the event loop.
 */
#include "operations/file_operations.h"

#include "operations/copy_progress.h"
#include "operations/copy_worker.h"
#include "operations/file_job.h"
#include "operations/file_names.h"
#include "operations/transfer_task.h"
#include "platform/fs/cancel_flag.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/file_status.h"
#include "platform/fs/files_changed.h"
#include "platform/fs/tree_size.h"
#include "platform/texts/texts.h"

#include <QCoreApplication>

#include <sys/stat.h>

namespace qb {

FileOperations &FileOperations::shared()
{
    // The application object deletes the service as its child, and the QPointer then reads null
    // instead of dangling. The first call needs an existing application object, or the service
    // gets no parent.
    static QPointer<FileOperations> instance;
    if (!instance)
        instance = new FileOperations(QCoreApplication::instance());
    return *instance;
}

FileOperations::FileOperations(QObject *parent) : QObject(parent), m_returnPath(std::make_shared<ReturnPath>(this))
{
    // The trash's and the undo's steps; several may run at once.
    m_pool.setMaxThreadCount(4);
}

FileOperations::~FileOperations()
{
    // A copy worker blocked on a hung mount is left behind: once its call returns it
    // sees the flag before it touches anything more, and its answer reaches nobody.
    for (FileJob *job : std::as_const(m_jobs))
        job->cancel();
    m_returnPath->close();
    // Pool tasks use `this`, so they must end before the members are destroyed. The results they
    // queued to this object are discarded with it, so those callbacks do not run.
    m_pool.waitForDone();
}

void FileOperations::transfer(const QList<FilePath> &paths, const FilePath &folder, bool move, const QUuid &ownerId,
    QObject *receiver, TransferDone done)
{
    auto *task = new TransferTask(*this, paths, folder, move, ownerId, Reply<TransferDone>(receiver, std::move(done)));
    task->start();
}

FilePath FileOperations::uniqueURL(const QByteArray &name, const FilePath &folder)
{
    return uniqueAddress(name, folder.standardized(), pathExists);
}

bool FileOperations::isSameVolume(const FilePath &item, const FilePath &folder)
{
    struct stat entry {
    }, target{};
    // lstat for the item, because a rename moves a symlink itself and not what it points to.
    if (::lstat(item.c_str(), &entry) != 0 || ::stat(folder.c_str(), &target) != 0)
        return false;
    return entry.st_dev == target.st_dev;
}

// Jobs

void FileOperations::runCopyJob(
    const std::vector<CopyPair> &pairs, bool move, const QString &title, QObject *context, CopyDone done)
{
    // The pointer is used only here, on the main thread; the worker gets the id and a share of the
    // flag, which stays valid after the job is deleted.
    const FileJob *job = addPreparingJob(title);
    const QUuid jobId = job->id();
    runDetached(
        m_returnPath,
        [pairs, move, flag = job->cancelFlag(), update = jobUpdater(jobId)] {
            CopyProgress progress(progressReport(update));
            // The totals travel through the same updater as the progress, turning the preparing
            // card into a measured one before the copying proceeds.
            return measureAndCopy(pairs, move, *flag, progress, [&](const TreeMeasure &total) {
                update([total](FileJob &measured) { measured.setMeasured(total.bytes, total.files); });
            });
        },
        [self = QPointer<FileOperations>(this), jobId, context = QPointer<QObject>(context), done = std::move(done)](
            const std::vector<CopyOutcome> &outcomes) {
            // The job leaves `jobs` before `done` runs, so a callback that starts another job does
            // not see this one still listed. A null `context` counts as gone: `done` is then not
            // called.
            if (self)
                self->finishJob(jobId);
            if (context)
                done(outcomes);
        });
}

FileJob *FileOperations::addJob(const QString &title, qint64 bytes, qint64 files)
{
    auto *job = new FileJob(title, bytes, this, QDateTime::currentDateTimeUtc(), files);
    m_jobs.append(job);
    Q_EMIT jobsChanged();
    return job;
}

FileJob *FileOperations::addPreparingJob(const QString &title)
{
    FileJob *job = FileJob::preparing(title, this);
    m_jobs.append(job);
    Q_EMIT jobsChanged();
    return job;
}

FileJob *FileOperations::job(const QUuid &jobId) const
{
    const auto found = std::find_if(m_jobs.begin(), m_jobs.end(), [&](FileJob *job) { return job->id() == jobId; });
    return found == m_jobs.end() ? nullptr : *found;
}

std::function<void(FileOperations::JobUpdate)> FileOperations::jobUpdater(const QUuid &jobId) const
{
    // The returned function holds no raw `this`, so a worker may keep it longer than the service
    // lives. The QPointer is tested and the job looked up inside the posted call, not when the
    // update is sent, because the job may finish in between.
    return [path = m_returnPath, self = QPointer<const FileOperations>(this), jobId](JobUpdate update) {
        path->post([self, jobId, update = std::move(update)] {
            if (FileJob *job = self ? self->job(jobId) : nullptr)
                update(*job);
        });
    };
}

FileOperations::ProgressReport FileOperations::progressReport(const std::function<void(JobUpdate)> &update)
{
    return [update](qint64 bytes, qint64 files, const QString &name) {
        // The values are captured by copy, since the update is applied later, when the worker's
        // `name` may be gone.
        update([bytes, files, name](FileJob &job) { job.setProgress(bytes, files, name); });
    };
}

void FileOperations::finishJob(const QUuid &jobId)
{
    const auto finished =
        std::find_if(m_jobs.begin(), m_jobs.end(), [&](const FileJob *job) { return job->id() == jobId; });
    if (finished == m_jobs.end())
        return;
    FileJob *job = *finished;
    // Removed before the signal, so that views reading `jobs` in their handler no longer find it,
    // and neither do late updates through job().
    m_jobs.erase(finished);
    Q_EMIT jobsChanged();
    // Views may still hold it until they handle jobsChanged.
    job->deleteLater();
}

// Conflicts

std::optional<ConflictRequest> FileOperations::conflict() const
{
    if (m_questions.empty())
        return std::nullopt;
    return m_questions.front().request;
}

void FileOperations::ask(const ConflictRequest &request, Answer answer)
{
    // No tab would ever show it, and the questions behind it would wait for ever.
    if (m_closedTabs.contains(request.ownerId)) {
        // Queued even though the answer is already known, so that `answer` does not run inside
        // ask() while its caller is still at work.
        QMetaObject::invokeMethod(
            this, [answer = std::move(answer)] { answer(ConflictChoice::cancel); }, Qt::QueuedConnection);
        return;
    }
    ConflictRequest published = request;
    published.id = QUuid::createUuid();
    QPointer<FileOperations> self(this);
    const QUuid id = published.id;
    // Refers to the question by id, since its place in the queue shifts as others are answered. A
    // second call finds no such id and does nothing.
    published.resolve = [self, id](ConflictChoice choice) {
        if (self)
            self->resolveConflict(id, choice);
    };
    m_questions.push_back(Question{published, std::move(answer)});
    // A second question waits behind the first, so that neither is lost.
    if (m_questions.size() == 1)
        Q_EMIT conflictChanged();
}

void FileOperations::resolveConflict(const QUuid &id, ConflictChoice choice)
{
    const auto found = std::find_if(
        m_questions.begin(), m_questions.end(), [&](const Question &question) { return question.request.id == id; });
    if (found == m_questions.end())
        return;
    // Only the front question is published: answering the second of three changes nothing on show,
    // so no signal is sent.
    const bool wasShown = found == m_questions.begin();
    // Moved out first, because erasing the question destroys its answer.
    Answer answer = std::move(found->answer);
    m_questions.erase(found);
    if (wasShown)
        Q_EMIT conflictChanged();
    // The transfer goes on after the dialog has closed, from the event loop.
    QMetaObject::invokeMethod(
        this, [answer = std::move(answer), choice] { answer(choice); }, Qt::QueuedConnection);
}

void FileOperations::tabClosed(const QUuid &ownerId)
{
    // Recorded before the answers go out, so that a transfer of this tab that asks again is
    // cancelled by ask().
    m_closedTabs.insert(ownerId);
    // The ids are collected first because resolveConflict erases from m_questions, which would
    // invalidate the loop's iterators.
    std::vector<QUuid> orphaned;
    for (const Question &question : m_questions) {
        if (question.request.ownerId == ownerId)
            orphaned.push_back(question.request.id);
    }
    for (const QUuid &id : orphaned)
        resolveConflict(id, ConflictChoice::cancel);
}

// Undo stack

void FileOperations::registerUndo(const QString &title, const QList<UndoStep> &steps)
{
    if (steps.isEmpty())
        return;
    m_undoStack.append(UndoAction{title, steps});
    // With the limit at 100, the 101st entry pushes out the oldest, at the front; undoTitle reads
    // the newest, at the back.
    while (m_undoStack.size() > undoLimit)
        m_undoStack.removeFirst();
    Q_EMIT undoStackChanged();
}

QString FileOperations::undoTitle() const
{
    if (m_undoStack.isEmpty())
        return Quillbrook::tr("Desfazer");
    return Quillbrook::tr("Desfazer %1").arg(m_undoStack.last().title);
}

// Background work of the trash

void FileOperations::runInBackground(const std::function<QStringList()> &work, QObject *receiver, ErrorsDone done)
{
    Reply<ErrorsDone> reply(receiver, std::move(done));
    // `work` runs on a pool thread and must not touch main-thread state; only its list of errors
    // crosses back.
    m_pool.start([this, work, reply = std::move(reply)] {
        const QStringList errors = work();
        QMetaObject::invokeMethod(
            this,
            [errors, reply = std::move(reply)] {
                // Posted whatever the errors say, because part of the work may have succeeded, and
                // before the reply.
                FilesChanged::post();
                reply(errors);
            },
            Qt::QueuedConnection);
    });
}

} // namespace qb
