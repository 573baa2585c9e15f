/*
 * Paints the desk's pinned folders and volumes by hand and gives each view one real child button,
 * shown while the pointer is over it. `resizeEvent` places that button by fixed offsets and
 * `paintEvent` lays out text and symbols around it, so the two must change together. The folder
 * card and the row share their data and remove control through `PinnedFolderView`, while
 * `DriveCard` keeps a volume and its own details button. Horizontal distances are fixed pixels;
 * the heights of text lines come from font metrics at each paint.
 */
#include "views/pages/desk/desk_cards.h"

#include "items/theme_icons.h"
#include "platform/desktop/user_folders.h"
#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"
#include "views/widgets/hover_button.h"
#include "views/widgets/theme.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace qb {

namespace {

// Padding, icon and padding make 10 + 42 + 10 = 62 pixels, the height `FolderCard` states in
// `cardSize` and as its minimum, so these numbers change together.
constexpr int cardPadding = 10;
constexpr int cardIcon = 42;

QString unpinHelp()
{
    return Quillbrook::tr("Desafixar do Acesso rápido");
}

// The button is a child of `owner`, which deletes it. An empty `onRemove` is allowed and makes a
// click do nothing. It is hidden explicitly, as a child otherwise appears together with its
// parent.
RemoveButton *makeRemoveButton(const QString &help, std::function<void()> onRemove, QWidget &owner)
{
    auto *button = new RemoveButton(help, &owner);
    QObject::connect(button, &QAbstractButton::clicked, &owner, [onRemove = std::move(onRemove)] {
        if (onRemove)
            onRemove();
    });
    button->hide();
    return button;
}

// The card's icon: `symbol` at 20 pixels over a square of corner radius 9.
void paintIconSquare(
    QPainter &painter, const QRect &square, const QString &symbol, const QColor &tint, const QColor &fill, qreal dpr)
{
    QPainterPath shape;
    shape.addRoundedRect(QRectF(square), 9, 9);
    painter.fillPath(shape, fill);
    const QPixmap glyph = symbolPixmap(symbol, 20, dpr, tint);
    // The pixmap holds more device pixels on a scaled screen, so centring uses its logical size: a
    // glyph shown 20 wide in a square of 42 starts (42 - 20) / 2 = 11 pixels in, at any scale.
    const QSizeF shown = glyph.deviceIndependentSize();
    painter.drawPixmap(
        QPointF(square.x() + (square.width() - shown.width()) / 2, square.y() + (square.height() - shown.height()) / 2),
        glyph);
}

} // namespace

QColor folderTint(const QString &symbol, const QPalette &palette)
{
    return symbol == QLatin1String("folder.fill") ? theme::folderYellow() : theme::accent(palette);
}

PinnedFolderView::PinnedFolderView(
    const FilePath &url, const QuickAccessStore::Look &look, std::function<void()> onRemove, QWidget *parent)
    : DeskItemView(parent), m_url(url), m_look(look),
      m_remove(makeRemoveButton(unpinHelp(), std::move(onRemove), *this))
{
    // The texts are painted rather than held by child labels, so assistive tools learn the name
    // and path from these properties.
    setAccessibleName(look.name);
    setAccessibleDescription(abbreviateHome(url));
    // The full path, since the painted one is abbreviated and may be elided in the middle.
    setToolTip(url.toString());
}

void PinnedFolderView::hoverChangedEvent(bool hover)
{
    removeButton().setVisible(hover);
}

FolderCard::FolderCard(
    const FilePath &url, const QuickAccessStore::Look &look, std::function<void()> onRemove, QWidget *parent)
    : PinnedFolderView(url, look, std::move(onRemove), parent)
{
    setBackground({10, 0.035, 0.07, true});
    setMinimumHeight(62);
}

void FolderCard::resizeEvent(QResizeEvent *event)
{
    DeskItemView::resizeEvent(event);
    // Depends on the width, so it is worked out again at each resize.
    removeButton().move(width() - 5 - removeButton().width(), 5);
}

