#pragma once

#include "operations/conflict_request.h"
#include "operations/reply.h"
#include "operations/undo_action.h"
#include "platform/fs/file_path.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QThreadPool>
#include <QUuid>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qb {

class FileJob;
class ReturnPath;
struct CopyOutcome;
struct CopyPair;

struct TransferResult {
    QList<FilePath> destinations; // where the items now stand, in the order of the sources
    QStringList errors; // one text per failure, in the order they happened
};

// The one copy and move service of the process. Every tab hands it its pastes, drops,
// restores and undos; it publishes the running jobs, the pending name question and the
// undo stack, and posts FilesChanged after every change. It never calls into a tab:
// results go to the callback given with each request, on the main thread, and only
// while that request's receiver still exists.
//
// Lives on the main thread; every published field is main-thread only. What may meet a
// hung mount (looking at the sources, measuring, copying) runs on threads nobody waits
// for: quitting cancels their jobs and leaves them behind, and what they finish later
// reaches nothing. The trash's and the undo's own steps run on a pool of the service.
class FileOperations final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<qb::FileJob *> jobs READ jobs NOTIFY jobsChanged)
    Q_PROPERTY(bool hasConflict READ hasConflict NOTIFY conflictChanged)
    Q_PROPERTY(QString undoTitle READ undoTitle NOTIFY undoStackChanged)

public:
    static constexpr qsizetype undoLimit = 100;

    using TransferDone = std::function<void(const TransferResult &)>;
    using ErrorsDone = std::function<void(const QStringList &errors)>;
    using UndoDone = std::function<void(const UndoOutcome &)>;

    // Created on first use, owned by the application object; its destruction cancels
    // the running jobs, waits for the trash's and the undo's steps, not for copies.
    static FileOperations &shared();
    ~FileOperations() override;

    // Copies (move = false) or moves the items `paths` into `folder` for the tab
    // `ownerId`, then calls `done` (unless `receiver` was given and is gone):
    //   - A copy into the folder an item already lies in makes "name - Cópia.ext";
    //     a move there does nothing. An item listed with its own parent folder goes
    //     with the folder only; duplicates count once.
    //   - A folder cannot go into itself or one of its subfolders (an error for it).
    //   - An item that holds a mount point does not move (an error that names it): a
    //     move across file systems would copy what is mounted and leave it behind.
    //   - Names already taken are asked about once (`conflict`); a cancel ends the
    //     transfer with an empty result. Two items of the transfer never get the same
    //     name: the later one is numbered.
    //   - Replace sends the existing item to the trash first, and brings it back when
    //     the item meant to replace it does not arrive; an item is never replaced by
    //     itself nor by something it contains.
    //   - A move within one file system is a rename (a rename refused with EXDEV is
    //     copied instead); the rest is one background job with progress, which a move
    //     finishes by removing each original once its copy arrived whole.
    //   - One undo entry ("Copiar" or "Mover") and FilesChanged when anything changed.
    void transfer(const QList<FilePath> &paths, const FilePath &folder, bool move, const QUuid &ownerId,
        QObject *receiver, TransferDone done);

    // The first free address for `name` in `folder`: the name, then "base (2).ext" …
    static FilePath uniqueURL(const QByteArray &name, const FilePath &folder);
    // Whether `item` can be renamed into `folder`: the file system of the entry itself
    // (a symlink is not followed) against that of the folder (followed). False when
    // either cannot be read.
    static bool isSameVolume(const FilePath &item, const FilePath &folder);

    // Running jobs (copies, moves, the trash and undos), oldest first.
    QList<FileJob *> jobs() const { return m_jobs; }

    // The name question to show now: the oldest unanswered one (later questions wait
    // their turn). Its `resolve` answers it.
    bool hasConflict() const { return !m_questions.empty(); }
    std::optional<ConflictRequest> conflict() const;
    // A tab closed: its questions are answered with cancel, also those its transfers
    // ask later, once they have looked at their sources.
    void tabClosed(const QUuid &ownerId);

    // Undo entries, newest last, at most `undoLimit`.
    QList<UndoAction> undoStack() const { return m_undoStack; }
    // Adds an entry (nothing for an empty list of steps), dropping the oldest past the limit.
    void registerUndo(const QString &title, const QList<UndoStep> &steps);
    // "Desfazer" with an empty stack, else "Desfazer <title of the newest entry>".
    QString undoTitle() const;
    // Takes the newest entry off the stack and undoes its steps, last first: a created
    // item goes to the trash, a moved item goes back (out of the trash with its info
    // file dropped; across file systems as a copy job). An old address that is taken
    // again is reported and left alone. Posts FilesChanged unless the stack was empty.
    // Undos run one after the other.
    void undo(QObject *receiver = nullptr, UndoDone done = {});

    // Moves the items to the trash in the background, as one job whose card counts
    // the items and whose cancel stops before the next item. Then records one undo
    // entry ("Excluir") for what went, posts FilesChanged and calls `done` with a text
    // per failure (the others still go).
    void moveToTrash(const QList<FilePath> &paths, QObject *receiver, ErrorsDone done);

    // Takes trashed items out of the trash into `folder`, each under its original name
    // made free with uniqueURL; across file systems as a copy job. No undo entry.
    void restoreFromTrash(
        const QList<FilePath> &trashedItems, const FilePath &folder, QObject *receiver, TransferDone done);
    // Deletes trashed items for good, in the background. Only items inside a trash
    // are deleted; anything else is reported and kept.
    void deleteFromTrash(const QList<FilePath> &trashedItems, QObject *receiver, ErrorsDone done);
    // Empties every trash, in the background.
    void emptyTrash(QObject *receiver, ErrorsDone done);

