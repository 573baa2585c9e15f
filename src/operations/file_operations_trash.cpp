// The trash and undo requests of FileOperations.
#include "operations/file_operations.h"

#include "operations/copy_progress.h"
#include "operations/file_job.h"
#include "operations/operation_texts.h"
#include "operations/restore_task.h"
#include "operations/undo_task.h"
#include "platform/fs/cancel_flag.h"
#include "platform/fs/files_changed.h"
#include "platform/fs/tree_removal.h"
#include "platform/texts/texts.h"
#include "platform/trash/trash.h"

#include <QLocale>

namespace qb {

// Each request waits in m_pendingUndos with its own reply, so one made during a running undo is
// kept and takes whatever entry is newest when its turn comes.
void FileOperations::undo(QObject *receiver, UndoDone done)
{
    m_pendingUndos.emplace_back(receiver, std::move(done));
    runNextUndo();
}

// Starts at most one task at a time: m_undoRunning stops the loop once a task is under way, and
// that task's callback calls this again. The loop goes round again to answer requests that meet an
// empty stack.
void FileOperations::runNextUndo()
{
    while (!m_undoRunning && !m_pendingUndos.empty()) {
        Reply<UndoDone> reply = std::move(m_pendingUndos.front());
        m_pendingUndos.pop_front();
        if (m_undoStack.isEmpty()) {
            // Answered from the event loop, so that the callback does not run before undo() has
            // returned to its caller.
            QMetaObject::invokeMethod(
                this,
                [reply] {
                    reply(UndoOutcome{true, {}, {}});
                },
                Qt::QueuedConnection);
            continue;
        }
        // The entry leaves the stack before any of its steps runs: a partly failed undo
        // cannot be repeated.
        UndoAction action = m_undoStack.takeLast();
        Q_EMIT undoStackChanged();
        m_undoRunning = true;
        auto *task = new UndoTask(*this, std::move(action), [this, reply](const UndoOutcome &outcome) {
            // Cleared before the reply, so that an undo requested inside the callback can start at
            // once. The runNextUndo below then finds the flag set and leaves the queue alone.
            m_undoRunning = false;
            reply(outcome);
            runNextUndo();
        });
        task->start();
    }
}

void FileOperations::moveToTrash(const QList<FilePath> &paths, QObject *receiver, ErrorsDone done)
{
    const QString title = paths.size() == 1
        ? Quillbrook::tr("Movendo “%1” para a Lixeira").arg(paths.first().lastComponent())
        : Quillbrook::tr("Movendo %1 itens para a Lixeira").arg(QLocale().toString(paths.size()));
    // No bytes are copied here, so the total is 0 bytes and the item count stands in for the
    // files.
    const FileJob *job = addJob(title, 0, paths.size());
    const QUuid jobId = job->id();
    const std::shared_ptr<CancelFlag> flag = job->cancelFlag();
    Reply<ErrorsDone> reply(receiver, std::move(done));
    // Thousands of items take a second or more, which the window must not wait for.
    m_pool.start([this, paths, jobId, flag, reply = std::move(reply)] {
        CopyProgress progress(progressReport(jobId));
        QList<UndoStep> steps;
        QStringList errors;
        for (const FilePath &path : paths) {
            // Checked between items only, so an item already begun is completed. Cancelling after
            // 3 of 10 moved items keeps those 3 in the trash with their undo steps and adds one
            // cancelled text to the errors.
            if (flag->isCancelled()) {
                errors << cancelledText();
                break;
            }
            progress.fileStarted(path.lastComponentBytes(), 0);
            FilePath trashed;
            if (const std::optional<TrashFailure> failure = qb::moveToTrash(path, &trashed))
                errors << failure->text(path);
            else if (!trashed.isEmpty())
                steps.append(UndoStep::moved(path, trashed));
            // Failed items count too, so that the card advances through the whole list.
            progress.fileFinished();
        }
        progress.sendReport(true);
        // Back on the main thread, the card goes first; registerUndo then ignores an empty list,
        // so a run in which nothing was recorded leaves the undo stack as it was.
        QMetaObject::invokeMethod(
            this,
            [this, jobId, steps, errors, reply] {
                finishJob(jobId);
                registerUndo(Quillbrook::tr("Excluir"), steps);
                FilesChanged::post();
                reply(errors);
            },
            Qt::QueuedConnection);
    });
}

void FileOperations::restoreFromTrash(
    const QList<FilePath> &trashedItems, const FilePath &folder, QObject *receiver, TransferDone done)
{
    auto *task = new RestoreTask(*this, trashedItems, folder, Reply<TransferDone>(receiver, std::move(done)));
    task->start();
}

void FileOperations::deleteFromTrash(const QList<FilePath> &trashedItems, QObject *receiver, ErrorsDone done)
{
    runInBackground(
        [trashedItems] {
            QStringList errors;
            // A failure adds its text and the loop goes on, so one item that cannot be deleted
            // does not hold back the rest.
            for (const FilePath &item : trashedItems) {
                std::optional<FsError> error;
                switch (trashPlaceOf(item)) {
                case TrashPlace::item:
                    error = deleteTrashedItem(item);
                    break;
                // Something below a trashed item is removed as an ordinary tree, while the trashed
                // item that holds it stays in the trash.
                case TrashPlace::insideItem:
                    error = removeTree(item, RemoveOptions{.makeWritable = true});
                    break;
                // Deleting for good is for what already lies in the trash.
                case TrashPlace::outside:
                case TrashPlace::machinery:
                    // Nothing is touched in these two cases; EPERM only supplies the message that
                    // the caller reports for the item.
                    error = FsError::fromErrno(EPERM);
                    break;
                }
                if (error) {
                    errors
                        << Quillbrook::tr("Não foi possível apagar “%1”: %2").arg(item.lastComponent(), error->message);
                }
            }
            return errors;
        },
        receiver, std::move(done));
}

void FileOperations::emptyTrash(QObject *receiver, ErrorsDone done)
{
    runInBackground(
        [] {
            // Yields one text at most, unlike deleteFromTrash with its text per failed item; an
            // empty list means that no error was returned.
            if (const std::optional<FsError> error = emptyAllTrash())
                return QStringList{Quillbrook::tr("Não foi possível esvaziar a Lixeira: %1").arg(error->message)};
            return QStringList();
        },
        receiver, std::move(done));
}

} // namespace qb
