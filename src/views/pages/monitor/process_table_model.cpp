/*
 * Holds the process list behind the table and merges each new sample into it, then filters and
 * orders the rows through a proxy. setRows turns a sample into narrow remove, change and insert
 * signals instead of a reset, so views can keep their selection and scroll position. The proxy
 * reacts to those signals and reads the source's rows directly rather than through data(), so its
 * source must be a ProcessTableModel. Negative figures stand for unknown ones throughout: they
 * show as a dash and sort below zero.
 */
#include "views/pages/monitor/process_table_model.h"

#include "platform/texts/name_collation.h"
#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"
#include "views/pages/monitor/monitor_texts.h"
#include "views/pages/monitor/process_icons.h"
#include "views/widgets/theme.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSet>

#include <algorithm>

namespace qb {

namespace {

// Tones are resolved against the Base colour, on which the table draws its cells. The palette is
// read at each call, so a change of theme needs no cache cleared here.
QColor toneOnTable(monitor::Tone tone)
{
    const QPalette palette = QGuiApplication::palette();
    return monitor::toneColour(tone, palette, palette.color(QPalette::Base));
}

} // namespace

ProcessTableModel::ProcessTableModel(QObject *parent) : QAbstractTableModel(parent)
{
}

// A negative share means no figure and shows as a dash, while a true zero shows as "0.0".
// Otherwise one decimal is kept, so 12.34 gives "12.3", with a point in any locale.
QString ProcessTableModel::cpuText(double cpu)
{
    return cpu < 0 ? QStringLiteral("—") : QString::asprintf("%.1f", cpu);
}

QString ProcessTableModel::memoryText(qint64 bytes)
{
    return bytes < 0 ? QStringLiteral("—") : formatMemorySize(bytes);
}

QString ProcessTableModel::threadsText(int threads)
{
    return threads < 0 ? Quillbrook::tr("—") : QString::number(threads);
}

// Works in three steps: drop ended processes, update the remaining ones in place, append new ones.
// Rows that stay never change their relative order, whatever the sample's order; sorting is left
// to the proxy. With pids 1, 2, 3, 4 held and a sample of 4, 5, 1, rows 1 to 2 are removed in one
// run, 1 and 4 are updated, and 5 is appended, giving 1, 4, 5.
void ProcessTableModel::setRows(const QList<ProcessRow> &rows)
{
    QHash<qint32, qsizetype> incoming;
    incoming.reserve(rows.size());
    // Inserting a pid again replaces its index, so a repeated pid maps to its last entry.
    for (qsizetype i = 0; i < rows.size(); ++i)
        incoming.insert(rows[i].pid, i);

    // Ended processes leave in runs, from the end so that earlier rows keep their places.
    for (int end = int(m_rows.size()) - 1; end >= 0;) {
        if (incoming.contains(m_rows[end].pid)) {
            --end;
            continue;
        }
        int first = end;
        while (first > 0 && !incoming.contains(m_rows[first - 1].pid))
            --first;
        // Both ends are inclusive, hence the + 1 in the count below. The list may change only
        // between the begin and end calls, or views and the proxy lose track of their rows.
        beginRemoveRows({}, first, end);
        m_rows.remove(first, end - first + 1);
        endRemoveRows();
        end = first - 1;
    }
    // Removal has shifted the rows, and the search for new processes below relies on this map
    // holding exactly the pids that stayed.
    reindex();

    // Running processes take their new figures; a run of changed rows is announced at once.
    int changedFrom = -1;
    // Closes the open run of changed rows at `to`, or does nothing if none is open. If rows 2 and
    // 3 changed and row 4 did not, the loop reaches row 4 and announces 2 to 3 across all columns.
    const auto announce = [this, &changedFrom](int to) {
        if (changedFrom >= 0)
            Q_EMIT dataChanged(index(changedFrom, 0), index(to, columns - 1));
        changedFrom = -1;
    };
    for (int row = 0; row < int(m_rows.size()); ++row) {
        // The lookup cannot miss, because rows whose pid is not in the sample were removed above.
        // A miss would yield index 0 and copy another process's figures.
        const ProcessRow &update = rows[incoming.value(m_rows[row].pid)];
        if (update == m_rows[row]) {
            announce(row - 1);
            continue;
        }
        m_rows[row] = update;
        if (changedFrom < 0)
            changedFrom = row;
    }
    // A run that reaches the last row has no unchanged row after it to close it.
    announce(int(m_rows.size()) - 1);

    // New processes join at the end, in the sample's order.
    QList<ProcessRow> added;
    for (const ProcessRow &row : rows) {
        if (!m_rowOfPid.contains(row.pid))
            added.append(row);
    }
    // A pid listed twice in one sample counts once.
    QSet<qint32> seen;
    // The set is captured by reference so that it outlasts any copy of the predicate. The first
    // entry of a new pid stays and later ones go.
    added.removeIf([&seen](const ProcessRow &row) {
        const bool repeated = seen.contains(row.pid);
        seen.insert(row.pid);
        return repeated;
    });
    // An empty insertion must be skipped, as its last row would come before its first. With 10
    // rows held and 3 added, the range is 10 to 12.
    if (!added.isEmpty()) {
        beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + added.size()) - 1);
        m_rows.append(added);
        // Done before endInsertRows, so that whoever reacts to the inserted rows finds the pid map
        // already complete.
        reindex();
        endInsertRows();
    }
}

void ProcessTableModel::reindex()
{
    m_rowOfPid.clear();
    m_rowOfPid.reserve(m_rows.size());
    for (int row = 0; row < int(m_rows.size()); ++row)
        m_rowOfPid.insert(m_rows[row].pid, row);
}

int ProcessTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: only the invisible root has rows, and a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ProcessTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Column::columns;
}

