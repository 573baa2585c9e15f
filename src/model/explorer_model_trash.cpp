// ExplorerModel: moving to the trash, deleting for good, taking items out of the
// trash and emptying it.
#include "model/explorer_model.h"

#include "model/folder_chooser.h"
#include "operations/file_operations.h"
#include "platform/fs/file_status.h"
#include "platform/fs/files_changed.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/texts.h"
#include "platform/trash/trash.h"

#include <QStandardPaths>

#include <algorithm>

namespace qb {

namespace {

// The folder the chooser opens on: the user's desktop folder when there is one.
std::optional<FilePath> desktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty())
        return std::nullopt;
    const FilePath folder = FilePath::fromString(desktop);
    const std::optional<FileStatus> status = statPath(folder, FollowLinks::yes);
    if (!status || !status->isDirectory())
        return std::nullopt;
    return folder;
}

// The folder the items came from, when they all came from one that is still there:
// putting things back usually means putting them where they were.
std::optional<FilePath> sharedOriginalFolder(const QList<FilePath> &items)
{
    std::optional<FilePath> shared;
    for (const FilePath &path : items) {
        const std::optional<TrashedItem> item = trashedItem(path);
        if (!item || !item->originalPath)
            return std::nullopt;
        const FilePath folder = item->originalPath->parent().standardized();
        if (shared && *shared != folder)
            return std::nullopt;
        shared = folder;
    }
    if (!shared)
        return std::nullopt;
    const std::optional<FileStatus> status = statPath(*shared, FollowLinks::yes);
    if (!status || !status->isDirectory())
        return std::nullopt;
    return shared;
}

// The name a trashed item is shown under: the one it had before it was trashed.
QString trashedItemName(const FilePath &path)
{
    if (const std::optional<TrashedItem> item = trashedItem(path))
        return FilePath::displayText(item->originalName());
    return path.lastComponent();
}

} // namespace

void ExplorerModel::moveToTrash(const QSet<FilePath> &paths, bool confirmed)
{
    if (paths.isEmpty())
        return;
    if (UserDefaults::shared().boolean(QStringLiteral("confirmTrash")).value_or(false) && !confirmed) {
        setConfirmTrashURLs(paths);
        return;
    }
    if (std::all_of(paths.cbegin(), paths.cend(),
            [](const FilePath &path) { return trashPlaceOf(path.standardized()) == TrashPlace::item; })) {
        setConfirmPermanentDelete(paths);
        return;
    }
    QList<UndoStep> steps;
    for (const FilePath &path : sortedPaths(paths)) {
        FilePath trashed;
        if (const std::optional<TrashFailure> failure = qb::moveToTrash(path, &trashed))
            setAlertMessage(failure->text(path));
        else if (!trashed.isEmpty())
            steps.append(UndoStep::moved(path, trashed));
    }
    FileOperations::shared().registerUndo(Quillbrook::tr("Excluir"), steps);
    setSelection(QSet<FilePath>(m_selection).subtract(paths));
    FilesChanged::post();
}

void ExplorerModel::deletePermanently(const QSet<FilePath> &paths)
{
    FileOperations::shared().deleteFromTrash(sortedPaths(paths), this, [this](const QStringList &errors) {
        if (!errors.isEmpty())
            setAlertMessage(errors.last());
    });
    setSelection(QSet<FilePath>(m_selection).subtract(paths));
}

void ExplorerModel::restoreFromTrash(const QSet<FilePath> &paths)
{
    if (!m_folderChooser || paths.isEmpty())
        return;
    const QList<FilePath> items = sortedPaths(paths);
    FolderChooser::Request request;
    request.startFolder = sharedOriginalFolder(items);
    if (!request.startFolder)
        request.startFolder = desktopFolder();
    request.prompt = Quillbrook::tr("Mover para cá");
    request.message = items.size() == 1
        ? Quillbrook::tr("Para onde tirar “%1” da Lixeira?").arg(trashedItemName(items.first()))
        : Quillbrook::tr("Para onde tirar %1 itens da Lixeira?").arg(items.size());
    const std::optional<FilePath> folder = m_folderChooser->chooseFolder(request);
    if (!folder)
        return;
    FileOperations::shared().restoreFromTrash(items, *folder, this, [this](const TransferResult &result) {
        if (!result.errors.isEmpty())
            setAlertMessage(result.errors.last());
    });
}

void ExplorerModel::emptyTrash()
{
    FileOperations::shared().emptyTrash(this, [this](const QStringList &errors) {
        if (!errors.isEmpty())
            setAlertMessage(errors.last());
    });
}

} // namespace qb
