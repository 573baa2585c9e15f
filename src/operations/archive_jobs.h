#pragma once

#include "platform/archives/zip_writer.h"
#include "platform/fs/file_name.h"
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
class ReturnPath;

// Compressing into ZIP archives and extracting them, off the main thread, for every
// tab. One instance per process, owned by the application object; its destruction
// cancels the running jobs and waits for them (a cancelled archive leaves nothing
// behind, nor does a cancelled extraction).
//
// Each job first claims the name of what it makes, the first free one of the name
// given ("name.zip", "name (2).zip" …), on a thread of its own that nobody waits for:
// the folder's mount may not answer, and neither the window nor quitting waits for it.
// Then the job runs on the pool.
//
// A job that succeeds registers its undo entry ("Compactar" or "Extrair", whose undo
// moves the new archive or folder to the trash) and posts FilesChanged, whether or
// not the tab that asked still exists; then `done` is called on the main thread,
// unless `receiver` is gone, with no failure and the address it made. A failure
// registers and posts nothing and is handed to `done` with the address claimed (or
// whose claim failed).
class ArchiveJobs final : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(const std::optional<FsError> &failure, const FilePath &created)>;

    static ArchiveJobs &shared();
    ~ArchiveJobs() override;

    // Packs `items` into a new archive of the name `archiveName` in `folder`, claimed
    // with createNewFile (see writeZipArchive, which also says what a failure leaves).
    void compress(const QList<ArchiveItem> &items, const NameParts &archiveName, const FilePath &folder,
        ZipOptions options, QObject *receiver, Done done);
    // Extracts `archive` into a new folder of the name `folderName` beside it (see
    // extractArchive). On failure the folder keeps the entries that came out whole
    // beside refused ones; it is removed when nothing did.
    void extract(const FilePath &archive, const NameParts &folderName, QObject *receiver, Done done);

private:
    explicit ArchiveJobs(QObject *parent = nullptr);

    using Work = std::function<std::optional<FsError>(const CancelFlag &, const FilePath &created)>;
    using ClaimFunction = std::optional<FsError> (*)(const FilePath &);
    // Claims the first free name of `name` in `folder` with `claim` on a thread of its
    // own, then runs `work` on the pool.
    void claimThenRun(const NameParts &name, const FilePath &folder, ClaimFunction claim, Work work,
        const QString &title, QObject *receiver, Done done);

    // Runs `work` on the pool; `created` is the new archive or folder.
    void run(Work work, const QString &title, const FilePath &created, QObject *receiver, Done done);

    QThreadPool m_pool;
    std::shared_ptr<CancelFlag> m_cancel;
    std::shared_ptr<ReturnPath> m_returnPath; // the claims' way back, closed with this object
};

} // namespace qb
