/*
 * Draws one file as a row of picture, name over detail, trailing text and an optional remove
 * control. The constructor sends a read of the file to a worker; the answer stores the record and
 * asks for a repaint, and painting then requests the thumbnail from the shared loader. Until a
 * record is there, the picture comes from the file's name. The texts are laid out from the right
 * edge inwards at each paint, so the name and detail get the width that is left.
 */
#include "views/pages/desk/file_row.h"

#include "items/icon_cache.h"
#include "platform/fs/detached_work.h"
#include "platform/texts/texts.h"
#include "thumbnails/thumbnail_loader.h"
#include "views/files/thumbnail_view.h"
#include "views/widgets/theme.h"

#include <QPainter>
#include <QPointer>

namespace qb {

namespace {

constexpr int iconSide = 30;
constexpr int padding = 10;

} // namespace

FileRow::FileRow(const FilePath &url, const QString &detail, const QString &trailing, std::function<void()> onRemove,
    QWidget *parent)
    : DeskItemView(parent), m_url(url), m_detail(detail), m_trailing(trailing),
      m_returnPath(std::make_shared<ReturnPath>(this))
{
    setBackground({6, 0, 0.06, false});
    setToolTip(url.toString());
    setAccessibleName(url.lastComponent());
    setAccessibleDescription(trailing.isEmpty() ? detail : detail + QStringLiteral(", ") + trailing);
    // Without a callback there is no control and m_remove stays null, so its other uses test it
    // first.
    if (onRemove) {
        m_remove = new RemoveButton(Quillbrook::tr("Remover desta lista"), this);
        connect(m_remove, &QAbstractButton::clicked, this, std::move(onRemove));
        QSizePolicy policy = m_remove->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        m_remove->setSizePolicy(policy);
        m_remove->hide();
    }
    setMinimumHeight(sizeHint().height());
    runDetached(
        m_returnPath, [url] { return FileItem::fromPath(url); },
        [row = QPointer(this)](const std::optional<FileItem> &item) {
            if (!row)
                return;
            // An unreadable file reports an empty record and still counts as read, which tells it
            // apart from one not yet answered.
            row->m_item = item;
            row->m_read = true;
            // The signal says that some thumbnail is ready; the repaint asks the loader again for
            // this row's own.
            if (item) {
                connect(&ThumbnailLoader::shared(), &ThumbnailLoader::thumbnailReady, row.data(),
                    qOverload<>(&QWidget::update));
            }
            row->update();
        });
}

FileRow::~FileRow()
{
    m_returnPath->close();
}

QSize FileRow::sizeFor(const QFont &font)
{
    // A name line of 17 and a detail line of 14 make 17 + 1 + 14 = 32, more than the icon's 30, so
    // the row is 5 + 32 + 5 = 42 high.
    const int texts = QFontMetrics(deskFont(font, 13)).height() + 1 + QFontMetrics(deskFont(font, 11)).height();
    return {300, 5 + std::max(iconSide, texts) + 5};
}

QSize FileRow::sizeHint() const
{
    return sizeFor(font());
}

void FileRow::hoverChangedEvent(bool hover)
{
    if (m_remove)
        m_remove->setVisible(hover);
}

void FileRow::resizeEvent(QResizeEvent *event)
{
    DeskItemView::resizeEvent(event);
    if (m_remove)
        m_remove->move(width() - padding - m_remove->width(), (height() - m_remove->height()) / 2);
}

void FileRow::paintEvent(QPaintEvent *event)
{
    DeskItemView::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect square(padding, (height() - iconSide) / 2, iconSide, iconSide);
    if (m_item) {
        // The function passed last tells the loader whether the row still exists. With no
        // thumbnail yet, a null pointer goes to the painting call.
        const std::optional<QImage> thumbnail = ThumbnailLoader::shared().thumbnail(
            *m_item, iconSide, devicePixelRatioF(), [view = QPointer<FileRow>(this)] { return !view.isNull(); });
        paintThumbnailView(painter, square, *m_item, thumbnail ? &*thumbnail : nullptr);
    } else {
        IconCache::themeIconFor(m_url.lastComponentBytes(), false).paint(&painter, square);
    }
    // `right` moves left as parts are placed. In a row 300 wide without a remove control, a
    // trailing text of 60 takes it from 290 to 220; the texts start at 50 and get 170.
    int right = width() - padding;
    if (m_remove)
        right -= m_remove->width() + 8;
    // The control's width was taken off even while it is hidden, so the texts do not jump when the
    // pointer enters.
    const QFont small = deskFont(font(), 11);
    const QColor secondary = theme::secondaryText(palette());
    if (!m_trailing.isEmpty()) {
        const int trailingWidth = QFontMetrics(small).horizontalAdvance(m_trailing);
        paintLine(painter, QRect(right - trailingWidth, 0, trailingWidth, height()), m_trailing, small, secondary);
        right -= trailingWidth + 10;
    }
    const int left = square.right() + 1 + 10;
    const QFont name = deskFont(font(), 13);
    const int nameHeight = QFontMetrics(name).height();
    const int detailHeight = QFontMetrics(small).height();
    const int top = (height() - nameHeight - 1 - detailHeight) / 2;
    // A very narrow row leaves no room, and the width must not turn negative.
    const int textWidth = std::max(0, right - left);
    paintLine(painter, QRect(left, top, textWidth, nameHeight), m_url.lastComponent(), name,
        theme::primaryText(palette()), Qt::ElideMiddle);
    paintLine(
        painter, QRect(left, top + nameHeight + 1, textWidth, detailHeight), m_detail, small, secondary, Qt::ElideLeft);
}

} // namespace qb
