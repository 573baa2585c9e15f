#include "operations/archive_jobs.h"

#include "operations/file_operations.h"
#include "operations/reply.h"
#include "platform/archives/archive_extractor.h"
#include "platform/fs/cancel_flag.h"
#include "platform/fs/files_changed.h"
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

ArchiveJobs::ArchiveJobs(QObject *parent) : QObject(parent), m_cancel(std::make_shared<CancelFlag>())
{
    m_pool.setMaxThreadCount(2);
}

ArchiveJobs::~ArchiveJobs()
{
    m_cancel->cancel();
    m_pool.waitForDone();
}

void ArchiveJobs::compress(
    const QList<ArchiveItem> &items, const FilePath &reservedArchive, ZipOptions options, QObject *receiver, Done done)
{
    run([items, reservedArchive, options](
            const CancelFlag &cancel) { return writeZipArchive(items, reservedArchive, options, &cancel); },
        Quillbrook::tr("Compactar"), reservedArchive, receiver, std::move(done));
}

void ArchiveJobs::extract(const FilePath &archive, const FilePath &newFolder, QObject *receiver, Done done)
{
    run(
        [archive, newFolder](const CancelFlag &cancel) {
            std::optional<FsError> failure = extractArchive(archive, newFolder, &cancel);
            // An extraction that brought nothing out leaves no empty folder behind.
            if (failure)
                ::rmdir(newFolder.c_str());
            return failure;
        },
        Quillbrook::tr("Extrair"), newFolder, receiver, std::move(done));
}

void ArchiveJobs::run(std::function<std::optional<FsError>(const CancelFlag &)> work, const QString &title,
    const FilePath &created, QObject *receiver, Done done)
{
    m_pool.start([this, work = std::move(work), cancel = m_cancel, title, created,
                     reply = Reply<Done>(receiver, std::move(done))] {
        const std::optional<FsError> failure = work(*cancel);
        // This object waits for its workers before it goes, so it is still there.
        QMetaObject::invokeMethod(
            this,
            [failure, title, created, reply] {
                if (!failure) {
                    FileOperations::shared().registerUndo(title, {UndoStep::created(created)});
                    FilesChanged::post();
                }
                reply(failure);
            },
            Qt::QueuedConnection);
    });
}

} // namespace qb
