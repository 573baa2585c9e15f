// ExplorerModel: the clipboard, paste and drag and drop.
#include "model/explorer_model.h"

#include "operations/file_operations.h"
#include "platform/desktop/clipboard_files.h"
#include "platform/desktop/file_list_mime.h"
#include "platform/fs/detached_work.h"
#include "platform/trash/trash_folder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

#include <algorithm>
#include <optional>

namespace qb {

QList<FilePath> ExplorerModel::sortedPaths(const QSet<FilePath> &paths)
{
    QList<FilePath> list(paths.cbegin(), paths.cend());
    std::sort(list.begin(), list.end());
    return list;
}

static FileList clipboardFiles()
{
    return ClipboardFiles::shared().files();
}

void ExplorerModel::copy(const QSet<FilePath> &paths)
{
    if (paths.isEmpty())
        return;
    m_cutURLs.clear();
    QGuiApplication::clipboard()->setMimeData(fileListMimeData(sortedPaths(paths), false));
}

void ExplorerModel::cut(const QSet<FilePath> &paths)
{
    if (paths.isEmpty())
        return;
    m_cutURLs = paths;
    QGuiApplication::clipboard()->setMimeData(fileListMimeData(sortedPaths(paths), true));
}

bool ExplorerModel::pasteMoves(const FileList &files)
{
    // The cut lives on the clipboard, as the desktop's file managers keep it: a cut in
    // any tab, window or program is finished by the paste, wherever it happens.
    return files.markedCut;
}

void ExplorerModel::paste()
{
    const FileList files = clipboardFiles();
    if (files.paths.isEmpty())
        return;
    const bool move = pasteMoves(files);
    // The cut is done with once its items are pasted: they stay on the clipboard, as
    // copied, so a second paste cannot take them from where the first put them.
    if (move) {
        if (QSet<FilePath>(files.paths.cbegin(), files.paths.cend()) == m_cutURLs)
            m_cutURLs.clear();
        QGuiApplication::clipboard()->setMimeData(fileListMimeData(files.paths, false));
    }
    // An entry of a trash needs its info file to be put back: cut items pasted there
    // are trashed properly, as a drop does, and copies have no place there.
    if (isTrashFolder(m_currentURL)) {
        if (move)
            dropOnTrash(files.paths);
        return;
    }
    if (move)
        startTransfers(files.paths, {}, m_currentURL);
    else
        startTransfers({}, files.paths, m_currentURL);
}

bool ExplorerModel::canPaste() const
{
    const FileList files = clipboardFiles();
    if (files.paths.isEmpty())
        return false;
    return !isTrashFolder(m_currentURL) || pasteMoves(files);
}

void ExplorerModel::copyPaths(const QSet<FilePath> &selected)
{
    const QList<FilePath> paths = selected.isEmpty() ? QList<FilePath>{m_currentURL} : sortedPaths(selected);
    QStringList lines;
    for (const FilePath &path : paths)
        lines.append(path.toString());
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

bool ExplorerModel::drop(const QList<FilePath> &paths, const FilePath &folder, Qt::KeyboardModifiers modifiers)
{
    const FilePath destination = folder.standardized();
    if (isTrashFolder(destination))
        return dropOnTrash(paths);
    const bool forceCopy = modifiers & (Qt::AltModifier | Qt::ControlModifier);
    // Each dropped item in its order, and whether it moves; an item that moves unless
    // it lies on another volume has no answer yet.
    QList<FilePath> sources;
    QList<std::optional<bool>> moves;
    for (const FilePath &path : paths) {
        const FilePath source = path.standardized();
        if (destination.isSameOrInside(source))
            continue; // the folder itself, or a folder that holds it
        if (source.parent() == destination && !forceCopy)
            continue;
        sources.append(source);
        // Dragged out of a trash, an item goes back, whatever the volume.
        if (forceCopy || source.parent() == destination)
            moves.append(false);
        else if (isTrashedEntry(source))
            moves.append(true);
        else
            moves.append(std::nullopt);
    }
    if (sources.isEmpty())
        return false;
    // Which volume an item lies on is asked on a worker: a mount that does not answer
    // holds the drop, never the window.
    runDetached(
        m_returnPath,
        [sources, moves, destination] {
            QList<bool> decided;
            for (qsizetype index = 0; index < sources.size(); ++index)
                decided.append(
                    moves[index] ? *moves[index] : FileOperations::isSameVolume(sources[index], destination));
            return decided;
        },
        [self = QPointer(this), sources, destination](const QList<bool> &decided) {
            if (!self)
                return;
            QList<FilePath> moved;
            QList<FilePath> copied;
            for (qsizetype index = 0; index < sources.size(); ++index)
                (decided[index] ? moved : copied).append(sources[index]);
            self->startTransfers(moved, copied, destination);
        });
    return true;
}

bool ExplorerModel::isTrashFolder(const FilePath &folder)
{
    return trashPlaceOf(folder) == TrashPlace::machinery;
}

bool ExplorerModel::dropOnTrash(const QList<FilePath> &paths)
{
    // Trashed properly, with their info files, so that they can be put back; a move
    // into the trash's folder would leave orphans.
    QSet<FilePath> items;
    for (const FilePath &path : paths) {
        const FilePath source = path.standardized();
        if (trashPlaceOf(source) == TrashPlace::outside && !trashURL().isSameOrInside(source))
            items.insert(source);
    }
    if (items.isEmpty())
        return false;
    moveToTrash(items);
    return true;
}

bool ExplorerModel::isTrashedEntry(const FilePath &path)
{
    return trashPlaceOf(path.standardized()) == TrashPlace::item;
}

void ExplorerModel::startTransfers(const QList<FilePath> &moves, const QList<FilePath> &copies, const FilePath &folder)
{
    // An entry of a trash leaves it as a restore: under the name it had before it was
    // trashed, its info file gone. A plain move would keep the entry's name (which may
    // carry a number) and leave the info file behind.
    QList<FilePath> restores;
    QList<FilePath> plainMoves;
    for (const FilePath &path : moves)
        (isTrashedEntry(path) ? restores : plainMoves).append(path);
    if (!restores.isEmpty()) {
        FileOperations::shared().restoreFromTrash(
            restores, folder, this, [this, folder, plainMoves, copies](const TransferResult &result) {
                finishTransfer(result.destinations, result.errors, folder);
                if (!plainMoves.isEmpty() || !copies.isEmpty())
                    startTransfers(plainMoves, copies, folder);
            });
        return;
    }
    // One after the other: the copies start once the moves have finished.
    const bool move = !moves.isEmpty();
    const QList<FilePath> copiesAfter = move ? copies : QList<FilePath>();
    FileOperations::shared().transfer(
        move ? moves : copies, folder, move, m_id, this, [this, folder, copiesAfter](const TransferResult &result) {
            finishTransfer(result.destinations, result.errors, folder);
            if (!copiesAfter.isEmpty())
                startTransfers({}, copiesAfter, folder);
        });
}

void ExplorerModel::finishTransfer(
    const QList<FilePath> &destinations, const QStringList &errors, const FilePath &folder)
{
    filesChanged();
    if (folder == m_currentURL && !destinations.isEmpty() && !m_isSearchActive)
        setSelection(QSet<FilePath>(destinations.cbegin(), destinations.cend()));
    if (!errors.isEmpty())
        setAlertMessage(errors.join(QLatin1Char('\n')));
}

} // namespace qb
