// ExplorerModel: packing items into a ZIP archive and extracting one.
#include "model/explorer_model.h"

#include "operations/archive_jobs.h"
#include "operations/file_names.h"
#include "platform/fs/file_name.h"
#include "platform/texts/texts.h"

#include <algorithm>
#include <cerrno>
#include <set>
#include <utility>

namespace qb {

void ExplorerModel::compress(const QSet<FilePath> &paths)
{
    if (paths.isEmpty())
        return;
    QList<FilePath> sorted;
    for (const FilePath &path : paths)
        sorted.append(path.standardized());
    // By name, and items of one name by their whole path, so that the same items
    // always make the same archive.
    std::sort(sorted.begin(), sorted.end(), [](const FilePath &a, const FilePath &b) {
        return std::pair(a.lastComponentBytes(), a.bytes()) < std::pair(b.lastComponentBytes(), b.bytes());
    });
    const FilePath &first = sorted.first();
    const QByteArray firstName = first.lastComponentBytes();
    const QByteArray name = (sorted.size() == 1 ? firstName : NameParts::of(firstName).base) + ".zip";
    const QString failureText = Quillbrook::tr("Não foi possível criar o arquivo ZIP.");

    // Each item goes in under its own name, at the top of the archive. Items of one
    // name from different folders (search results) are numbered like copies, so
    // that extracting the archive never meets one entry twice.
    QList<ArchiveItem> items;
    std::set<QByteArray> entries;
    for (const FilePath &path : std::as_const(sorted)) {
        const QByteArray entry =
            uniqueName(path.lastComponentBytes(), [&](const QByteArray &taken) { return entries.contains(taken); });
        entries.insert(entry);
        items.append({path, entry});
    }
    const ZipOptions options{.skipFolderSettingsFiles = sorted.size() > 1};
    ArchiveJobs::shared().compress(items, NameParts::of(name), first.parent(), options, this,
        [this, failureText](const std::optional<FsError> &failure, const FilePath &created) {
            finishArchiveJob(failure, created, failureText);
        });
}

void ExplorerModel::extract(const FilePath &path)
{
    const FilePath archive = path.standardized();
    const QString failureText = Quillbrook::tr("Não foi possível extrair “%1”.").arg(archive.lastComponent());
    const QString noSpaceText =
        Quillbrook::tr("Não há espaço livre suficiente para extrair “%1”.").arg(archive.lastComponent());
    const QByteArray name = NameParts::of(archive.lastComponentBytes()).base;
    ArchiveJobs::shared().extract(archive, NameParts::of(name), this,
        [this, failureText, noSpaceText](const std::optional<FsError> &failure, const FilePath &created) {
            finishArchiveJob(failure, created, failureText, noSpaceText);
        });
}

void ExplorerModel::finishArchiveJob(const std::optional<FsError> &failure, const FilePath &created,
    const QString &failureText, const QString &noSpaceText)
{
    if (failure) {
        setAlertMessage(failure->code == ENOSPC && !noSpaceText.isEmpty() ? noSpaceText : failureText);
        return;
    }
    if (created.parent() == m_currentURL)
        setSelection({created});
}

} // namespace qb
