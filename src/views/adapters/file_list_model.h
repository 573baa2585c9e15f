#pragma once

#include "items/file_item.h"
#include "items/sort_field.h"
#include "model/displayed_items.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>

#include <optional>
#include <span>
#include <vector>

namespace qb {

class ExplorerModel;

// The displayed items of one browser tab as a table for the details table and the
// icon grid (which shows the first column). It follows the tab's displayedItemsChanged
// with the smallest change that gets it there: rows removed, rows moved (a layout
// change that carries persistent indexes, and so the view's selection and current
// item, along), rows inserted and rows changed, in that order. Only a list that
// shares no item with the previous one (another folder) resets the model, so a
// relisting keeps the scroll position, the selection and the current item.
//
// Columns: "Nome", "Pasta" (only while a search is active), "Data de modificação",
// "Tipo", "Tamanho". Header clicks go to the tab's sort order (sortByColumn).
class FileListModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum class Column { name, folder, modified, kind, size };
    enum Role {
        PathRole = Qt::UserRole + 1, // QVariant of FilePath
        IsDirectoryRole, // bool
        SecondaryTextRole, // bool: drawn in the secondary text colour
    };

    explicit FileListModel(ExplorerModel &model, QObject *parent = nullptr);

    ExplorerModel &explorer() const { return m_model; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The columns shown now, in order.
    const QList<Column> &columns() const { return m_columns; }
    Column columnAt(int column) const { return m_columns.value(column, Column::name); }
    int columnIndex(Column column) const { return int(m_columns.indexOf(column)); }
    // Minimum and ideal widths in points.
    static int minimumWidth(Column column);
    static int idealWidth(Column column);

    const FileItem &item(int row) const { return m_list.at(shownRows()[size_t(row)]); }
    // The row of the item at `path`; none when it is not displayed.
    std::optional<int> rowOf(const FilePath &path) const;

    // A header click: the column's field becomes the sort order, forward; a click on
    // the column already sorted by reverses its direction. "Pasta" sorts by the whole
    // path in plain byte order (SortField::path).
    void sortByColumn(int column);
    // The column that shows the first comparator of the sort order, and its direction;
    // none while the tab sorts by relevance.
    std::optional<int> sortIndicatorColumn() const;
    Qt::SortOrder sortIndicatorOrder() const;

    // True while the rows are being brought up to date (between the first and the last
    // change signal of one update); the selection bridge ignores the selection model
    // meanwhile.
    bool isUpdating() const { return m_updating; }

Q_SIGNALS:
    // After the rows and columns caught up with the tab's displayed items.
    void updated();
    void sortIndicatorChanged();

private:
    void update();
    void updateColumns();
    void updateRows(const DisplayedRows &target);
    // Brings the rows to `target`, positions in m_list like the rows', with the
    // smallest change; false when one reset serves the views better.
    bool changeRowsTo(std::span<const quint32> target);
    void moveRows(std::span<const quint32> target, const std::vector<int> &targetRow);
    void resetTo(const DisplayedRows &target);
    void setList(const QList<FileItem> &list);
    void rowsChanged() { m_rowOfPosition.reset(); }
    const std::vector<quint32> &shownRows() const { return m_sharedRows ? *m_sharedRows : m_ownRows; }
    // The rows to change step by step (a copy of the shared ones, the first time).
    std::vector<quint32> &ownRows();
    // Rows that equal the target's from now on hold the target's vector instead.
    void shareRows(const DisplayedRows &target);

    ExplorerModel &m_model;
    // The rows point into the tab's list of records, which they share: a new filter or
    // sort order of the same list changes positions only.
    QList<FileItem> m_list;
    // Between updates the rows are the tab's positions themselves (one vector for a
    // large folder's arrangement, its tab and its views); an update that goes through
    // steps changes a copy, which it lets go of once the rows equal the tab's again.
    SharedPositions m_sharedRows;
    std::vector<quint32> m_ownRows;
    QList<Column> m_columns;
    bool m_updating = false;
    // Built on first use: where each record's address is in m_list, and which row
    // shows each position (-1 for none).
    mutable std::optional<QHash<FilePath, quint32>> m_positionOf;
    mutable std::optional<std::vector<int>> m_rowOfPosition;
};

} // namespace qb