Q_SIGNALS:
    void jobsChanged();
    void conflictChanged();
    void undoStackChanged();

private:
    friend class TransferTask;
    friend class UndoTask;
    friend class RestoreTask;

    explicit FileOperations(QObject *parent = nullptr);

    using CopyDone = std::function<void(const std::vector<CopyOutcome> &)>;
    using Answer = std::function<void(ConflictChoice)>;
    using JobUpdate = std::function<void(FileJob &)>;
    using ProgressReport = std::function<void(qint64, qint64, const QString &)>;

    // One job, at once, that measures the sources and then copies the pairs in order,
    // and calls `done` with one outcome per pair, unless `context` is gone by then.
    void runCopyJob(
        const std::vector<CopyPair> &pairs, bool move, const QString &title, QObject *context, CopyDone done);
    // A new job in `jobs`, until finishJob; `files` counts the regular files it copies,
    // or the items of a job that handles items instead of bytes.
    FileJob *addJob(const QString &title, qint64 bytes, qint64 files);
    // A new job that prepares before it knows its totals.
    FileJob *addPreparingJob(const QString &title);
    FileJob *job(const QUuid &jobId) const;
    // Changes to the job `jobId`, sent from any thread: applied on the main thread while
    // the job runs, dropped once it (or the service) is gone.
    std::function<void(JobUpdate)> jobUpdater(const QUuid &jobId) const;
    // What a worker's CopyProgress reports to a job, through its updater.
    static ProgressReport progressReport(const std::function<void(JobUpdate)> &update);
    ProgressReport progressReport(const QUuid &jobId) const { return progressReport(jobUpdater(jobId)); }
    void finishJob(const QUuid &jobId);

    // Queues a question; `answer` is called once, later, on the main thread.
    void ask(const ConflictRequest &request, Answer answer);
    void resolveConflict(const QUuid &id, ConflictChoice choice);

    void runNextUndo();
    void runInBackground(const std::function<QStringList()> &work, QObject *receiver, ErrorsDone done);

    struct Question {
        ConflictRequest request;
        Answer answer;
    };

    std::shared_ptr<ReturnPath> m_returnPath;
    QThreadPool m_pool;
    QList<FileJob *> m_jobs;
    std::deque<Question> m_questions;
    QSet<QUuid> m_closedTabs;
    QList<UndoAction> m_undoStack;
    std::deque<Reply<UndoDone>> m_pendingUndos;
    bool m_undoRunning = false;
};

} // namespace qb
