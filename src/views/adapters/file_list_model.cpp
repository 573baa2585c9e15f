/*
 * Keeps a table of the tab's displayed items in step with the tab by turning each change into the
 * row and column signals that views need. Rows are positions into a list of records. On
 * displayedItemsChanged, update() settles the columns, and then updateRows() picks a way: new
 * positions in the same list, records matched by address in a new list, or a full reset.
 * Step-by-step changes work on a private copy of the positions, which is exchanged for the tab's
 * shared vector once both are equal.
 */
#include "views/adapters/file_list_model.h"

#include "model/explorer_model.h"
#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"

#include <algorithm>
#include <numeric>

namespace qb {

namespace {

// Beyond this many separate runs of removed or inserted rows, one reset is cheaper for
// the views than the run-by-run signals (each costs them a pass over their rows).
constexpr int maxChangedRuns = 64;

SortField sortFieldOf(FileListModel::Column column)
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
    return SortField::path;
}

// Counts the runs of consecutive positions for which `outside` holds.
template <typename Predicate> int countRuns(std::span<const quint32> positions, Predicate outside)
{
    // A run starts where an outside position follows an inside one or the beginning: with 7 and 8
    // outside, the order 4, 7, 8 has one run, and 7, 4, 8 has two.
    int runs = 0;
    bool inRun = false;
    for (const quint32 position : positions) {
        const bool out = outside(position);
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
    const DisplayedRows rows = m_model.displayedRows();
    m_list = rows.list();
    shareRows(rows);
    connect(&m_model, &ExplorerModel::displayedItemsChanged, this, &FileListModel::update);
    connect(&m_model, &ExplorerModel::sortOrderChanged, this, &FileListModel::sortIndicatorChanged);
}

int FileListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(shownRows().size());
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
    if (!index.isValid() || size_t(index.row()) >= shownRows().size())
        return {};
    const FileItem &item = this->item(index.row());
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
        return title(sortFieldOf(column));
    }
    if (role == Qt::TextAlignmentRole)
        return column == Column::size ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags FileListModel::flags(const QModelIndex &index) const
{
    // The invalid index stands for the empty area around the rows, which takes drops as well.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

// Goes from address to position to row through two tables built on first use. The first depends on
// the list alone and survives filtering and sorting; the second is dropped when the rows change.
// With records A, B, C and the rows [2, 0] the second is [1, -1, 0]: C is in row 0, and B is not
// shown.
std::optional<int> FileListModel::rowOf(const FilePath &path) const
{
    if (!m_positionOf) {
        QHash<FilePath, quint32> positions;
        positions.reserve(m_list.size());
        for (qsizetype position = 0; position < m_list.size(); ++position)
            positions.insert(m_list.at(position).url, quint32(position));
        m_positionOf = std::move(positions);
    }
    if (!m_rowOfPosition) {
        std::vector<int> rows(size_t(m_list.size()), -1);
        const std::vector<quint32> &shown = shownRows();
        for (size_t row = 0; row < shown.size(); ++row)
            rows[shown[row]] = int(row);
        m_rowOfPosition = std::move(rows);
    }
    const auto found = m_positionOf->constFind(path);
    if (found == m_positionOf->cend() || (*m_rowOfPosition)[*found] < 0)
        return std::nullopt;
    return (*m_rowOfPosition)[*found];
}

void FileListModel::sortByColumn(int column)
{
    if (column < 0 || column >= m_columns.size())
        return;
    const SortField field = sortFieldOf(columnAt(column));
    if (!m_model.sortOrder().isEmpty() && m_model.sortField() == field)
        m_model.setSortAscending(!m_model.sortAscending());
    else
        m_model.setSortOrder({comparator(field, SortOrder::forward)});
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

// Columns go first because updateRows() uses columnCount() for the range of changed cells.
// m_updating is cleared before updated() so that its receivers find the model settled.
void FileListModel::update()
{
    m_updating = true;
    updateColumns();
    updateRows(m_model.displayedRows());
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
    // The folder column comes and goes at index 1; adding it moves the size column from 3 to 4, so
    // the sort indicator has to be placed anew.
    Q_EMIT sortIndicatorChanged();
}

// Both lookup tables go with the old list. The rows still hold positions in it, so the caller has
// to replace them before a row is read again.
void FileListModel::setList(const QList<FileItem> &list)
{
    m_list = list;
    m_positionOf.reset();
    rowsChanged();
}

// Copies on the first write, as the shared vector is held by the tab and its other views too.
// Later calls return the same vector, so a reference taken in one method sees the changes of
// another until shareRows() empties it.
std::vector<quint32> &FileListModel::ownRows()
{
    if (m_sharedRows) {
        m_ownRows.assign(m_sharedRows->begin(), m_sharedRows->end());
        m_sharedRows.reset();
    }
    return m_ownRows;
}

// Meant for rows that already equal the target's, or inside a reset, as it sends no signal and
// keeps the row table. Swapping with a temporary frees the memory, which clear() would not.
void FileListModel::shareRows(const DisplayedRows &target)
{
    m_sharedRows = target.sharedPositions();
    std::vector<quint32>().swap(m_ownRows);
}

void FileListModel::resetTo(const DisplayedRows &target)
{
    beginResetModel();
    setList(target.list());
    shareRows(target);
    endResetModel();
}

void FileListModel::updateRows(const DisplayedRows &target)
{
    if (shownRows().empty() && target.isEmpty())
        return;
    // Shared storage means that the positions on both sides refer to the same records and can be
    // compared directly. changeRowsTo() refuses before it sends a signal, so a reset can follow
    // it.
    if (target.list().isSharedWith(m_list)) {
        // Another filter or order of the same records: only positions differ.
        if (changeRowsTo(target.positions()))
            shareRows(target);
        else
            resetTo(target);
        return;
    }
    // A new empty list: the tab moved to another folder, whose rows come as they are
    // read, or the folder shown is empty now. Either way nothing stays to match.
    if (target.isEmpty()) {
        resetTo(target);
        return;
    }

    // A new list (a relisting, new search results): rows are matched by address. The
    // rows work on a list of the records shown now followed by the target's, so that
    // a kept row points at its old record until the records are compared at the end.
    const qsizetype shownCount = qsizetype(shownRows().size());
    QList<FileItem> working;
    working.reserve(shownCount + target.size());
    QHash<FilePath, quint32> shownAt;
    shownAt.reserve(shownCount);
    for (qsizetype row = 0; row < shownCount; ++row) {
        working.append(item(int(row)));
        shownAt.insert(working.constLast().url, quint32(row));
    }
    // With A, B shown and B, C as target, the working list is A, B, B, C: B keeps its old position
    // 1, and C, being new, gets 2 + 1 = 3, so `wanted` is [1, 3].
    std::vector<quint32> wanted;
    wanted.reserve(size_t(target.size()));
    for (qsizetype row = 0; row < target.size(); ++row) {
        working.append(target.at(row));
        const auto found = shownAt.constFind(target.at(row).url);
        wanted.push_back(found == shownAt.cend() ? quint32(shownCount + row) : *found);
    }
    setList(working);
    std::vector<quint32> &rows = ownRows();
    // Each row now points at its own copy in the working list, so nothing visible changed and no
    // signal is due.
    std::iota(rows.begin(), rows.end(), 0);
    if (!changeRowsTo(wanted)) {
        resetTo(target);
        return;
    }

    // Changed records (a new size, date or kind) keep their rows.
    for (int row = 0; row < int(rows.size());) {
        if (item(row) == target.at(row)) {
            ++row;
            continue;
        }
        // Neighbouring changed rows share one signal. If B changed in the example above, row 0
        // goes from position 1 to 2 + 0 = 2, its new record, before the views are told to read it.
        const int first = row;
        while (row < int(rows.size()) && !(item(row) == target.at(row))) {
            rows[size_t(row)] = quint32(shownCount + row);
            ++row;
        }
        Q_EMIT dataChanged(index(first, 0), index(row - 1, columnCount() - 1));
    }
    // The same records, in the tab's own list.
    setList(target.list());
    // Until this call the positions are still those of the working list, so it must directly
    // follow setList().
    shareRows(target);
}

// Expects distinct positions within m_list. Takes [0, 1, 2, 3, 4] to [0, 3, 5, 6] by removing row
// 4, then rows 1 to 2, and inserting two rows at 2. A false result comes before any row change or
// signal.
bool FileListModel::changeRowsTo(std::span<const quint32> target)
{
    std::vector<quint32> &rows = ownRows();
    // An empty side needs no matching: all rows come or go in one block, where the check for
    // shared rows below would force a reset.
    if (rows.empty() || target.empty()) {
        if (rows.empty() && target.empty())
            return true;
        const bool inserting = rows.empty();
        const int last = int(inserting ? target.size() : rows.size()) - 1;
        if (inserting)
            beginInsertRows({}, 0, last);
        else
            beginRemoveRows({}, 0, last);
        rows.assign(target.begin(), target.end());
        rowsChanged();
        if (inserting)
            endInsertRows();
        else
            endRemoveRows();
        return true;
    }
    const size_t positions = size_t(m_list.size());
    // targetRow inverts the target, and -1 marks a position that must go. `shown` keeps the state
    // before the removals, which still tells the insertion loop what is new.
    std::vector<int> targetRow(positions, -1);
    for (size_t row = 0; row < target.size(); ++row)
        targetRow[target[row]] = int(row);
    std::vector<char> shown(positions, 0);
    for (const quint32 position : rows)
        shown[position] = 1;

    const int removedRuns = countRuns(rows, [&](quint32 position) { return targetRow[position] < 0; });
    const int insertedRuns = countRuns(target, [&](quint32 position) { return !shown[position]; });
    const bool sharesRows =
        std::any_of(rows.cbegin(), rows.cend(), [&](quint32 position) { return targetRow[position] >= 0; });
    if (!sharesRows || removedRuns + insertedRuns > maxChangedRuns)
        return false;

    // Removed rows, from the bottom up so that the rows above keep their numbers.
    for (int row = int(rows.size()) - 1; row >= 0;) {
        if (targetRow[rows[size_t(row)]] >= 0) {
            --row;
            continue;
        }
        const int last = row;
        while (row >= 0 && targetRow[rows[size_t(row)]] < 0)
            --row;
        beginRemoveRows({}, row + 1, last);
        rows.erase(rows.begin() + row + 1, rows.begin() + last + 1);
        // Dropped before endRemoveRows(), which notifies the views: a rowOf() call from there must
        // not read the old table.
        rowsChanged();
        endRemoveRows();
    }

    // Has to sit between the two loops: the removals leave just the rows that the target has too,
    // and the insertions rely on their final order.
    moveRows(target, targetRow);

    // Inserted rows, top down: the rows before `row` already match the target.
    for (int row = 0; row < int(target.size());) {
        if (shown[target[size_t(row)]]) {
            ++row;
            continue;
        }
        const int first = row;
        while (row < int(target.size()) && !shown[target[size_t(row)]])
            ++row;
        beginInsertRows({}, first, row - 1);
        rows.insert(rows.begin() + first, target.begin() + first, target.begin() + row);
        rowsChanged();
        endInsertRows();
    }
    return true;
}

// Expects each row to appear in the target. From [0, 1, 2] to [2, 5, 0, 1] it skips 5 and arrives
// at [2, 0, 1], and a persistent index on row 0 goes to row 1.
void FileListModel::moveRows(std::span<const quint32> target, const std::vector<int> &targetRow)
{
    // The rows left are the shared ones, in the old order; they move only when the
    // target orders them differently (a new sort order).
    std::vector<quint32> &rows = ownRows();
    const bool inOrder =
        std::is_sorted(rows.cbegin(), rows.cend(), [&](quint32 a, quint32 b) { return targetRow[a] < targetRow[b]; });
    if (inOrder)
        return;

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<char> kept(size_t(m_list.size()), 0);
    for (const quint32 position : rows)
        kept[position] = 1;
    std::vector<quint32> reordered;
    reordered.reserve(rows.size());
    std::vector<int> newRow(size_t(m_list.size()), -1);
    for (const quint32 position : target) {
        if (!kept[position])
            continue;
        newRow[position] = int(reordered.size());
        reordered.push_back(position);
    }
    // Read after layoutAboutToBeChanged, since receivers may store persistent indexes in answer to
    // it. `to` is worked out while `rows` still has the old order, which maps an index's row to
    // its position.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &index : from)
        to.append(this->index(newRow[rows[size_t(index.row())]], index.column()));
    rows = std::move(reordered);
    rowsChanged();
    changePersistentIndexList(from, to);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace qb
