#pragma once

#include <QPixmap>

class QPainter;
class QRect;

namespace qb {

struct FileItem;

// The plain icon of an item: a folder is the folder symbol tinted folder yellow, any
// other item the icon of its type from the icon cache, stretched to the square. `size`
// is the side in logical pixels.
QPixmap fileIconPixmap(const FileItem &item, int size, qreal devicePixelRatio);
void paintFileIcon(QPainter &painter, const QRect &square, const FileItem &item);

} // namespace qb
