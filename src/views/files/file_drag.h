#pragma once

#include "platform/fs/file_path.h"

#include <QList>
#include <QSet>

#include <optional>

class QDropEvent;
class QMimeData;
class QWidget;

namespace qb {

class ExplorerModel;
struct FileItem;

// Drags out of the file views: the item's address as a file list (text/uri-list and
// the clipboard forms of the desktop's file managers, the raw bytes kept), its icon at
// `iconSize` as the drag image. Returns when the drag ends.
void startFileDrag(QWidget *source, const FileItem &item, int iconSize);
// What such a drag carries; the caller owns it.
QMimeData *fileDragMimeData(const FileItem &item);

// The files of a drag over the views; none when it carries no local file.
std::optional<QList<FilePath>> draggedFiles(const QDropEvent &event);

// Hands dropped files to `folder`; accepts the event when the tab took them.
void dropFiles(ExplorerModel &model, QDropEvent &event, const FilePath &folder);

} // namespace qb