QVariant ProcessTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const ProcessRow &row = m_rows[index.row()];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case nameColumn:
            return row.name;
        case cpuColumn:
            return cpuText(row.cpu);
        case memoryColumn:
            return memoryText(row.memory);
        case threadsColumn:
            return threadsText(row.threads);
        case pidColumn:
            return QString::number(row.pid);
        case userColumn:
            return row.user;
        }
        return {};
    // The bare values behind the texts: a CPU share shown as "12.3" is still 12.34 here, and an
    // unknown figure keeps its negative value.
    case sortRole:
        switch (column) {
        case nameColumn:
            return row.name;
        case cpuColumn:
            return row.cpu;
        case memoryColumn:
            return row.memory;
        case threadsColumn:
            return row.threads;
        case pidColumn:
            return row.pid;
        case userColumn:
            return row.user;
        }
        return {};
    case pidRole:
        return row.pid;
    case Qt::DecorationRole:
        return column == nameColumn ? QVariant(ProcessIcons::iconFor(row)) : QVariant();
    // A primary tone returns no colour, which leaves the cell to the view's own text colour and so
    // lets it follow the palette and the selection.
    case Qt::ForegroundRole:
        if (column == cpuColumn && monitor::processCpuTone(row.cpu) != monitor::Tone::primary)
            return toneOnTable(monitor::processCpuTone(row.cpu));
        if (column == memoryColumn && monitor::processMemoryTone(row.memory) != monitor::Tone::primary)
            return toneOnTable(monitor::processMemoryTone(row.memory));
        if (column == pidColumn || column == userColumn)
            return theme::secondaryText(QGuiApplication::palette());
        return {};
    case Qt::TextAlignmentRole:
        if (column == nameColumn || column == userColumn)
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        return column == nameColumn && !row.path.isEmpty() ? QVariant(row.path) : QVariant();
    }
    return {};
}

QVariant ProcessTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return columnHeader(section, orientation, role);
}

// Static, so headings can be had without a model. Alignment follows the same rule as the cells in
// data(): names and users to the left, figures to the right. Change both together.
QVariant ProcessTableModel::columnHeader(int section, Qt::Orientation orientation, int role)
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return section == nameColumn || section == userColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                              : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case nameColumn:
        return Quillbrook::tr("Nome");
    case cpuColumn:
        return Quillbrook::tr("% CPU");
    case memoryColumn:
        return Quillbrook::tr("Memória");
    case threadsColumn:
        return Quillbrook::tr("Threads");
    case pidColumn:
        return Quillbrook::tr("PID");
    case userColumn:
        return Quillbrook::tr("Usuário");
    }
    return {};
}

ProcessFilterModel::ProcessFilterModel(const QString &userName, QObject *parent)
    : QSortFilterProxyModel(parent), m_userName(userName)
{
    setSortRole(ProcessTableModel::sortRole);
    // Has the proxy filter and sort again when setRows reports changed or added rows, so a process
    // moves as its figures change.
    setDynamicSortFilter(true);
}

void ProcessFilterModel::setScope(ProcessScope scope)
{
    if (scope == m_scope)
        return;
    m_scope = scope;
    // Only the filter is run again; the scope has no part in the order of the rows.
    invalidateRowsFilter();
}

void ProcessFilterModel::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    m_search = search;
    invalidateRowsFilter();
}

// The scope decides first, then the search narrows what is left. A search matches anywhere in the
// name, ignoring case, or at the start of the pid: "12" keeps pid 1234, but pid 512 only if its
// name contains "12".
bool ProcessFilterModel::keeps(
    const ProcessRow &row, ProcessScope scope, const QString &search, const QString &userName)
{
    switch (scope) {
    case ProcessScope::apps:
        if (!row.isApp)
            return false;
        break;
    case ProcessScope::mine:
        // The dash marks an unknown owner. It is ruled out separately, so such a row is not
        // counted as the user's own even if userName were the same dash.
        if (row.user == QStringLiteral("—") || row.user != userName)
            return false;
        break;
    case ProcessScope::all:
        break;
    }
    if (search.isEmpty())
        return true;
    return row.name.contains(search, Qt::CaseInsensitive) || QString::number(row.pid).startsWith(search);
}

bool ProcessFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const auto *source = static_cast<const ProcessTableModel *>(sourceModel());
    return keeps(source->rows()[sourceRow], m_scope, m_search, m_userName);
}

// Equal values are ordered by pid, so that rows with the same figure do not trade places between
// samples. With both at 0.0, pid 80 comes before pid 300 in ascending order and after it in
// descending order.
bool ProcessFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const auto *source = static_cast<const ProcessTableModel *>(sourceModel());
    const ProcessRow &a = source->rows()[left.row()];
    const ProcessRow &b = source->rows()[right.row()];
    switch (left.column()) {
    case ProcessTableModel::nameColumn: {
        // compareNames can call two names equal, as with several processes of one program; the pid
        // then settles it.
        const int order = compareNames(a.name, b.name);
        return order != 0 ? order < 0 : a.pid < b.pid;
    }
    case ProcessTableModel::cpuColumn:
        return a.cpu != b.cpu ? a.cpu < b.cpu : a.pid < b.pid;
    case ProcessTableModel::memoryColumn:
        return a.memory != b.memory ? a.memory < b.memory : a.pid < b.pid;
    case ProcessTableModel::threadsColumn:
        return a.threads != b.threads ? a.threads < b.threads : a.pid < b.pid;
    case ProcessTableModel::pidColumn:
        return a.pid < b.pid;
    case ProcessTableModel::userColumn:
        // Users are compared by plain character codes, unlike names, so capitals come before small
        // letters.
        return a.user != b.user ? a.user < b.user : a.pid < b.pid;
    }
    return false;
}

} // namespace qb
