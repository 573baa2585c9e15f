#pragma once

#include <QImage>

class QPainter;
class QRect;

namespace qb {

struct FileItem;

// The picture of a grid cell (and of the desk's cards): the item's plain icon until a
// thumbnail exists, then the thumbnail fitted into the square with rounded corners and
// a faint shadow, and for a video a play badge over its centre.
void paintThumbnailView(QPainter &painter, const QRect &square, const FileItem &item, const QImage *thumbnail);

// The side of the play badge for a thumbnail of `size` points: 28 % of it, at least 14.
qreal playBadgeSize(qreal size);

} // namespace qb
