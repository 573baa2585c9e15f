/*
 * Turns presses, drops and right clicks on an item view into lists of files and destination
 * folders. A drag out starts in startFileDrag, which collects the items, wraps them as mime data
 * and waits until the drag is over. A drag coming in passes through dragEntered, draggedOver and
 * droppedOn; the last two find the destination with dropFolderAt, and only the drop hands files to
 * the model. clickedItems holds the rule that a selected item stands for the whole selection, and
 * both drags and mouse menus go through it.
 */
#include "views/files/file_drag.h"

#include "items/file_item.h"
#include "model/explorer_model.h"
#include "platform/desktop/file_list_mime.h"
#include "views/adapters/drop_targets.h"
#include "views/adapters/file_list_model.h"
#include "views/files/file_icon.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace qb {

QMimeData *fileDragMimeData(const QList<FilePath> &items)
{
    return fileListMimeData(items, false);
}

QList<FilePath> draggedItems(const FileListModel &list, const QModelIndex &pressed)
{
    const QSet<FilePath> carried = clickedItems(list, pressed);
    QList<FilePath> items;
    // The carried items are a set without order, so the rows are walked to restore the display
    // order. The walk ends once every carried item is found: with rows 0 and 2 selected it stops
    // before row 3.
    for (int row = 0; row < list.rowCount() && items.size() < carried.size(); ++row) {
        if (carried.contains(list.item(row).url))
            items.append(list.item(row).url);
    }
    return items;
}

void startFileDrag(QWidget *source, const FileListModel &list, const QModelIndex &pressed, int iconSize)
{
    const QList<FilePath> items = draggedItems(list, pressed);
    // An invalid index carries no items, so pressed.row() below is reached only with a real row.
    if (items.isEmpty())
        return;
    // Qt deletes the QDrag after the drag, and the QDrag owns the mime data it is given.
    auto *drag = new QDrag(source);
    drag->setMimeData(fileDragMimeData(items));
    const QPixmap image = fileIconPixmap(list.item(pressed.row()), iconSize, source->devicePixelRatioF());
    drag->setPixmap(image);
    drag->setHotSpot(QPoint(iconSize / 2, iconSize / 2));
    drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
}

std::optional<QList<FilePath>> draggedFiles(const QDropEvent &event)
{
    if (!event.mimeData())
        return std::nullopt;
    const FileList files = readFileList(*event.mimeData());
    if (files.paths.isEmpty())
        return std::nullopt;
    return files.paths;
}

void dropFiles(ExplorerModel &model, QDropEvent &event, const FilePath &folder)
{
    const std::optional<QList<FilePath>> files = draggedFiles(event);
    // The tab can still refuse the files, so the event is accepted only after drop() returns true.
    if (files && model.drop(*files, folder, event.modifiers())) {
        event.acceptProposedAction();
        return;
    }
    event.ignore();
}

QSet<FilePath> clickedItems(const FileListModel &list, const QModelIndex &index)
{
    if (!index.isValid())
        return {};
    const QSet<FilePath> &selection = list.explorer().selection();
    const FilePath &path = list.item(index.row()).url;
    return selection.contains(path) ? selection : QSet<FilePath>{path};
}

std::pair<QSet<FilePath>, QPoint> menuRequest(
    const QAbstractItemView &view, const FileListModel &list, const QContextMenuEvent &event)
{
    // From the keyboard the menu opens on the current item, for the selection.
    if (event.reason() != QContextMenuEvent::Mouse) {
        const QPoint position = view.visualRect(view.currentIndex()).center();
        return {list.explorer().selection(), view.viewport()->mapToGlobal(position)};
    }
    // event.pos() must be in viewport coordinates, as indexAt and mapToGlobal both read it that
    // way.
    return {clickedItems(list, view.indexAt(event.pos())), view.viewport()->mapToGlobal(event.pos())};
}

namespace {

// An empty result means nothing can be dropped at `position`; draggedOver and droppedOn then
// ignore the event.
std::optional<FilePath> dropFolderAt(
    const QAbstractItemView &view, const FileListModel &list, const QPoint &position, DropSurface surface)
{
    const QModelIndex index = view.indexAt(position);
    if (!index.isValid())
        return dropDestination(list.explorer(), DropSurface::background);
    return dropDestination(list.explorer(), surface, &list.item(index.row()));
}

} // namespace

void dragEntered(QDragEnterEvent &event)
{
    if (draggedFiles(event))
        event.acceptProposedAction();
    else
        event.ignore();
}

void draggedOver(const QAbstractItemView &view, const FileListModel &list, QDragMoveEvent &event, DropSurface surface)
{
    if (draggedFiles(event) && dropFolderAt(view, list, event.position().toPoint(), surface))
        event.acceptProposedAction();
    else
        event.ignore();
}

void droppedOn(const QAbstractItemView &view, FileListModel &list, QDropEvent &event, DropSurface surface)
{
    if (const std::optional<FilePath> folder = dropFolderAt(view, list, event.position().toPoint(), surface))
        dropFiles(list.explorer(), event, *folder);
    else
        event.ignore();
}

} // namespace qb
