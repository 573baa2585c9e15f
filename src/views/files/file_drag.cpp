#include "views/files/file_drag.h"

#include "items/file_item.h"
#include "model/explorer_model.h"
#include "platform/desktop/file_list_mime.h"
#include "views/files/file_icon.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace qb {

QMimeData *fileDragMimeData(const FileItem &item)
{
    return fileListMimeData({item.url}, false);
}

void startFileDrag(QWidget *source, const FileItem &item, int iconSize)
{
    auto *drag = new QDrag(source);
    drag->setMimeData(fileDragMimeData(item));
    const QPixmap image = fileIconPixmap(item, iconSize, source->devicePixelRatioF());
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
    if (files && model.drop(*files, folder, event.modifiers())) {
        event.acceptProposedAction();
        return;
    }
    event.ignore();
}

} // namespace qb
