#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>

namespace qb {

class AnalyserSelection;
class DiskNode;
class DiskUsageModel;

// The rows of the folder breakdown: one per child of the node the analysis shows, in
// the tree's order, then the row of the smaller items when the node has any. Made
// anew whenever the shown node, the result or its revision changes, so a row never
// outlives the tree it points into.
class BreakdownRows final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { NodeRole = Qt::UserRole + 1, ShareRole, OtherRowRole, SizeRole };

    explicit BreakdownRows(DiskUsageModel &usage, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // The child of a row; null for the row of smaller items.
    DiskNode *node(const QModelIndex &index) const;
    // The node whose children the rows are; null when nothing is shown.
    const DiskNode *shown() const { return m_shown; }

    // Whether `node` has anything to drill into: a folder with a child or with
    // smaller items.
    static bool canDrillInto(const DiskNode &node);
    // child size ÷ parent size, 0 when the parent is empty.
    static double share(const DiskNode &child, const DiskNode &parent);

private:
    void rebuild();

    DiskUsageModel &m_usage;
    DiskNode *m_shown = nullptr;
    int m_children = 0;
    bool m_otherRow = false;
};

// Paints one breakdown row: icon, name with its drill-in chevron, share bar, share,
// size and file count; the selection's fill under a selected row.
class BreakdownDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    BreakdownDelegate(const AnalyserSelection &selection, QObject *parent = nullptr);

    static constexpr int rowHeight = 40;
    // The share bar's width for a share, in a bar `full` wide: never below 2.
    static double barWidth(double share, double full);
    // The width of the file-count column of rows in a folder of `mostFiles` files (no
    // row counts more), drawn in `font` made 11 points: 80, or wider when the count
    // would not fit, so that no count loses its leading digits.
    static int countColumnWidth(const QFont &font, qint64 mostFiles);
    // A folder row's file count: "<count> arq.".
    static QString countLabel(qint64 files);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintOtherRow(QPainter &painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    const AnalyserSelection &m_selection;
};

} // namespace qb
