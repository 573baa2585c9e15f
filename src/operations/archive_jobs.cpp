/*
 * Packs and unpacks archives in the background, each job in two steps: a detached task claims a
 * new file or folder under a unique name, then a worker of the pool fills it. compress() and
 * extract() differ in the claim and the work they give to claimThenRun(), which passes the claimed
 * address on to run(). The outcome returns to this object as a queued call, where a success is
 * registered for undo and announced before the caller gets its reply. All jobs share one cancel
 * flag, set on destruction.
 */
#include "operations/archive_jobs.h"

#include "operations/file_names.h"
#include "operations/file_operations.h"
#include "operations/reply.h"
#include "platform/archives/archive_extractor.h"
#include "platform/fs/cancel_flag.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/files_changed.h"
#include "platform/fs/new_entries.h"
#include "platform/texts/texts.h"

#include <QCoreApplication>

#include <unistd.h>

namespace qb {

ArchiveJobs &ArchiveJobs::shared()
{
    static QPointer<ArchiveJobs> instance;
    if (!instance)
        instance = new ArchiveJobs(QCoreApplication::instance());
    return *instance;
}

ArchiveJobs::ArchiveJobs(QObject *parent)
    : QObject(parent), m_cancel(std::make_shared<CancelFlag>()), m_returnPath(std::make_shared<ReturnPath>(this))
{
    // Two jobs run side by side; further ones wait in the pool's queue.
    m_pool.setMaxThreadCount(2);
}

ArchiveJobs::~ArchiveJobs()
{
    // A claim still waiting on its mount starts no job once this object is gone.
    m_returnPath->close();
    // Set before the wait, so that the work can end early. Jobs still queued also run during the
    // wait, but with the flag already set.
    m_cancel->cancel();
    m_pool.waitForDone();
}

void ArchiveJobs::compress(const QList<ArchiveItem> &items, const NameParts &archiveName, const FilePath &folder,
    ZipOptions options, QObject *receiver, Done done)
{
    claimThenRun(
        archiveName, folder, createNewFile,
        [items, options](const CancelFlag &cancel, const FilePath &archive) {
            return writeZipArchive(items, archive, options, &cancel);
        },
        Quillbrook::tr("Compactar"), receiver, std::move(done));
}

void ArchiveJobs::extract(const FilePath &archive, const NameParts &folderName, QObject *receiver, Done done)
{
    // The new folder is made beside the archive, in the folder that holds it.
    claimThenRun(
        folderName, archive.parent(), createNewFolder,
        [archive](const CancelFlag &cancel, const FilePath &newFolder) {
            std::optional<FsError> failure = extractArchive(archive, newFolder, &cancel);
            // An extraction that brought nothing out leaves no empty folder behind.
            if (failure)
                ::rmdir(newFolder.c_str());
            // rmdir() refuses a folder that is not empty, so whatever came out before the failure
            // stays. Its own result is ignored, and the caller hears of the extraction's error.
            return failure;
        },
        Quillbrook::tr("Extrair"), receiver, std::move(done));
}

void ArchiveJobs::claimThenRun(const NameParts &name, const FilePath &folder, ClaimFunction claim, Work work,
    const QString &title, QObject *receiver, Done done)
{
    // The claim captures no this, because it may still be running after this object is gone. The
    // second function does use this, and is tied to the return path that the destructor closes.
    runDetached(
        m_returnPath, [name, folder, claim] { return claimUniqueAddress(name, folder, claim); },
        [this, work = std::move(work), title, reply = Reply<Done>(receiver, std::move(done))](
            const ClaimedAddress &claimed) {
            // A failed claim is answered here and never reaches run(), so it leaves no undo step.
            if (claimed.error) {
                reply(claimed.error, claimed.address);
                return;
            }
            // The caller's receiver is already bound into reply, so run() gets a null receiver and
            // a function that only passes the result on.
            run(work, title, claimed.address, nullptr,
                [reply](const std::optional<FsError> &failure, const FilePath &created) { reply(failure, created); });
        });
}

void ArchiveJobs::run(Work work, const QString &title, const FilePath &created, QObject *receiver, Done done)
{
    m_pool.start([this, work = std::move(work), cancel = m_cancel, title, created,
                     reply = Reply<Done>(receiver, std::move(done))] {
        const std::optional<FsError> failure = work(*cancel, created);
        // This object waits for its workers before it goes, so it is still there.
        QMetaObject::invokeMethod(
            this,
            [failure, title, created, reply] {
                if (!failure) {
                    // Registered before the reply, so a caller that reacts to it finds the undo
                    // step in place. A failed job registers and announces nothing, but is still
                    // answered.
                    FileOperations::shared().registerUndo(title, {UndoStep::created(created)});
                    FilesChanged::post();
                }
                reply(failure, created);
            },
            Qt::QueuedConnection);
    });
}

} // namespace qb
