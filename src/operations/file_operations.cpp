#include "operations/file_operations.h"

#include "operations/copy_progress.h"
#include "operations/copy_worker.h"
#include "operations/file_job.h"
#include "operations/file_names.h"
#include "operations/transfer_task.h"
#include "platform/fs/cancel_flag.h"
#include "platform/fs/file_status.h"
#include "platform/fs/files_changed.h"
#include "platform/fs/tree_size.h"
#include "platform/texts/texts.h"

#include <QCoreApplication>

#include <sys/stat.h>

namespace qb {

FileOperations &FileOperations::shared()
{
    static QPointer<FileOperations> instance;
    if (!instance)
        instance = new FileOperations(QCoreApplication::instance());
    return *instance;
}

FileOperations::FileOperations(QObject *parent) : QObject(parent)
{
    // Several transfers may copy at once, each on its own thread; measuring takes one too.
    m_pool.setMaxThreadCount(4);
}

FileOperations::~FileOperations()
{
    for (FileJob *job : std::as_const(m_jobs))
        job->cancel();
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
    if (::lstat(item.c_str(), &entry) != 0 || ::stat(folder.c_str(), &target) != 0)
        return false;
    return entry.st_dev == target.st_dev;
}

// Jobs

void FileOperations::runCopyJob(
    const std::vector<CopyPair> &pairs, bool move, const QString &title, QObject *context, CopyDone done)
{
    done = [context = QPointer<QObject>(context), done = std::move(done)](const std::vector<CopyOutcome> &outcomes) {
        if (context)
            done(outcomes);
    };
    // Measured in the background; no job exists (nothing to show or cancel) meanwhile.
    m_pool.start([this, pairs, move, title, done = std::move(done)]() mutable {
        std::vector<TreeMeasure> sizes;
        for (const CopyPair &pair : pairs)
            sizes.push_back(measureTree(pair.source));
        QMetaObject::invokeMethod(
            this,
            [this, pairs = std::move(pairs), move, title, sizes = std::move(sizes), done = std::move(done)]() mutable {
                startJob(pairs, move, title, sizes, std::move(done));
            },
            Qt::QueuedConnection);
    });
}

void FileOperations::startJob(const std::vector<CopyPair> &pairs, bool move, const QString &title,
    const std::vector<TreeMeasure> &sizes, CopyDone done)
{
    TreeMeasure total;
    for (const TreeMeasure &size : sizes) {
        total.bytes += size.bytes;
        total.files += size.files;
    }
    FileJob *job = addJob(title, total.bytes, total.files);
    const QUuid jobId = job->id();
    const std::shared_ptr<CancelFlag> flag = job->cancelFlag();
    m_pool.start([this, jobId, flag, pairs, move, sizes, done = std::move(done)]() mutable {
        CopyProgress progress(progressReport(jobId));
        std::vector<CopyOutcome> outcomes = performCopyJob(pairs, move, sizes, *flag, progress);
        QMetaObject::invokeMethod(
            this,
            [this, jobId, outcomes = std::move(outcomes), done = std::move(done)] {
                finishJob(jobId);
                done(outcomes);
            },
            Qt::QueuedConnection);
    });
}

FileJob *FileOperations::addJob(const QString &title, qint64 bytes, qint64 files)
{
    auto *job = new FileJob(title, bytes, this, QDateTime::currentDateTimeUtc(), files);
    m_jobs.append(job);
    Q_EMIT jobsChanged();
    return job;
}

std::function<void(qint64, qint64, const QString &)> FileOperations::progressReport(const QUuid &jobId)
{
    // Progress goes to the job through the service, which outlives every worker (its
    // destructor waits for them); a job already gone is simply not found.
    return [this, jobId](qint64 bytes, qint64 files, const QString &name) {
        QMetaObject::invokeMethod(
            this, [this, jobId, bytes, files, name] { publishProgress(jobId, bytes, files, name); },
            Qt::QueuedConnection);
    };
}

void FileOperations::publishProgress(const QUuid &jobId, qint64 bytes, qint64 files, const QString &name)
{
    for (FileJob *job : std::as_const(m_jobs)) {
        if (job->id() == jobId)
            job->setProgress(bytes, files, name);
    }
}

void FileOperations::finishJob(const QUuid &jobId)
{
    const auto finished = std::find_if(m_jobs.begin(), m_jobs.end(), [&](FileJob *job) { return job->id() == jobId; });
    if (finished == m_jobs.end())
        return;
    FileJob *job = *finished;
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
    ConflictRequest published = request;
    published.id = QUuid::createUuid();
    QPointer<FileOperations> self(this);
    const QUuid id = published.id;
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
    const bool wasShown = found == m_questions.begin();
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
    m_pool.start([this, work, reply = std::move(reply)] {
        const QStringList errors = work();
        QMetaObject::invokeMethod(
            this,
            [errors, reply = std::move(reply)] {
                FilesChanged::post();
                reply(errors);
            },
            Qt::QueuedConnection);
    });
}

} // namespace qb
