// ExplorerModel: moving to the trash, deleting for good, taking items out of the
// trash and emptying it.
#include "model/explorer_model.h"

#include "model/folder_chooser.h"
#include "operations/file_operations.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/file_status.h"
#include "platform/fs/files_changed.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/texts.h"
#include "platform/trash/trash.h"

#include <QPointer>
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
    FileOperations::shared().moveToTrash(sortedPaths(paths), this, [this](const QStringList &errors) {
        if (!errors.isEmpty())
            setAlertMessage(errors.last());
    });
    // The items are on their way: acting on them again would trash them twice.
    setSelection(QSet<FilePath>(m_selection).subtract(paths));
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
    const quint64 question = ++m_putBackQuestion;
    struct Answer {
        std::optional<FilePath> start;
        QString loneName; // the name a lone item had before it was trashed
    };
    runDetached(
        m_returnPath,
        [items] {
            Answer answer;
            answer.start = sharedOriginalFolder(items);
            if (!answer.start)
                answer.start = desktopFolder();
            if (items.size() == 1)
                answer.loneName = trashedItemName(items.first());
            return answer;
        },
        [self = QPointer(this), question, items, page = page(), folder = m_currentURL](const Answer &answer) {
            // Asked again since, or the tab is elsewhere: the dialog would come out of nowhere.
            if (!self || question != self->m_putBackQuestion || self->page() != page || self->m_currentURL != folder)
                return;
            self->choosePutBackFolder(items, answer.start,
                items.size() == 1 ? Quillbrook::tr("Para onde tirar “%1” da Lixeira?").arg(answer.loneName)
                                  : Quillbrook::tr("Para onde tirar %1 itens da Lixeira?").arg(items.size()));
        });
}

void ExplorerModel::choosePutBackFolder(
    const QList<FilePath> &items, const std::optional<FilePath> &start, const QString &message)
{
    if (!m_folderChooser)
        return;
    FolderChooser::Request request;
    request.startFolder = start;
    request.prompt = Quillbrook::tr("Mover para cá");
    request.message = message;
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
