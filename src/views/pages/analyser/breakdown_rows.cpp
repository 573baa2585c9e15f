/*
 * Feeds the folder breakdown from the node the analysis shows and paints each row by hand. The
 * model keeps a pointer into the tree along with the row counts taken from it, and refreshes them
 * together inside a model reset. The delegate reads rows through the model's roles, takes the
 * child node itself from one of them, and asks the selection by path whether to draw the
 * highlight. Both kinds of row lay out their columns with the same helper, so sizes line up down
 * the list.
 */
#include "views/pages/analyser/breakdown_rows.h"

#include "disk/disk_usage_model.h"
#include "items/icon_cache.h"
#include "items/theme_icons.h"
#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"
#include "views/pages/analyser/analyser_selection.h"
#include "views/pages/analyser/analyser_style.h"
#include "views/pages/analyser/analyser_texts.h"
#include "views/widgets/focus_frame.h"
#include "views/widgets/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace qb {

BreakdownRows::BreakdownRows(DiskUsageModel &usage, QObject *parent) : QAbstractListModel(parent), m_usage(usage)
{
    // The three signals sit in one braced list, so their member pointers must share a single type;
    // a signal with another signature needs its own connect.
    for (auto signal :
        {&DiskUsageModel::currentChanged, &DiskUsageModel::resultChanged, &DiskUsageModel::revisionChanged})
        connect(&m_usage, signal, this, &BreakdownRows::rebuild);
    rebuild();
}

void BreakdownRows::rebuild()
{
    // The reset must open before m_shown changes: views drop their indexes with it, and none is
    // then used against the new children.
    beginResetModel();
    m_shown = m_usage.current();
    // The counts are stored rather than read from the tree on demand, so rowCount stays constant
    // between two resets.
    m_children = m_shown ? int(m_shown->children.size()) : 0;
    m_otherRow = m_shown && m_shown->otherFilesCount > 0;
    endResetModel();
}

int BreakdownRows::rowCount(const QModelIndex &parent) const
{
    // A list row has no children, hence 0 for a valid parent. With 12 children and smaller items
    // there are 13 rows, and row 12 is the extra one.
    return parent.isValid() ? 0 : m_children + (m_otherRow ? 1 : 0);
}

DiskNode *BreakdownRows::node(const QModelIndex &index) const
{
    // The extra row comes after the last child, so its number equals m_children and it ends here
    // instead of reading past the vector.
    if (!index.isValid() || !m_shown || index.row() >= m_children)
        return nullptr;
    return m_shown->children[size_t(index.row())].get();
}

bool BreakdownRows::canDrillInto(const DiskNode &node)
{
    return node.isDirectory && (!node.children.empty() || node.otherFilesCount > 0);
}

double BreakdownRows::share(const DiskNode &child, const DiskNode &parent)
{
    // Both sizes become doubles first, as dividing the integers would give 0 for any child smaller
    // than its parent: 250 of 1000 is 0.25.
    return parent.size > 0 ? double(child.size) / double(parent.size) : 0;
}

QVariant BreakdownRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_shown)
        return {};
    // The extra row has no node behind it, so it is answered completely here, from the parent's
    // own totals; NodeRole and ShareRole stay empty for it.
    if (index.row() >= m_children) {
        const QString text =
            Quillbrook::tr("Outros itens menores (%1 arquivos)").arg(analyser::countText(m_shown->otherFilesCount));
        switch (role) {
        case OtherRowRole:
            return true;
        case SizeRole:
            return m_shown->otherFilesSize;
        case Qt::DisplayRole:
            return text;
        case Qt::AccessibleTextRole:
            return QString(text + QLatin1String(", ") + formatFileSize(m_shown->otherFilesSize));
        default:
            return {};
        }
    }
    // node returns null only for rows ruled out above, so the dereference relies on those two
    // checks coming first.
    const DiskNode &child = *node(index);
    switch (role) {
    case Qt::DisplayRole:
        return child.name();
    case NodeRole:
        // Stored as a plain void pointer, which the delegate must read back as void* and cast to
        // DiskNode. It is borrowed from the tree and must not be kept beyond the next reset.
        return QVariant::fromValue(static_cast<void *>(const_cast<DiskNode *>(&child)));
    case ShareRole:
        return share(child, *m_shown);
    case OtherRowRole:
        return false;
    case SizeRole:
        return child.size;
    case Qt::ToolTipRole:
        return child.url.toString();
    case Qt::AccessibleTextRole: {
        // Joins into one sentence what the painted columns show apart, because the cells are drawn
        // and carry no text of their own for assistive tools.
        QString text = child.name() + QLatin1String(", ") + analyser::shareText(share(child, *m_shown))
            + QLatin1String(", ") + formatFileSize(child.size);
        if (child.isDirectory)
            text += QLatin1String(", ") + BreakdownDelegate::countLabel(child.fileCount);
        return text;
    }
    default:
        return {};
    }
}

BreakdownDelegate::BreakdownDelegate(const AnalyserSelection &selection, QObject *parent)
    : QStyledItemDelegate(parent), m_selection(selection)
{
}

