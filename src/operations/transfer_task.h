#pragma once

#include "operations/conflict_request.h"
#include "operations/file_operations.h"
#include "operations/transfer_work.h"

#include <QObject>

#include <memory>
#include <optional>

namespace qb {

class CancelFlag;

// One call of FileOperations::transfer, from its job to its callback. The job and its
// card exist at once; looking at the sources is the job's first phase, on a worker,
// then comes the name question, then a second worker renames within a file system,
// copies the rest, and brings replaced items back when their replacement failed.
// Last, on the main thread again: the undo entry, FilesChanged and the answer. The
// main thread never waits for the file system. Deletes itself when done.
class TransferTask final : public QObject {
public:
    TransferTask(FileOperations &operations, const QList<FilePath> &paths, const FilePath &folder, bool move,
        const QUuid &ownerId, Reply<FileOperations::TransferDone> reply);

    void start();

private:
    void planned(TransferWork work);
    void execute(ConflictChoice choice);
    void finish(const TransferWork &work);

    FileOperations &m_operations;
    QList<FilePath> m_urls;
    FilePath m_folder;
    bool m_move;
    QUuid m_ownerId;
    Reply<FileOperations::TransferDone> m_reply;

    QUuid m_jobId;
    std::shared_ptr<CancelFlag> m_flag;
    std::optional<TransferWork> m_work; // held here while the question waits
};

} // namespace qb
