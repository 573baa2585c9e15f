#include "views/pages/desk/desk_tiles.h"

#include "items/icon_cache.h"
#include "items/theme_icons.h"
#include "platform/fs/file_status.h"
#include "platform/texts/texts.h"
#include "views/widgets/theme.h"

#include <QPainter>

namespace qb {

namespace {

// `text` in at most two lines of `width`, elided in the middle when it needs more.
QString twoLines(const QString &text, const QFontMetrics &metrics, int width, bool elide)
{
    const auto lines = [&](const QString &candidate) {
        return metrics.boundingRect(QRect(0, 0, width, 10'000), Qt::TextWrapAnywhere | Qt::AlignHCenter, candidate)
                   .height()
            / std::max(1, metrics.height());
    };
    if (!elide || lines(text) <= 2)
        return text;
    for (int budget = 2 * width; budget > width / 2; budget -= 4) {
        const QString shorter = metrics.elidedText(text, Qt::ElideMiddle, budget);
        if (lines(shorter) <= 2)
            return shorter;
    }
    return metrics.elidedText(text, Qt::ElideMiddle, width);
}

} // namespace

QIcon launcherIcon(const ApplicationInfo &launcher)
{
    const QString &name = launcher.iconName;
    if (name.startsWith(u'/')) {
        if (pathExists(FilePath::fromString(name)))
            return QIcon(name);
    } else if (!name.isEmpty()) {
        if (QIcon icon = themeIcon({name}); !icon.isNull())
            return icon;
    }
    return themeIcon({QStringLiteral("application-x-executable"), QStringLiteral("applications-other")});
}

TileView::TileView(const FilePath &url, const QString &removeHelp, std::function<void()> onRemove, QWidget *parent)
    : DeskItemView(parent), m_url(url), m_remove(new RemoveButton(removeHelp, this))
{
    setBackground({10, 0, 0.06, false});
    setFixedSize(tileSize);
    setToolTip(url.toString());
    connect(m_remove, &QAbstractButton::clicked, this, [onRemove = std::move(onRemove)] {
        if (onRemove)
            onRemove();
    });
    m_remove->hide();
}

void TileView::setLook(const QString &name, const QIcon &icon, int iconSide, bool elideName)
{
    m_name = name;
    m_icon = icon;
    m_iconSide = iconSide;
    m_elideName = elideName;
    setAccessibleName(name);
    update();
}

void TileView::hoverChangedEvent(bool hover)
{
    m_remove->setVisible(hover);
    m_remove->raise();
}

void TileView::resizeEvent(QResizeEvent *event)
{
    DeskItemView::resizeEvent(event);
    m_remove->move(width() - 2 - m_remove->width(), 2);
}

void TileView::paintEvent(QPaintEvent *event)
{
    DeskItemView::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QFont nameFont = deskFont(font(), 11);
    const QFontMetrics metrics(nameFont);
    const int textWidth = width() - 8;
    const QString shown = twoLines(m_name, metrics, textWidth, m_elideName);
    const int top = std::max(4, (height() - m_iconSide - 6 - 2 * metrics.height()) / 2);
    const QRect square((width() - m_iconSide) / 2, top, m_iconSide, m_iconSide);
    // A faint shadow under the icon, stronger while the pointer is over the tile.
    const QPixmap picture = m_icon.pixmap(square.size(), devicePixelRatioF());
    if (!picture.isNull()) {
        QImage shadow = picture.toImage();
        QPainter tint(&shadow);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(shadow.rect(), QColor(0, 0, 0, isHovered() ? 46 : 20));
        tint.end();
        painter.drawImage(QRectF(square).translated(0, isHovered() ? 2 : 1), shadow);
        painter.drawPixmap(square, picture);
    }
    painter.setFont(nameFont);
    painter.setPen(theme::primaryText(palette()));
    painter.drawText(QRect(4, square.bottom() + 1 + 6, textWidth, 2 * metrics.height()),
        Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, shown);
}

AppTile::AppTile(const FilePath &url, std::function<void()> onRemove, QWidget *parent)
    : TileView(url, Quillbrook::tr("Remover da Mesa de trabalho"), std::move(onRemove), parent)
{
    const ApplicationInfo launcher = launcherInfo(url);
    setLook(launcher.name, launcherIcon(launcher), 56, false);
}

DeskTile::DeskTile(const FilePath &url, std::function<void()> onRemove, QWidget *parent)
    : TileView(url, Quillbrook::tr("Remover da seção (o arquivo continua no lugar)"), std::move(onRemove), parent)
{
    if (isLauncherFile(url)) {
        const ApplicationInfo launcher = launcherInfo(url);
        setLook(launcher.name, launcherIcon(launcher), 52, true);
        return;
    }
    const std::optional<FileStatus> status = statPath(url, FollowLinks::yes);
    m_folder = status && status->isDirectory();
    const QIcon icon = m_folder
        ? QIcon(symbolPixmap(QStringLiteral("folder.fill"), 52, devicePixelRatioF(), theme::folderYellow()))
        : IconCache::shared().icon(url, false);
    setLook(url.lastComponent(), icon, 52, true);
}

} // namespace qb
