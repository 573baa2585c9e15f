/*
 * Measures and paints sidebar rows from the roles of SidebarModel. paint() asks for the row's kind
 * first: a section title is drawn and done with, while other rows are built up in layers, from the
 * fill through the focus frame and drop border to the symbol, pin and text. pinRect() places the
 * pin for painting and for the tooltip, and the view tests its clicks against it too, so a change
 * there moves all three together.
 */
#include "views/window/sidebar_delegate.h"

#include "items/theme_icons.h"
#include "platform/texts/texts.h"
#include "views/adapters/sidebar_model.h"
#include "views/widgets/focus_frame.h"
#include "views/widgets/theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace qb {

namespace {

using RowKind = SidebarModel::RowKind;
using Tone = SidebarModel::Tone;

RowKind kindOf(const QModelIndex &index)
{
    return index.data(SidebarModel::KindRole).value<RowKind>();
}

// The same list of kinds stands in sidebar_view.cpp, where it picks the rows that open on a click;
// a new page kind has to go into both.
bool isPageRow(RowKind kind)
{
    return kind == RowKind::desk || kind == RowKind::diskUsage || kind == RowKind::monitor
        || kind == RowKind::connectServer;
}

} // namespace

SidebarDelegate::SidebarDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
}

QColor SidebarDelegate::iconColour(Tone tone, const QPalette &palette, bool selected)
{
    // A selected row carries its icons like its text, in the selection's text colour.
    if (selected)
        return palette.color(QPalette::HighlightedText);
    switch (tone) {
    case Tone::accent:
        return theme::accentText(palette, palette.color(QPalette::Base));
    case Tone::folderYellow:
        return theme::folderYellow();
    case Tone::secondary:
        break;
    }
    return theme::secondaryText(palette);
}

QColor SidebarDelegate::rowFill(const QPalette &palette, bool selected)
{
    return selected ? theme::selectionFill(palette) : QColor(Qt::transparent);
}

QRect SidebarDelegate::pinRect(const QRect &rowRect)
{
    const int side = 16;
    // QRect::center() rounds down for an even size, hence the + 1. In a row 200 wide and 24 high
    // at the origin, the square covers 177 to 192 across and 4 to 19 down, with four pixels free
    // above and below.
    return QRect(rowRect.right() - side - 6, rowRect.center().y() - side / 2 + 1, side, side);
}

QSize SidebarDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // A section asks for 28 pixels, other rows for 24. The width is only a fallback of 100 when
    // the option brings no rectangle.
    const int height = kindOf(index) == RowKind::section ? rowHeight + 4 : rowHeight;
    return {option.rect.width() > 0 ? option.rect.width() : 100, height};
}

void SidebarDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const RowKind kind = kindOf(index);
    const QPalette &palette = option.palette;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    if (kind == RowKind::section) {
        QFont font = option.font;
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * 0.85);
        painter->setFont(font);
        painter->setPen(theme::secondaryText(palette));
        const QRect text = option.rect.adjusted(2, 6, -4, 0);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
        painter->restore();
        return;
    }

    // The open page's row is marked as the selected folder's is: a fill its text and
    // icon can be read on, and that stands out from the list.
    const bool selected = (option.state & QStyle::State_Selected)
        || (isPageRow(kind) && index.data(SidebarModel::HighlightedRole).toBool());
    // One pixel off the top and bottom leaves a gap of two between the fills of neighbouring rows.
    const QRect row = option.rect.adjusted(0, 1, -2, -1);
    if (selected) {
        QPainterPath shape;
        shape.addRoundedRect(row, 5, 5);
        painter->fillPath(shape, rowFill(palette, true));
    }
    // The row the keys act on, which need not be the folder shown.
    if (option.state & QStyle::State_HasFocus)
        paintFocusFrame(*painter, QRectF(row), palette, 5);
    if (m_dropTarget.isValid() && m_dropTarget == index) {
        painter->setPen(QPen(theme::accent(palette), 2));
        painter->setBrush(Qt::NoBrush);
        // The pen is two pixels wide and centred on its path, so the path moves in by one to keep
        // the border inside the row.
        painter->drawRoundedRect(QRectF(row).adjusted(1, 1, -1, -1), 5, 5);
    }

    const Tone tone = index.data(SidebarModel::ToneRole).value<Tone>();
    const QString symbol = index.data(SidebarModel::SymbolRole).toString();
    const QRect iconRect(row.left() + 4, row.center().y() - iconSize / 2 + 1, iconSize, iconSize);
    if (!symbol.isEmpty())
        painter->drawPixmap(iconRect, symbolPixmap(symbol, iconSize, ratio, iconColour(tone, palette, selected)));

    int textRight = row.right() - 4;
    if (kind == RowKind::pinned) {
        const QRect pin = pinRect(option.rect);
        // The text ends before the pin. In a row 200 wide it starts at 26 and gets 167 pixels, or
        // 147 when pinned; longer names are elided to that width.
        textRight = pin.left() - 4;
        const bool hover = option.state & QStyle::State_MouseOver;
        const QColor mark = selected ? palette.color(QPalette::HighlightedText) : theme::secondaryText(palette);
        const int side = hover ? 14 : 12;
        // Centred in the pin's square at both sizes: 14 leaves one pixel on each side, 12 leaves
        // two.
        const QRect glyph(pin.center().x() - side / 2 + 1, pin.center().y() - side / 2 + 1, side, side);
        painter->drawPixmap(glyph,
            symbolPixmap(hover ? QStringLiteral("pin.slash.fill") : QStringLiteral("pin.fill"), side, ratio, mark));
    }
    const QRect text(iconRect.right() + 7, row.top(), textRight - iconRect.right() - 7, row.height());
    painter->setFont(option.font);
    painter->setPen(selected ? palette.color(QPalette::HighlightedText) : theme::primaryText(palette));
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
        option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, text.width()));
    painter->restore();
}

bool SidebarDelegate::helpEvent(
    QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // Only the pin has this tooltip; the rest of a pinned row gets the base class's handling, like
    // other rows.
    if (kindOf(index) == RowKind::pinned && pinRect(option.rect).contains(event->pos())) {
        QToolTip::showText(event->globalPos(), Quillbrook::tr("Desafixar do Acesso rápido"), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace qb
