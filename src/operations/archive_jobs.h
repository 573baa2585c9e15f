#pragma once

#include "platform/archives/zip_writer.h"
#include "platform/fs/file_path.h"
#include "platform/fs/fs_error.h"

#include <QList>
#include <QObject>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>

namespace qb {

class CancelFlag;

// Compressing into ZIP archives and extracting them, off the main thread, for every
// tab. One instance per process, owned by the application object; its destruction
// cancels the running jobs and waits for them (a cancelled archive leaves nothing
// behind, nor does a cancelled extraction).
//
// A job that succeeds registers its undo entry ("Compactar" or "Extrair", whose undo
// moves the new archive or folder to the trash) and posts FilesChanged, whether or
// not the tab that asked still exists; then `done` is called on the main thread,
// unless `receiver` is gone, with no failure. A failure registers and posts nothing
// and is handed to `done`.
class ArchiveJobs final : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(const std::optional<FsError> &failure)>;

    static ArchiveJobs &shared();
    ~ArchiveJobs() override;

    // Packs `items` into `reservedArchive`, a name claimed with createNewFile
    // (see writeZipArchive, which also says what a failure leaves).
    void compress(const QList<ArchiveItem> &items, const FilePath &reservedArchive, ZipOptions options,
        QObject *receiver, Done done);
    // Extracts `archive` into `newFolder`, a folder the caller has just made for it
    // (see extractArchive). On failure the folder keeps the entries that came out
    // whole beside refused ones; it is removed when nothing did.
    void extract(const FilePath &archive, const FilePath &newFolder, QObject *receiver, Done done);

private:
    explicit ArchiveJobs(QObject *parent = nullptr);

    // Runs `work` on the pool; `created` is the new archive or folder.
    void run(std::function<std::optional<FsError>(const CancelFlag &)> work, const QString &title,
        const FilePath &created, QObject *receiver, Done done);

    QThreadPool m_pool;
    std::shared_ptr<CancelFlag> m_cancel;
};

} // namespace qb