double BreakdownDelegate::barWidth(double share, double full)
{
    // The floor keeps a tiny share visible: 0.001 of 300 would be 0.3 wide and is drawn 2 wide.
    return std::max(full * share, 2.0);
}

QString BreakdownDelegate::countLabel(qint64 files)
{
    return Quillbrook::tr("%1 arq.").arg(analyser::countText(files));
}

QSize BreakdownDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // The height is the same for every row, and the painting below centres its contents in it; the
    // 200 is only a hint, as the columns follow the actual rectangle.
    return {200, rowHeight};
}

namespace {

// The outer padding separates the row's edge from the highlight, the inner one the highlight from
// the content; together they inset the content by 18 on each side.
constexpr int outerPadding = 6;
constexpr int innerPadding = 12;
constexpr int spacing = 10;
constexpr int shareColumn = 52;
constexpr int sizeColumn = 80;
constexpr int countColumn = 80;
constexpr int iconSide = 20;

// The right-hand columns, from the right edge of `content`.
struct Columns {
    // `middle` is whatever the three fixed columns leave over, so it alone grows and shrinks with
    // the row.
    QRect count, size, share, middle;
};

Columns columnsOf(const QRect &content, int leftEdge, int countWidth)
{
    Columns columns;
    // QRect::right() is left + width - 1, hence the + 1. For content from 0, 600 wide, and a count
    // of 80, the columns start at 520, 430 and 368; with a left edge of 30 the middle is 328 wide.
    columns.count = QRect(content.right() - countWidth + 1, content.top(), countWidth, content.height());
    columns.size = QRect(columns.count.left() - spacing - sizeColumn, content.top(), sizeColumn, content.height());
    columns.share = QRect(columns.size.left() - spacing - shareColumn, content.top(), shareColumn, content.height());
    columns.middle = QRect(leftEdge, content.top(), columns.share.left() - spacing - leftEdge, content.height());
    return columns;
}

QFont countFont(const QFont &font)
{
    return analyser::sizedFont(font, 11);
}

// The file-count column of the rows of `index`'s model.
int countWidthOf(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // With any other model the cast gives null and the count falls back to 0 files, which leaves
    // the column at its minimum or the width of that label.
    const auto *rows = qobject_cast<const BreakdownRows *>(index.model());
    const DiskNode *shown = rows ? rows->shown() : nullptr;
    return BreakdownDelegate::countColumnWidth(option.font, shown ? shown->fileCount : 0);
}

} // namespace

int BreakdownDelegate::countColumnWidth(const QFont &font, qint64 mostFiles)
{
    // A row's count has at most as many digits as the folder's own; each is measured
    // as the font's widest digit, for fonts whose digits differ in width.
    const QFontMetrics metrics(countFont(font));
    QChar widest = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
            widest = QChar(digit);
    }
    // Only digits are swapped, so group separators and the suffix keep their real widths: if 8 is
    // the widest digit, "1.204 arq." is measured as "8.888 arq.".
    QString longest = countLabel(mostFiles);
    for (QChar &character : longest) {
        if (character.isDigit())
            character = widest;
    }
    return std::max(countColumn, metrics.horizontalAdvance(longest));
}

void BreakdownDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Every return below has to restore the painter, or this row's pen, font and render hint would
    // leak into the next one.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Checked before the node is read, since the extra row has none and would otherwise be left
    // blank.
    if (index.data(BreakdownRows::OtherRowRole).toBool()) {
        paintOtherRow(*painter, option, index);
        painter->restore();
        return;
    }
    const auto *node = static_cast<const DiskNode *>(index.data(BreakdownRows::NodeRole).value<void *>());
    if (!node) {
        painter->restore();
        return;
    }
    const QPalette &palette = option.palette;
    const QRect background = option.rect.adjusted(outerPadding, 0, -outerPadding, 0);
    // Looked up by path in the shared selection, not through the view's selected state, so the
    // highlight survives a reset of the rows.
    if (m_selection.contains(node->url)) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(theme::withOpacity(theme::accent(palette), 0.2f));
        painter->drawRoundedRect(background, 5, 5);
    }
    if (option.state & QStyle::State_HasFocus)
        paintFocusFrame(*painter, background, palette, 5);

    const QRect content = background.adjusted(innerPadding, 6, -innerPadding, -6);
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QRect iconRect(content.left(), content.center().y() - iconSide / 2, iconSide, iconSide);
    // A package is a directory too, but shows its own icon from the cache; only ordinary folders
    // get the tinted symbol.
    if (node->isDirectory && !node->isPackage) {
        painter->drawPixmap(
            iconRect, symbolPixmap(QStringLiteral("folder.fill"), iconSide, ratio, theme::folderYellow()));
    } else {
        IconCache::shared().icon(node->url, node->isDirectory).paint(painter, iconRect);
    }
    // For a row starting at 0 the icon covers 18 to 37, so the middle column begins at 37 + 1 + 10
    // = 48.
    const Columns columns = columnsOf(content, iconRect.right() + 1 + spacing, countWidthOf(option, index));

    // Name (with its chevron) over the share bar.
    const QColor primary = theme::primaryText(palette);
    const QColor secondary = theme::secondaryText(palette);
    const QFont nameFont = option.font;
    painter->setFont(nameFont);
    const QFontMetrics nameMetrics(nameFont);
    const bool chevron = BreakdownRows::canDrillInto(*node);
    const int chevronSide = 9;
    // Room for the chevron and its gap, 13 in all, is set aside before eliding, so a long name
    // cannot push the chevron into the share column.
    const int nameRoom = columns.middle.width() - (chevron ? chevronSide + 4 : 0);
    const QString name = nameMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideMiddle, nameRoom);
    const int nameHeight = nameMetrics.height();
    const int barHeight = 6;
    // Name, gap and bar are centred as one block: a name 17 high makes 17 + 3 + 6 = 26, which
    // starts 13 above the centre.
    const int blockTop = content.center().y() - (nameHeight + 3 + barHeight) / 2;
    const QRect nameRect(columns.middle.left(), blockTop, nameRoom, nameHeight);
    painter->setPen(primary);
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, name);
    if (chevron) {
        // Measured on the elided text, so the chevron sits right after what is actually drawn.
        const int x = nameRect.left() + nameMetrics.horizontalAdvance(name) + 4;
        painter->drawPixmap(QRect(x, nameRect.center().y() - chevronSide / 2, chevronSide, chevronSide),
            symbolPixmap(QStringLiteral("chevron.right"), chevronSide, ratio, analyser::tertiaryText(palette)));
    }
    const double share = index.data(BreakdownRows::ShareRole).toDouble();
    // QRect::bottom() is the last row inside the name, so + 1 steps past it and 3 is the gap.
    const QRectF track(columns.middle.left(), nameRect.bottom() + 1 + 3, columns.middle.width(), barHeight);
    painter->setPen(Qt::NoPen);
    painter->setBrush(theme::withOpacity(primary, 0.07f));
    painter->drawRoundedRect(track, barHeight / 2.0, barHeight / 2.0);
    QRectF fill = track;
    fill.setWidth(barWidth(share, track.width()));
    painter->setBrush(analyser::shareColour(share, palette));
    painter->drawRoundedRect(fill, barHeight / 2.0, barHeight / 2.0);

    // Must be the font countColumnWidth measures with, or the counts could outgrow their column.
    const QFont smallFont = countFont(option.font);
    painter->setFont(smallFont);
    painter->setPen(secondary);
    painter->drawText(columns.share, Qt::AlignRight | Qt::AlignVCenter, analyser::shareText(share));
    painter->setFont(analyser::sizedFont(option.font, 12, QFont::Medium));
    painter->setPen(primary);
    painter->drawText(columns.size, Qt::AlignRight | Qt::AlignVCenter, formatFileSize(node->size));
    // A file leaves this column blank, but its width stays reserved, so the sizes of files and
    // folders share one right edge.
    if (node->isDirectory) {
        painter->setFont(smallFont);
        painter->setPen(secondary);
        painter->drawText(columns.count, Qt::AlignRight | Qt::AlignVCenter, countLabel(node->fileCount));
    }
    painter->restore();
}

void BreakdownDelegate::paintOtherRow(
    QPainter &painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QPalette &palette = option.palette;
    // Takes off both paddings at once, giving the same content rectangle as an ordinary row and
    // hence the same columns.
    const QRect content = option.rect.adjusted(outerPadding + innerPadding, 6, -(outerPadding + innerPadding), -6);
    const QColor secondary = theme::secondaryText(palette);
    if (option.state & QStyle::State_HasFocus)
        paintFocusFrame(painter, option.rect.adjusted(outerPadding, 0, -outerPadding, 0), palette, 5);
    const QRect iconRect(content.left(), content.center().y() - iconSide / 2, iconSide, iconSide);
    // The symbol is 16 wide in a square of 20, so an offset of 2 centres it under the icons above.
    painter.drawPixmap(QRect(iconRect.left() + 2, iconRect.top() + 2, 16, 16),
        symbolPixmap(QStringLiteral("doc.on.doc"), 16, painter.device()->devicePixelRatioF(), secondary));
    const Columns columns = columnsOf(content, iconRect.right() + 1 + spacing, countWidthOf(option, index));
    painter.setFont(option.font);
    painter.setPen(secondary);
    // No share is drawn here, so the text may run on through the share column up to the sizes.
    const QRect textRect(
        columns.middle.left(), content.top(), columns.share.right() - columns.middle.left(), content.height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(option.font)
            .elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideMiddle, textRect.width()));
    painter.setFont(analyser::sizedFont(option.font, 12, QFont::Medium));
    painter.setPen(theme::primaryText(palette));
    painter.drawText(columns.size, Qt::AlignRight | Qt::AlignVCenter,
        formatFileSize(index.data(BreakdownRows::SizeRole).toLongLong()));
}

} // namespace qb