void FolderCard::paintEvent(QPaintEvent *event)
{
    DeskItemView::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor tint = folderTint(look().symbol, palette());
    const QRect icon(cardPadding, (height() - cardIcon) / 2, cardIcon, cardIcon);
    paintIconSquare(painter, icon, look().symbol, tint, theme::withOpacity(tint, 0.16F), devicePixelRatioF());
    // `QRect::right()` is the last pixel inside, hence the + 1: an icon at 10 and 42 wide ends at
    // 51, and the text starts at 51 + 1 + 12 = 64.
    const int textLeft = icon.right() + 1 + 12;
    const int textWidth = width() - textLeft - cardPadding;
    const QFont name = deskFont(font(), 13, QFont::DemiBold);
    const QFont path = deskFont(font(), 11);
    const int nameHeight = QFontMetrics(name).height();
    const int pathHeight = QFontMetrics(path).height();
    const int top = (height() - nameHeight - 2 - pathHeight) / 2;
    paintLine(painter, QRect(textLeft, top, textWidth, nameHeight), look().name, name, theme::primaryText(palette()));
    paintLine(painter, QRect(textLeft, top + nameHeight + 2, textWidth, pathHeight), abbreviateHome(url()), path,
        theme::secondaryText(palette()), Qt::ElideMiddle);
}

QuickAccessRow::QuickAccessRow(
    const FilePath &url, const QuickAccessStore::Look &look, std::function<void()> onRemove, QWidget *parent)
    : PinnedFolderView(url, look, std::move(onRemove), parent)
{
    setBackground({6, 0, 0.06, false});
    setFixedHeight(32);
}

void QuickAccessRow::resizeEvent(QResizeEvent *event)
{
    DeskItemView::resizeEvent(event);
    removeButton().move(width() - 10 - removeButton().width(), (height() - removeButton().height()) / 2);
}

void QuickAccessRow::paintEvent(QPaintEvent *event)
{
    DeskItemView::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal dpr = devicePixelRatioF();
    const QPixmap symbol = symbolPixmap(look().symbol, 16, dpr, folderTint(look().symbol, palette()));
    painter.drawPixmap(QPointF(10 + (22 - symbol.deviceIndependentSize().width()) / 2,
                           (height() - symbol.deviceIndependentSize().height()) / 2),
        symbol);
    // A margin of 10, a column of 22 in which the symbol is centred, and a gap of 10: names start
    // at 42 whatever the symbol's width.
    int x = 10 + 22 + 10;
    // Room for the remove control is kept even while it is hidden, so the texts do not move when
    // the pointer enters.
    const int trailing = 10 + removeButton().width() + 10;
    const QFont name = deskFont(font(), 13);
    const QFont path = deskFont(font(), 11);
    // The name is served first and the path gets what remains. In a row 300 wide with a control 20
    // wide, 300 - 42 - 40 = 218 pixels are available; a `nameWidth` of 80 leaves the path 300 -
    // 132 - 40 = 128.
    const int available = width() - x - trailing;
    // The rounded advance can fall short of the drawn width and elide a name that fits.
    const int nameWidth = std::min(int(std::ceil(QFontMetricsF(name).horizontalAdvance(look().name))) + 1, available);
    paintLine(painter, QRect(x, 0, nameWidth, height()), look().name, name, theme::primaryText(palette()));
    x += nameWidth + 10;
    // A name that takes all 218 pixels moves `x` to 270 and would leave the path -10, so the width
    // is held at 0.
    paintLine(painter, QRect(x, 0, std::max(0, width() - x - trailing), height()), abbreviateHome(url()), path,
        theme::secondaryText(palette()), Qt::ElideMiddle);
    // The pin is centred on the place of the remove control, so that one replaces the other
    // without a shift.
    if (!isHovered()) {
        const QPixmap pin =
            symbolPixmap(QStringLiteral("pin.fill"), 10, dpr, theme::withOpacity(theme::primaryText(palette()), 0.3F));
        const QSizeF shown = pin.deviceIndependentSize();
        painter.drawPixmap(QPointF(width() - 10 - removeButton().width() + (removeButton().width() - shown.width()) / 2,
                               (height() - shown.height()) / 2),
            pin);
    }
}

