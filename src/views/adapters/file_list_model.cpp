#include "views/adapters/file_list_model.h"

#include "model/explorer_model.h"
#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"

namespace qb {

namespace {

// Beyond this many separate runs of removed or inserted rows, one reset is cheaper for
// the views than the run-by-run signals (each costs them a pass over their rows).
constexpr int maxChangedRuns = 64;

std::optional<SortField> sortFieldOf(FileListModel::Column column)
{
    switch (column) {
    case FileListModel::Column::name:
        return SortField::name;
    case FileListModel::Column::modified:
        return SortField::modified;
    case FileListModel::Column::kind:
        return SortField::kind;
    case FileListModel::Column::size:
        return SortField::size;
    case FileListModel::Column::folder:
        break;
    }
    return std::nullopt;
}

// Counts the runs of consecutive entries of `list` for which `outside` holds.
template <typename Predicate> int countRuns(const QList<FileItem> &list, Predicate outside)
{
    int runs = 0;
    bool inRun = false;
    for (const FileItem &item : list) {
        const bool out = outside(item);
        if (out && !inRun)
            ++runs;
        inRun = out;
    }
    return runs;
}

} // namespace

FileListModel::FileListModel(ExplorerModel &model, QObject *parent) : QAbstractTableModel(parent), m_model(model)
{
    m_columns = {Column::name, Column::modified, Column::kind, Column::size};
    if (m_model.isSearchActive())
        m_columns.insert(1, Column::folder);
    m_items = m_model.displayedItems();
    connect(&m_model, &ExplorerModel::displayedItemsChanged, this, &FileListModel::update);
    connect(&m_model, &ExplorerModel::sortOrderChanged, this, &FileListModel::sortIndicatorChanged);
}

int FileListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

int FileListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

int FileListModel::minimumWidth(Column column)
{
    switch (column) {
    case Column::name:
        return 180;
    case Column::folder:
        return 120;
    case Column::modified:
        return 110;
    case Column::kind:
        return 90;
    case Column::size:
        return 70;
    }
    return 70;
}

int FileListModel::idealWidth(Column column)
{
    switch (column) {
    case Column::name:
        return 300;
    case Column::folder:
        return 220;
    case Column::modified:
    case Column::kind:
        return 150;
    case Column::size:
        return 90;
    }
    return 90;
}

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const FileItem &item = m_items.at(index.row());
    const Column column = columnAt(index.column());
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case Column::name:
            return item.name;
        case Column::folder:
            return m_model.locationText(item.url);
        case Column::modified:
            return item.modifiedText();
        case Column::kind:
            return item.kind();
        case Column::size:
            return item.size ? formatFileSize(*item.size) : QString();
        }
        break;
    case Qt::ToolTipRole:
        if (column == Column::folder)
            return item.url.parent().toString();
        return m_model.isSearchActive() ? item.url.toString() : item.name;
    case Qt::TextAlignmentRole:
        return column == Column::size ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    case PathRole:
        return QVariant::fromValue(item.url);
    case IsDirectoryRole:
        return item.isDirectory;
    case SecondaryTextRole:
        return column != Column::name;
    default:
        break;
    }
    return {};
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return {};
    const Column column = columnAt(section);
    if (role == Qt::DisplayRole) {
        if (const std::optional<SortField> field = sortFieldOf(column))
            return title(*field);
        return Quillbrook::tr("Pasta");
    }
    if (role == Qt::TextAlignmentRole)
        return column == Column::size ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags FileListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

std::optional<int> FileListModel::rowOf(const FilePath &path) const
{
    if (!m_rowIndex) {
        QHash<FilePath, int> rows;
        rows.reserve(m_items.size());
        for (int row = 0; row < m_items.size(); ++row)
            rows.insert(m_items.at(row).url, row);
        m_rowIndex = std::move(rows);
    }
    const auto found = m_rowIndex->constFind(path);
    return found == m_rowIndex->cend() ? std::nullopt : std::optional<int>(*found);
}

void FileListModel::sortByColumn(int column)
{
    const std::optional<SortField> field = sortFieldOf(columnAt(column));
    if (!field || column < 0 || column >= m_columns.size())
        return;
    if (!m_model.sortOrder().isEmpty() && m_model.sortField() == *field)
        m_model.setSortAscending(!m_model.sortAscending());
    else
        m_model.setSortOrder({comparator(*field, SortOrder::forward)});
}

std::optional<int> FileListModel::sortIndicatorColumn() const
{
    for (int column = 0; column < m_columns.size(); ++column) {
        if (sortFieldOf(m_columns.at(column)) == m_model.sortField())
            return column;
    }
    return std::nullopt;
}

Qt::SortOrder FileListModel::sortIndicatorOrder() const
{
    return m_model.sortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder;
}

void FileListModel::update()
{
    m_updating = true;
    updateColumns();
    updateRows(m_model.displayedItems());
    m_updating = false;
    Q_EMIT updated();
}

