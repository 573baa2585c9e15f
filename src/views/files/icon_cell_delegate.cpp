/*
 * Measures and paints the cells of the icon grid. The geometry is a chain: the icon size and the
 * view's font give the cell size, cellRect places that cell in its grid slot, and pictureRect and
 * nameRect are cut out of the cell. Painting works from these rectangles, and the grid view lays
 * its rename field over nameRect, so a change to a measure carries through to both. Setting the
 * icon size here only stores it; the view has to set its grid size and lay out again afterwards.
 */
#include "views/files/icon_cell_delegate.h"

#include "items/file_item.h"
#include "model/explorer_model.h"
#include "views/adapters/browser_content.h"
#include "views/adapters/file_list_model.h"
#include "views/widgets/theme.h"
#include "thumbnails/thumbnail_loader.h"
#include "views/files/thumbnail_view.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTextBoundaryFinder>

namespace qb {

IconCellDelegate::IconCellDelegate(QAbstractItemView &view, QObject *parent) : QStyledItemDelegate(parent), m_view(view)
{
}

void IconCellDelegate::setIconSize(int iconSize)
{
    m_iconSize = iconSize;
}

QSize IconCellDelegate::cellSize() const
{
    // Two lines are reserved even for a name that needs one, so that the cells share one height,
    // as the view's uniform item sizes demand. With 48-point icons and a line spacing of 16 the
    // height is 6 + 48 + 4 + 32 + 6 = 96.
    const int lines = 2 * m_view.fontMetrics().lineSpacing();
    return QSize(gridCellWidth(m_iconSize), padding + m_iconSize + nameSpacing + lines + padding);
}

QSize IconCellDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return cellSize() + QSize(gap, gap);
}

QRect IconCellDelegate::cellRect(const QRect &slot) const
{
    const QSize size = cellSize();
    return QRect(slot.left() + (slot.width() - size.width()) / 2, slot.top() + gap / 2, size.width(), size.height());
}

QRect IconCellDelegate::pictureRect(const QRect &slot) const
{
    const QRect cell = cellRect(slot);
    return QRect(cell.left() + (cell.width() - m_iconSize) / 2, cell.top() + padding, m_iconSize, m_iconSize);
}

QRect IconCellDelegate::nameRect(const QRect &slot) const
{
    const QRect cell = cellRect(slot);
    const int top = cell.top() + padding + m_iconSize + nameSpacing;
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. For a cell 96 high at 0
    // the name starts at 58 and gets 95 - 6 - 58 + 1 = 32, exactly two lines of 16.
    return QRect(cell.left() + padding, top, cell.width() - 2 * padding, cell.bottom() - padding - top + 1);
}

QStringList IconCellDelegate::nameLines(const QString &name, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(name) <= width)
        return {name};
    // The first line takes as much of the start as fits, broken after a word or before
    // a dot (so an extension moves down whole), else between any two characters.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    qsizetype fits = 0;
    for (qsizetype next = graphemes.toNextBoundary(); next > 0; next = graphemes.toNextBoundary()) {
        if (metrics.horizontalAdvance(name.left(next)) > width)
            break;
        fits = next;
    }
    if (fits == 0)
        fits = 1;
    qsizetype breakAt = fits;
    // Searches backwards from the longest start that fits. For "holiday_photos.jpeg" with 16
    // characters fitting, position 14 is the first with a dot after it, giving "holiday_photos"
    // and ".jpeg". A dot right after the first character is no break, which would leave that
    // character alone on its line. Without a break the cut stays at `fits`.
    for (qsizetype position = fits; position > 0; --position) {
        const QChar before = name.at(position - 1);
        const bool beforeDot = position < name.size() && name.at(position) == u'.' && position > 1;
        if (before.isSpace() || before == u'-' || before == u'_' || beforeDot) {
            breakAt = position;
            break;
        }
    }
    return {name.left(breakAt), metrics.elidedText(name.mid(breakAt), Qt::ElideMiddle, width)};
}

QColor IconCellDelegate::selectedFill(const QPalette &palette)
{
    return theme::selectionFill(palette);
}

QColor IconCellDelegate::nameColour(const QPalette &palette, bool selected)
{
    return selected ? palette.color(QPalette::HighlightedText) : theme::primaryText(palette);
}

void IconCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *list = qobject_cast<const FileListModel *>(index.model());
    if (!list)
        return;
    const FileItem &item = list->item(index.row());
    const QPalette &palette = option.palette;
    const bool selected = option.state & QStyle::State_Selected;
    const bool hover = option.state & QStyle::State_MouseOver;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF cell = QRectF(cellRect(option.rect)).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath rounded;
    rounded.addRoundedRect(cell, 4, 4);
    if (selected) {
        painter->fillPath(rounded, selectedFill(palette));
    } else if (hover) {
        painter->fillPath(rounded, theme::withOpacity(theme::primaryText(palette), 0.06f));
    }

    // Only what is painted asks for a thumbnail, and a request whose cell has scrolled
    // away by the time its turn comes is dropped.
    QPointer<QAbstractItemView> view(&m_view);
    // The request may be answered after the view is gone or the row removed, so the callback holds
    // a QPointer and a persistent index, which turn null or invalid then, instead of plain
    // references.
    const QPersistentModelIndex cellIndex(index);
    const auto stillWanted = [view, cellIndex] {
        return view && cellIndex.isValid() && view->viewport()->rect().intersects(view->visualRect(cellIndex));
    };
    const std::optional<QImage> thumbnail =
        ThumbnailLoader::shared().thumbnail(item, m_iconSize, m_view.devicePixelRatioF(), stillWanted);
    paintThumbnailView(*painter, pictureRect(option.rect), item, thumbnail ? &*thumbnail : nullptr);

    const std::optional<FilePath> &renaming = list->explorer().inlineRenameURL();
    // While this item is renamed its name is not drawn: the field covers only one line's height,
    // and a second line would show beneath it.
    if (!renaming || *renaming != item.url) {
        const QRect nameArea = nameRect(option.rect);
        painter->setPen(nameColour(palette, selected));
        painter->setFont(option.font);
        const QStringList lines = nameLines(item.name, option.fontMetrics, nameArea.width());
        int top = nameArea.top();
        for (const QString &line : lines) {
            painter->drawText(QRect(nameArea.left(), top, nameArea.width(), option.fontMetrics.lineSpacing()),
                int(Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine), line);
            top += option.fontMetrics.lineSpacing();
        }
    }
    painter->restore();
}

} // namespace qb
