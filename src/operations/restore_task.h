#pragma once

#include "operations/copy_worker.h"
#include "operations/file_operations.h"

#include <QObject>

namespace qb {

// One call of FileOperations::restoreFromTrash: renames the trashed items into the
// folder under free names, copies those on another file system in one job, keeps
// each trash's info files in step, posts FilesChanged, answers, and deletes itself.
class RestoreTask final : public QObject {
public:
    RestoreTask(FileOperations &operations, const QList<FilePath> &trashedItems, const FilePath &folder,
        Reply<FileOperations::TransferDone> reply);

    void start();

private:
    void takeCopyOutcomes(const std::vector<CopyOutcome> &outcomes);
    void finish();

    FileOperations &m_operations;
    QList<FilePath> m_items;
    FilePath m_folder;
    Reply<FileOperations::TransferDone> m_reply;
    std::vector<CopyPair> m_copies;
    QList<FilePath> m_done;
    QStringList m_errors;
};

} // namespace qb
