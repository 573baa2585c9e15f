/*
 * Draws the desk's icon-and-name tiles and reads what they show away from the main thread. A
 * tile's constructor first gives it a look made from the path, then readLater sends out a read
 * whose result replaces that look through setLook. Painting works from the stored name, icon and
 * icon size. The destructor closes the return path, and the callback checks that the tile still
 * exists.
 */
#include "views/pages/desk/desk_tiles.h"

#include "items/icon_cache.h"
#include "items/theme_icons.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/file_status.h"
#include "platform/texts/texts.h"
#include "views/widgets/theme.h"

#include <QImageReader>
#include <QPainter>
#include <QPointer>

namespace qb {

namespace {

// `text` in at most two lines of `width`, elided in the middle when it needs more.
QString twoLines(const QString &text, const QFontMetrics &metrics, int width, bool elide)
{
    // Counts lines by dividing the wrapped height by the height of one: 42 pixels at 14 a line are
    // 3 lines. The lower bound of 1 keeps the division valid for a font without height.
    const auto lines = [&](const QString &candidate) {
        return metrics.boundingRect(QRect(0, 0, width, 10'000), Qt::TextWrapAnywhere | Qt::AlignHCenter, candidate)
                   .height()
            / std::max(1, metrics.height());
    };
    if (!elide || lines(text) <= 2)
        return text;
    // The budget is the length in pixels allowed for the elided text. Two full widths may still
    // wrap to a third line, as lines break between characters and leave gaps, so it shrinks by 4
    // until the text fits. At a width of 84 it tries 168, 164 and so on down to 44.
    for (int budget = 2 * width; budget > width / 2; budget -= 4) {
        const QString shorter = metrics.elidedText(text, Qt::ElideMiddle, budget);
        if (lines(shorter) <= 2)
            return shorter;
    }
    // No budget gave two lines, so the name is cut to the width of one.
    return metrics.elidedText(text, Qt::ElideMiddle, width);
}

} // namespace

LauncherLook LauncherLook::read(const FilePath &launcher)
{
    LauncherLook look;
    look.info = launcherInfo(launcher);
    if (look.info.iconName.startsWith(u'/')) {
        // Drawn on the main thread, a file's picture would be read there, at each paint.
        QImageReader reader(look.info.iconName);
        // A file that cannot be read leaves a null picture, and icon() then falls through to the
        // generic program icon.
        look.picture = reader.read();
    }
    look.takesFiles = isTrustedLauncher(launcher);
    return look;
}

QIcon LauncherLook::icon() const
{
    // The picture travels from the worker as a QImage and becomes a pixmap only here, since
    // pixmaps belong to the GUI thread.
    if (!picture.isNull())
        return QIcon(QPixmap::fromImage(picture));
    const QString &name = info.iconName;
    if (!name.isEmpty() && !name.startsWith(u'/')) {
        if (QIcon icon = themeIcon({name}); !icon.isNull())
            return icon;
    }
    return themeIcon({QStringLiteral("application-x-executable"), QStringLiteral("applications-other")});
}

TileView::TileView(const FilePath &url, const QString &removeHelp, std::function<void()> onRemove, QWidget *parent)
    : DeskItemView(parent), m_url(url), m_remove(new RemoveButton(removeHelp, this)),
      m_returnPath(std::make_shared<ReturnPath>(this))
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

TileView::~TileView()
{
    // The tile may go while its read is still running, so the path is closed here instead of being
    // left to whoever drops the last pointer to it.
    m_returnPath->close();
}

// The `show` functions use the tile through a bare `this`, so the QPointer must be checked before
// they run. The tile is marked read after `show`, so isRead() means the final look is in place.
template <typename Read, typename Show> void TileView::readLater(Read read, Show show)
{
    runDetached(m_returnPath, std::move(read), [tile = QPointer(this), show = std::move(show)](const auto &result) {
        if (!tile)
            return;
        show(result);
        tile->m_read = true;
    });
}

void TileView::showUnreadLauncher(int iconSide, bool elideName)
{
    LauncherLook unread;
    unread.info.name = m_url.lastComponent();
    // Cuts by count, so the letter case of the ending does not matter: "Editor.DESKTOP" becomes
    // "Editor".
    unread.info.name.chop(8); // ".desktop"
    // Whether the launcher takes files is not known before it is read, so drops are refused until
    // then.
    m_takesFiles = false;
    setLook(unread.info.name, unread.icon(), iconSide, elideName);
}

void TileView::showLauncher(const LauncherLook &look, int iconSide, bool elideName)
{
    m_takesFiles = look.takesFiles;
    setLook(look.info.name, look.icon(), iconSide, elideName);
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
    // Keeps the control 2 pixels from the top and right edges: a control 20 wide on a 92-pixel
    // tile starts at 70.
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
    // Centres the icon, a gap of 6 and two lines of text. With lines of 14, a 52-pixel icon on a
    // 98-pixel tile starts at (98 - 52 - 6 - 28) / 2 = 6. Two lines are counted even for a short
    // name, so icons in a row stay level.
    const int top = std::max(4, (height() - m_iconSide - 6 - 2 * metrics.height()) / 2);
    const QRect square((width() - m_iconSide) / 2, top, m_iconSide, m_iconSide);
    // A faint shadow under the icon, stronger while the pointer is over the tile.
    const QPixmap picture = m_icon.pixmap(square.size(), devicePixelRatioF());
    if (!picture.isNull()) {
        // SourceIn keeps the icon's shape and replaces its colours with faint black. The inner
        // painter is ended before the image is drawn.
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
    // QRect's bottom() is the last row inside the square, hence the 1 before the gap of 6.
    painter.drawText(QRect(4, square.bottom() + 1 + 6, textWidth, 2 * metrics.height()),
        Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, shown);
}

AppTile::AppTile(const FilePath &url, std::function<void()> onRemove, QWidget *parent)
    : TileView(url, Quillbrook::tr("Remover da Mesa de trabalho"), std::move(onRemove), parent)
{
    showUnreadLauncher(56, false);
    // The worker gets its own copy of the path and touches nothing of the tile.
    readLater(
        [url] { return LauncherLook::read(url); }, [this](const LauncherLook &look) { showLauncher(look, 56, false); });
}

DeskTile::DeskTile(const FilePath &url, std::function<void()> onRemove, QWidget *parent)
    : TileView(url, Quillbrook::tr("Remover da seção (o arquivo continua no lugar)"), std::move(onRemove), parent)
{
    // Launchers are sorted out before the folder test, so a folder with a launcher's name does not
    // get the folder symbol.
    if (isLauncherFile(url)) {
        showUnreadLauncher(52, true);
        readLater([url] { return LauncherLook::read(url); },
            [this](const LauncherLook &look) { showLauncher(look, 52, true); });
        return;
    }
    setLook(url.lastComponent(), IconCache::shared().icon(url, false), 52, true);
    readLater(
        [url] {
            // Links are followed, so a link to a folder counts as one. A failed stat gives false,
            // and the tile keeps the icon of its name's type.
            const std::optional<FileStatus> status = statPath(url, FollowLinks::yes);
            return status && status->isDirectory();
        },
        [this, url](bool folder) {
            m_folder = folder;
            if (folder)
                setLook(url.lastComponent(),
                    QIcon(symbolPixmap(QStringLiteral("folder.fill"), 52, devicePixelRatioF(), theme::folderYellow())),
                    52, true);
        });
}

} // namespace qb