DriveCard::DriveCard(const VolumeInfo &volume, std::function<void()> onInfo, QWidget *parent)
    : DeskItemView(parent), m_volume(volume),
      m_info(new HoverButton(QStringLiteral("info.circle"), 14, QSize(20, 20), this, true))
{
    setBackground({10, 0.035, 0.07, true});
    setMinimumHeight(sizeHint().height());
    setAccessibleName(volume.name);
    setAccessibleDescription(capacityText());
    setToolTip(volume.url.toString());
    m_info->setToolTip(Quillbrook::tr("Detalhes do disco"));
    connect(m_info, &QAbstractButton::clicked, this, [onInfo = std::move(onInfo)] {
        if (onInfo)
            onInfo();
    });
    // Keeps its place while invisible, so that the card does not shift under the pointer.
    QSizePolicy policy = m_info->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_info->setSizePolicy(policy);
    m_info->hide();
}

double DriveCard::barFraction() const
{
    return usedFraction(m_volume);
}

QColor DriveCard::barColour() const
{
    return isNearlyFull(m_volume) ? theme::errorRed() : theme::accent(palette());
}

QString DriveCard::capacityText() const
{
    // Both values go into one `arg` call, which fills the placeholders in a single pass and never
    // searches the inserted text for further ones.
    return Quillbrook::tr("%1 livres de %2")
        .arg(formatFileSize(m_volume.freeWithPurgeable), formatFileSize(m_volume.total));
}

QSize DriveCard::sizeHint() const
{
    return sizeFor(font());
}

QSize DriveCard::sizeFor(const QFont &font)
{
    const int name = QFontMetrics(deskFont(font, 13, QFont::DemiBold)).height();
    const int capacity = QFontMetrics(deskFont(font, 10)).height();
    // The same sum as in `paintEvent`: name, gap, bar of 6, gap, capacity; a change to one needs
    // the other. With lines of 17 and 13 the text is 44 high, more than the icon's 42, and the
    // card 64; smaller fonts leave it at 62.
    const int text = name + 4 + 6 + 4 + capacity;
    return {190, cardPadding + std::max(cardIcon, text) + cardPadding};
}

void DriveCard::hoverChangedEvent(bool hover)
{
    m_info->setVisible(hover);
}

void DriveCard::resizeEvent(QResizeEvent *event)
{
    DeskItemView::resizeEvent(event);
    m_info->move(width() - 6 - m_info->width(), 6);
}

void DriveCard::paintEvent(QPaintEvent *event)
{
    DeskItemView::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor secondary = theme::secondaryText(palette());
    const QRect icon(cardPadding, (height() - cardIcon) / 2, cardIcon, cardIcon);
    const QString symbol =
        m_volume.isInternal ? QStringLiteral("internaldrive.fill") : QStringLiteral("externaldrive.fill");
    paintIconSquare(painter, icon, symbol, secondary, theme::withOpacity(secondary, 0.14F), devicePixelRatioF());
    const int left = icon.right() + 1 + 12;
    // Clear of the details button, which sits over the top trailing corner.
    const int textWidth = width() - left - cardPadding - m_info->width();
    const QFont name = deskFont(font(), 13, QFont::DemiBold);
    const QFont capacity = deskFont(font(), 10);
    const int nameHeight = QFontMetrics(name).height();
    const int capacityHeight = QFontMetrics(capacity).height();
    int y = (height() - (nameHeight + 4 + 6 + 4 + capacityHeight)) / 2;
    paintLine(painter, QRect(left, y, textWidth, nameHeight), m_volume.name, name, theme::primaryText(palette()));
    y += nameHeight + 4;
    // Wider than the name's line: the bar lies below the details button and may run up to the
    // padding. In a card 190 wide it measures 190 - 64 - 10 = 116.
    const QRectF track(left, y, width() - left - cardPadding, 6);
    QPainterPath trackShape;
    trackShape.addRoundedRect(track, 3, 3);
    painter.fillPath(trackShape, theme::withOpacity(theme::primaryText(palette()), 0.1F));
    // Nothing is drawn for an empty volume, and a share above 1 is held to the track's width. At
    // 0.75 a track of 116 is filled for 87 pixels.
    if (const double fraction = barFraction(); fraction > 0) {
        QPainterPath bar;
        bar.addRoundedRect(QRectF(track.x(), track.y(), track.width() * std::min(1.0, fraction), track.height()), 3, 3);
        painter.fillPath(bar, barColour());
    }
    y += 6 + 4;
    paintLine(painter, QRect(left, y, int(track.width()), capacityHeight), capacityText(), capacity, secondary);
}

} // namespace qb
