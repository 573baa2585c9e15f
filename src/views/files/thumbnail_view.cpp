/*
 * Paints a thumbnail in layers: the shadow, the picture clipped to rounded corners, then the badge
 * if the item is a video. The painter is saved first and restored last, so that the hints, clip,
 * pen and brush set here do not reach the caller's later drawing. Without a usable thumbnail,
 * paintFileIcon does the whole job.
 */
#include "views/files/thumbnail_view.h"

#include "items/file_item.h"
#include "items/media_types.h"
#include "items/theme_icons.h"
#include "views/files/file_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace qb {

// The floor takes over below 50 points: 100 gives 28, while 40 would give 11.2 and gets 14.
qreal playBadgeSize(qreal size)
{
    return std::max(size * 0.28, 14.0);
}

void paintThumbnailView(QPainter &painter, const QRect &square, const FileItem &item, const QImage *thumbnail)
{
    if (!thumbnail || thumbnail->isNull()) {
        paintFileIcon(painter, square, item);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // A 400 by 200 thumbnail in a square of 100 becomes 100 by 50, with 25 left free above and
    // below.
    const QSizeF fitted = QSizeF(thumbnail->size()).scaled(square.size(), Qt::KeepAspectRatio);
    const QRectF picture(QPointF(square.x() + (square.width() - fitted.width()) / 2,
                             square.y() + (square.height() - fitted.height()) / 2),
        fitted);
    // The shadow: black at 0.18, a little wider than the picture and one point down.
    QPainterPath shadow;
    shadow.addRoundedRect(picture.adjusted(-0.75, 0.25, 0.75, 1.75), 3.5, 3.5);
    painter.fillPath(shadow, QColor(0, 0, 0, 46));
    QPainterPath rounded;
    rounded.addRoundedRect(picture, 3, 3);
    painter.setClipPath(rounded);
    painter.drawImage(picture, *thumbnail);
    // The clip ends before the badge, which can be taller than a very wide picture.
    painter.setClipping(false);

    if (isVideoFile(item)) {
        const qreal badge = playBadgeSize(square.width());
        const QRectF circle(square.center().x() + 0.5 - badge / 2, square.center().y() + 0.5 - badge / 2, badge, badge);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 115));
        painter.drawEllipse(circle);
        const int glyph = qRound(badge * 0.5);
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        const QPixmap play = symbolPixmap(QStringLiteral("play.circle.fill"), glyph, ratio, Qt::white);
        painter.drawPixmap(
            QPointF(circle.center().x() - glyph / 2.0 + badge * 0.04, circle.center().y() - glyph / 2.0), play);
    }
    painter.restore();
}

} // namespace qb
