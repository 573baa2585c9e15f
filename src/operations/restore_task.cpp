/*
 * Brings items out of the trash, first by renaming and, where a rename cannot cross file systems,
 * by a copy job. start() sorts each item into done, error or to be copied; takeCopyOutcomes() adds
 * the job's results to the same lists, and finish() runs once on either path.
 */
#include "operations/restore_task.h"

#include "operations/file_names.h"
#include "operations/operation_texts.h"
#include "platform/fs/file_status.h"
#include "platform/fs/files_changed.h"
#include "platform/texts/texts.h"
#include "platform/trash/trash.h"

#include <set>

namespace qb {

RestoreTask::RestoreTask(FileOperations &operations, const QList<FilePath> &trashedItems, const FilePath &folder,
    Reply<FileOperations::TransferDone> reply)
    : QObject(&operations), m_operations(operations), m_items(trashedItems), m_folder(folder.standardized()),
      m_reply(std::move(reply))
{
}

void RestoreTask::start()
{
    // Targets waiting for the copy job are not on disk yet, so pathExists alone would give two
    // trashed "a.txt" the same address.
    std::set<QByteArray> claimed;
    const NameTaken taken = [&](const FilePath &path) { return claimed.contains(path.bytes()) || pathExists(path); };
    for (const FilePath &path : std::as_const(m_items)) {
        const std::optional<TrashedItem> item = trashedItem(path);
        if (!item) {
            m_errors << restoreFailureText(path, FsError::fromErrno(ENOENT));
            continue;
        }
        const FilePath target = uniqueAddress(item->originalName(), m_folder, taken);
        claimed.insert(target.bytes());
        const std::optional<FsError> error = restoreTrashedItem(item->path, target);
        if (!error)
            m_done << target;
        else if (error->isCrossDevice())
            m_copies.push_back(CopyPair{item->path, target});
        else
            m_errors << restoreFailureText(item->path, *error);
    }
    if (m_copies.empty()) {
        finish();
        return;
    }
    const QString title = transferTitle(m_copies.front().source, qsizetype(m_copies.size()), m_folder, true);
    m_operations.runCopyJob(
        m_copies, true, title, this, [this](const std::vector<CopyOutcome> &outcomes) { takeCopyOutcomes(outcomes); });
}

void RestoreTask::takeCopyOutcomes(const std::vector<CopyOutcome> &outcomes)
{
    // Outcomes match m_copies by index. Arrival and error are checked separately, since one
    // outcome can carry both.
    for (size_t i = 0; i < m_copies.size() && i < outcomes.size(); ++i) {
        if (outcomes[i].arrived) {
            m_done << m_copies[i].destination;
            forgetTrashedItem(m_copies[i].source);
        }
        if (outcomes[i].error)
            m_errors << *outcomes[i].error;
    }
    finish();
}

void RestoreTask::finish()
{
    FilesChanged::post();
    // The queued answer holds its own copies of the reply and the lists and runs on m_operations,
    // so it does not depend on this task, which is about to be deleted.
    answerLater(&m_operations, m_reply, TransferResult{m_done, m_errors});
    deleteLater();
}

} // namespace qb
