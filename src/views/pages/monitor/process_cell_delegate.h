#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace qb {

// The process table's cells as the style draws them, but with their texts laid out
// once and kept: the table is drawn again at every sample, most of its cells read as
// they did, and laying their texts out anew each time was most of the table's cost.
class ProcessCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // How many laid-out texts are kept.
    qsizetype keptTexts() const { return m_texts.size(); }

private:
    // The laid-out `text` in `font`, cut to `width` by `elide` when it is wider.
    const QStaticText &laidOut(const QString &text, const QFont &font, int width, Qt::TextElideMode elide) const;

    mutable QHash<QString, QStaticText> m_texts;
    mutable QFont m_font;
};

} // namespace qb
