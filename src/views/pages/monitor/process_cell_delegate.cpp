#include "views/pages/monitor/process_cell_delegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

namespace qb {

namespace {

// Far more than a screenful of cells: a table that has shown this many texts starts over.
constexpr qsizetype keptTextsLimit = 4096;

} // namespace

void ProcessCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = std::exchange(cell.text, QString());
    const QWidget *widget = cell.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The style draws the fill, selection, icon and focus; the text goes where it would
    // have put it, inside the same margins.
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    if (text.isEmpty())
        return;
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect =
        style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget).adjusted(margin, 0, -margin, 0);
    if (textRect.width() <= 0)
        return;

    QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const QStaticText &laid = laidOut(text, cell.font, textRect.width(), cell.textElideMode);
    const QRect placed = QStyle::alignedRect(
        cell.direction, cell.displayAlignment, laid.size().toSize().boundedTo(textRect.size()), textRect);
    painter->save();
    painter->setPen(
        cell.palette.color(group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(cell.font);
    painter->setClipRect(textRect, Qt::IntersectClip);
    painter->drawStaticText(placed.topLeft(), laid);
    painter->restore();
}

const QStaticText &ProcessCellDelegate::laidOut(
    const QString &text, const QFont &font, int width, Qt::TextElideMode elide) const
{
    if (font != m_font || m_texts.size() >= keptTextsLimit) {
        m_texts.clear();
        m_font = font;
    }
    // Whole texts are kept by their text; cut ones by their text and width as well.
    auto found = m_texts.find(text);
    if (found == m_texts.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), font);
        found = m_texts.insert(text, laid);
    }
    if (found->size().width() <= width)
        return *found;
    const QString key = text + QChar(u'\x1f') + QString::number(width) + QChar(u'\x1f') + QString::number(int(elide));
    auto cut = m_texts.find(key);
    if (cut == m_texts.end()) {
        QStaticText laid(QFontMetrics(font).elidedText(text, elide, width));
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), font);
        cut = m_texts.insert(key, laid);
    }
    return *cut;
}

} // namespace qb
