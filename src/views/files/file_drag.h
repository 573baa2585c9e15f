#pragma once

#include "platform/fs/file_path.h"

#include <QList>
#include <QSet>

#include <optional>

class QDropEvent;
class QMimeData;
class QWidget;

class QAbstractItemView;
class QContextMenuEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QModelIndex;
class QPoint;

namespace qb {

class ExplorerModel;
class FileListModel;
enum class DropSurface;
struct FileItem;

// Drags out of the file views, from the item at `pressed`: the items draggedItems
// names as a file list (text/uri-list and the clipboard forms of the desktop's file
// managers, the raw bytes kept), the pressed item's icon at `iconSize` as the drag
// image. Returns when the drag ends.
void startFileDrag(QWidget *source, const FileListModel &list, const QModelIndex &pressed, int iconSize);
// What a drag from `pressed` carries: the whole selection in display order when the
// pressed item is part of it, else that item alone.
QList<FilePath> draggedItems(const FileListModel &list, const QModelIndex &pressed);
// What such a drag carries; the caller owns it.
QMimeData *fileDragMimeData(const QList<FilePath> &items);

// The files of a drag over the views; none when it carries no local file.
std::optional<QList<FilePath>> draggedFiles(const QDropEvent &event);

// Hands dropped files to `folder`; accepts the event when the tab took them.
void dropFiles(ExplorerModel &model, QDropEvent &event, const FilePath &folder);

// What the table and the grid share. The items a right click or a double click on
// `index` acts on: the whole selection when the item is selected, else the item alone;
// none below the items.
QSet<FilePath> clickedItems(const FileListModel &list, const QModelIndex &index);
// The menu a context-menu event on `view` asks for: its items and where it opens.
std::pair<QSet<FilePath>, QPoint> menuRequest(
    const QAbstractItemView &view, const FileListModel &list, const QContextMenuEvent &event);
// Drags over an item view: files only; an item takes them as `surface` says, the
// empty area as the background.
void dragEntered(QDragEnterEvent &event);
void draggedOver(const QAbstractItemView &view, const FileListModel &list, QDragMoveEvent &event, DropSurface surface);
void droppedOn(const QAbstractItemView &view, FileListModel &list, QDropEvent &event, DropSurface surface);

} // namespace qb
