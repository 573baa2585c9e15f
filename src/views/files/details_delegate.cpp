/*
 * Paints one table cell in two passes. The style first draws the background from an option
 * stripped of its text and icon, then the delegate draws the icon and the elided text itself. The
 * model behind the index tells which column it is, and that decides the text's rectangle, its
 * colour and the end that is cut.
 */
#include "views/files/details_delegate.h"

#include "items/file_item.h"
#include "views/adapters/file_list_model.h"
#include "views/files/file_icon.h"
#include "views/widgets/theme.h"

#include <QApplication>
#include <QPainter>

namespace qb {

// In a cell 200 wide starting at 0, the name starts at 4 + 16 + 6 = 26 and keeps 4 free on the
// right, so it is 170 wide. The rename field of DetailsView uses the same rectangle.
QRect DetailsDelegate::nameRect(const QRect &cell)
{
    return cell.adjusted(horizontalPadding + iconSize + iconSpacing, 0, -horizontalPadding, 0);
}

void DetailsDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // initStyleOption fills in the text and icon, so they are cleared only after it; otherwise the
    // style would draw them under the delegate's own.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    background.icon = QIcon();
    background.state &= ~QStyle::State_HasFocus;
    // Selected rows carry their text in HighlightedText: the fill is shaded to keep it legible.
    background.palette.setColor(QPalette::Highlight, theme::selectionFill(option.palette));
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    const auto *list = qobject_cast<const FileListModel *>(index.model());
    if (!list)
        return;
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette &palette = option.palette;
    const FileListModel::Column column = list->columnAt(index.column());
    const QString text = index.data(Qt::DisplayRole).toString();

    painter->save();
    QRect textRect = option.rect.adjusted(horizontalPadding, 0, -horizontalPadding, 0);
    Qt::TextElideMode elide = Qt::ElideRight;
    if (column == FileListModel::Column::name) {
        // In a row 22 high at top 0 the centre is 10, so the icon starts at 10 - 8 + 1 = 3 and
        // leaves 3 above and below.
        const QRect iconRect(
            option.rect.left() + horizontalPadding, option.rect.center().y() - iconSize / 2 + 1, iconSize, iconSize);
        paintFileIcon(*painter, iconRect, list->item(index.row()));
        textRect = nameRect(option.rect);
        painter->setPen(selected ? palette.color(QPalette::HighlightedText) : theme::primaryText(palette));
    } else {
        QColor colour = selected ? palette.color(QPalette::HighlightedText) : theme::secondaryText(palette);
        painter->setPen(colour);
        if (column == FileListModel::Column::folder)
            elide = Qt::ElideLeft;
    }
    const Qt::Alignment alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    painter->setFont(option.font);
    painter->drawText(
        textRect, int(alignment | Qt::TextSingleLine), option.fontMetrics.elidedText(text, elide, textRect.width()));
    painter->restore();
}

QSize DetailsDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // DetailsView::uniformRowHeight repeats this formula, so change both together: a font height
    // of 17 gives 25, one of 12 gives the floor of 22.
    return QSize(100, std::max(22, option.fontMetrics.height() + 8));
}

} // namespace qb
