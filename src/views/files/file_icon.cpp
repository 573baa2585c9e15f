/*
 * Produces an item's icon at the pixel ratio of the screen it is drawn on. paintFileIcon takes the
 * ratio from the painter's device and gets its picture from fileIconPixmap, which tints the folder
 * symbol or fits a cached icon to the exact pixel size.
 */
#include "views/files/file_icon.h"

#include "items/file_item.h"
#include "items/icon_cache.h"
#include "items/theme_icons.h"
#include "views/widgets/theme.h"

#include <QPainter>

#include <algorithm>

namespace qb {

QPixmap fileIconPixmap(const FileItem &item, int size, qreal devicePixelRatio)
{
    if (item.isDirectory)
        return symbolPixmap(QStringLiteral("folder.fill"), size, devicePixelRatio, theme::folderYellow());
    // Themes draw their smallest sizes (32 and below) as simplified, often one-colour
    // glyphs; a larger icon is the full picture scaled down.
    const int asked = size > 32 ? std::max(size, 64) : size;
    QPixmap pixmap = IconCache::shared().icon(item).pixmap(QSize(asked, asked), devicePixelRatio);
    // The target is counted in device pixels: size 48 at ratio 1.5 asks the cache for 64 and ends
    // at 72 pixels a side, marked with the ratio so that it still covers 48 logical pixels.
    const int pixels = qRound(size * devicePixelRatio);
    if (!pixmap.isNull() && pixmap.size() != QSize(pixels, pixels)) {
        pixmap = pixmap.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(devicePixelRatio);
    }
    return pixmap;
}

void paintFileIcon(QPainter &painter, const QRect &square, const FileItem &item)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QPixmap pixmap = fileIconPixmap(item, square.width(), ratio);
    if (!pixmap.isNull()) {
        // Saving and restoring keeps the smoothing hint out of the caller's later drawing.
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(square, pixmap);
        painter.restore();
    }
}

} // namespace qb