void FileListModel::updateColumns()
{
    const bool shown = m_columns.contains(Column::folder);
    if (m_model.isSearchActive() == shown)
        return;
    if (shown) {
        beginRemoveColumns({}, 1, 1);
        m_columns.removeAt(1);
        endRemoveColumns();
    } else {
        beginInsertColumns({}, 1, 1);
        m_columns.insert(1, Column::folder);
        endInsertColumns();
    }
    Q_EMIT sortIndicatorChanged();
}

void FileListModel::updateRows(const QList<FileItem> &target)
{
    if (m_items.isEmpty() && target.isEmpty())
        return;
    if (m_items.isEmpty() || target.isEmpty()) {
        const bool inserting = m_items.isEmpty();
        const int last = int(inserting ? target.size() : m_items.size()) - 1;
        if (inserting)
            beginInsertRows({}, 0, last);
        else
            beginRemoveRows({}, 0, last);
        m_items = target;
        invalidateRowIndex();
        if (inserting)
            endInsertRows();
        else
            endRemoveRows();
        return;
    }

    QHash<FilePath, int> targetRows;
    targetRows.reserve(target.size());
    for (int row = 0; row < target.size(); ++row)
        targetRows.insert(target.at(row).url, row);
    QSet<FilePath> shown;
    shown.reserve(m_items.size());
    for (const FileItem &item : std::as_const(m_items))
        shown.insert(item.url);

    const int removedRuns = countRuns(m_items, [&](const FileItem &item) { return !targetRows.contains(item.url); });
    const int insertedRuns = countRuns(target, [&](const FileItem &item) { return !shown.contains(item.url); });
    const bool sharesItems = std::any_of(
        m_items.cbegin(), m_items.cend(), [&](const FileItem &item) { return targetRows.contains(item.url); });
    if (!sharesItems || removedRuns + insertedRuns > maxChangedRuns) {
        beginResetModel();
        m_items = target;
        invalidateRowIndex();
        endResetModel();
        return;
    }

    // Removed rows, from the bottom up so that the rows above keep their numbers.
    for (int row = int(m_items.size()) - 1; row >= 0;) {
        if (targetRows.contains(m_items.at(row).url)) {
            --row;
            continue;
        }
        const int last = row;
        while (row >= 0 && !targetRows.contains(m_items.at(row).url))
            --row;
        beginRemoveRows({}, row + 1, last);
        m_items.remove(row + 1, last - row);
        invalidateRowIndex();
        endRemoveRows();
    }

    moveRows(target, targetRows);

    // Inserted rows, top down: the rows before `row` already match the target.
    for (int row = 0; row < target.size();) {
        if (shown.contains(target.at(row).url)) {
            ++row;
            continue;
        }
        const int first = row;
        while (row < target.size() && !shown.contains(target.at(row).url))
            ++row;
        beginInsertRows({}, first, row - 1);
        m_items.insert(first, row - first, FileItem());
        for (int inserted = first; inserted < row; ++inserted)
            m_items[inserted] = target.at(inserted);
        invalidateRowIndex();
        endInsertRows();
    }

    // Changed records (a new size, date or kind) keep their rows.
    for (int row = 0; row < target.size();) {
        if (m_items.at(row) == target.at(row)) {
            ++row;
            continue;
        }
        const int first = row;
        while (row < target.size() && !(m_items.at(row) == target.at(row))) {
            m_items[row] = target.at(row);
            ++row;
        }
        Q_EMIT dataChanged(index(first, 0), index(row - 1, columnCount() - 1));
    }
}

void FileListModel::moveRows(const QList<FileItem> &target, const QHash<FilePath, int> &targetRows)
{
    // The rows left are the shared ones, in the old order; they move only when the
    // target orders them differently (a new sort order).
    int previous = -1;
    bool inOrder = true;
    for (const FileItem &item : std::as_const(m_items)) {
        const int position = targetRows.value(item.url);
        if (position < previous) {
            inOrder = false;
            break;
        }
        previous = position;
    }
    if (inOrder)
        return;

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QHash<FilePath, int> oldRows;
    oldRows.reserve(m_items.size());
    for (int row = 0; row < m_items.size(); ++row)
        oldRows.insert(m_items.at(row).url, row);
    QList<FileItem> reordered;
    reordered.reserve(m_items.size());
    QHash<FilePath, int> newRows;
    newRows.reserve(m_items.size());
    for (const FileItem &item : target) {
        const auto found = oldRows.constFind(item.url);
        if (found == oldRows.cend())
            continue;
        newRows.insert(item.url, int(reordered.size()));
        reordered.append(m_items.at(*found));
    }
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &index : from)
        to.append(this->index(newRows.value(m_items.at(index.row()).url), index.column()));
    m_items = std::move(reordered);
    invalidateRowIndex();
    changePersistentIndexList(from, to);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace qb
