/*
 * Draws a volume as a clickable card with a smaller details button inside. The card copies the
 * volume and its selected flag when built and does not change them later, so new figures need a
 * new card. No layout is involved: sizeHint, resizeEvent and paintEvent place things by the same
 * constants, stacking header, capacity bar and free line. A click on the card is the base class's
 * clicked, one on the details button becomes infoRequested.
 */
#include "views/pages/analyser/volume_card.h"

#include "items/theme_icons.h"
#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"
#include "views/pages/analyser/analyser_style.h"
#include "views/pages/analyser/analyser_texts.h"
#include "views/widgets/focus_frame.h"
#include "views/widgets/hover_button.h"
#include "views/widgets/theme.h"

#include <QPainter>

namespace qb {

namespace {

// sizeHint adds these up and paintEvent steps through them in the same order; a part added to one
// has to be added to the other.
constexpr int padding = 10;
constexpr int lineSpacing = 6;
constexpr int headerHeight = 22;
constexpr int barHeight = 8;
constexpr int symbolSide = 16;

QFont nameFont(const QFont &base)
{
    return analyser::sizedFont(base, 13, QFont::DemiBold);
}

// Used for measuring in sizeHint and for drawing in paintEvent, so the last line gets the height
// it needs.
QFont freeFont(const QFont &base)
{
    return analyser::sizedFont(base, 11);
}

} // namespace

VolumeCard::VolumeCard(const VolumeInfo &volume, bool selected, QWidget *parent)
    : QAbstractButton(parent), m_volume(volume), m_selected(selected)
{
    setFocusPolicy(Qt::StrongFocus);
    setFixedWidth(cardWidth);
    // paintEvent draws the name from m_volume; the texts set here are what assistive tools can
    // read of a card that paints itself.
    setText(volume.name);
    setAccessibleName(volume.name);
    setAccessibleDescription(freeText());
    setToolTip(Quillbrook::tr("Clique para analisar o disco inteiro"));
    m_info = new HoverButton(QStringLiteral("info.circle"), 14, QSize(22, 22), this, true);
    m_info->setToolTip(Quillbrook::tr("Detalhes do disco: marca, modelo, saúde, partições e swap"));
    // The details button is a child that takes its own mouse presses, so using it does not also
    // click the card.
    connect(m_info, &QAbstractButton::clicked, this, &VolumeCard::infoRequested);
}

QString VolumeCard::freeText() const
{
    return Quillbrook::tr("%1 livres de %2")
        .arg(formatFileSize(m_volume.freeWithPurgeable), formatFileSize(m_volume.total));
}

QSize VolumeCard::sizeHint() const
{
    const int freeHeight = QFontMetrics(freeFont(font())).height();
    return {cardWidth, padding + headerHeight + lineSpacing + barHeight + lineSpacing + freeHeight + padding};
}

void VolumeCard::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    // Pins the button to the top right corner: one 22 wide in a card of 240 goes to x = 240 - 10 -
    // 22 = 208. paintEvent reads this position to limit the name.
    m_info->move(width() - padding - m_info->width(), padding);
}

void VolumeCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &palette = this->palette();
    const QColor primary = palette.color(QPalette::WindowText);
    // The outline is centred on the rectangle's edge, so the selected one, 2 wide, reaches 1
    // outwards; without the inset the widget would clip it.
    const QRectF card = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(m_selected ? QPen(theme::accent(palette), 2) : QPen(theme::withOpacity(primary, 0.1f), 1));
    painter.setBrush(theme::textBackground(palette));
    painter.drawRoundedRect(card, 8, 8);
    if (hasFocus())
        paintFocusFrame(painter, card.adjusted(2, 2, -2, -2), palette, 7);
    // Laid over the background but under the symbol, texts and bar, which keep their colours while
    // the card is pressed.
    if (isDown()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme::withOpacity(primary, 0.06f));
        painter.drawRoundedRect(card, 8, 8);
    }

    const QColor text = theme::primaryText(palette);
    const QColor secondary = theme::secondaryText(palette);
    const int contentWidth = width() - 2 * padding;
    int y = padding;
    const QString symbol =
        m_volume.isInternal ? QStringLiteral("internaldrive.fill") : QStringLiteral("externaldrive.fill");
    painter.drawPixmap(QRect(padding, y + (headerHeight - symbolSide) / 2, symbolSide, symbolSide),
        symbolPixmap(symbol, symbolSide, devicePixelRatioF(), secondary));
    const QFont name = nameFont(font());
    painter.setFont(name);
    painter.setPen(text);
    const int nameLeft = padding + symbolSide + 6;
    // Ends 6 before the details button: with it at x = 208 and the name starting at 32, 170
    // remain, and a longer name is elided.
    const int nameRoom = m_info->x() - 6 - nameLeft;
    painter.drawText(QRect(nameLeft, y, nameRoom, headerHeight), Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(name).elidedText(m_volume.name, Qt::ElideRight, nameRoom));
    y += headerHeight + lineSpacing;

    const QRectF track(padding, y, contentWidth, barHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::withOpacity(primary, 0.1f));
    painter.drawRoundedRect(track, barHeight / 2.0, barHeight / 2.0);
    const double used = analyser::usedFraction(m_volume);
    // The fill is a share of the track: 0.25 of the 220 in a card of 240 is 55. At zero the bare
    // track is left.
    if (used > 0) {
        QRectF fill = track;
        fill.setWidth(track.width() * used);
        painter.setBrush(analyser::capacityColour(m_volume, palette));
        painter.drawRoundedRect(fill, barHeight / 2.0, barHeight / 2.0);
    }
    y += barHeight + lineSpacing;

    const QFont free = freeFont(font());
    painter.setFont(free);
    painter.setPen(secondary);
    painter.drawText(
        QRect(padding, y, contentWidth, QFontMetrics(free).height()), Qt::AlignLeft | Qt::AlignVCenter, freeText());
}

} // namespace qb
