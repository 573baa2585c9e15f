#pragma once

#include "views/adapters/sidebar_model.h"

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

namespace qb {

// Draws the sidebar's rows: section titles in small secondary capitals; rows with a
// tinted symbol and one line of text; the page rows' highlight while their page shows;
// the desk row's border while files are dragged over it; and on pinned rows the pin
// mark, which turns into a remove button while the pointer is over the row.
class SidebarDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit SidebarDelegate(QObject *parent = nullptr);

    // The row that takes the files dragged over the list now, drawn with a border.
    void setDropTarget(const QModelIndex &index) { m_dropTarget = index; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

    // Where a pinned row drawn in `rowRect` shows its mark or remove button.
    static QRect pinRect(const QRect &rowRect);
    // The colour of a row's symbol in `tone`, against the list's background or, for a
    // selected row, against its fill.
    static QColor iconColour(SidebarModel::Tone tone, const QPalette &palette, bool selected);
    // The fill behind a selected row (and the open page's row); none otherwise.
    static QColor rowFill(const QPalette &palette, bool selected);

    static constexpr int rowHeight = 24;
    static constexpr int iconSize = 16;

private:
    QPersistentModelIndex m_dropTarget;
};

} // namespace qb
