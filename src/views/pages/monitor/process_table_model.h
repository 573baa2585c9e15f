#pragma once

#include "monitor/monitor_samples.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QSortFilterProxyModel>

namespace qb {

// The rows of the monitor's last process sample as a table. A new sample is merged in
// place by pid: rows of ended processes are removed, rows of running ones changed where
// their figures changed, new ones appended, so that a view's selection and scroll
// position and a sort over it survive every sample.
class ProcessTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { nameColumn, cpuColumn, memoryColumn, threadsColumn, pidColumn, userColumn, columns };
    // The raw value a column sorts on.
    static constexpr int sortRole = Qt::UserRole + 1;
    static constexpr int pidRole = Qt::UserRole + 2;

    explicit ProcessTableModel(QObject *parent = nullptr);

    void setRows(const QList<ProcessRow> &rows);
    const QList<ProcessRow> &rows() const { return m_rows; }
    // The model row of `pid`; -1 when no row has it.
    int rowOf(qint32 pid) const { return m_rowOfPid.value(pid, -1); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The columns' titles and their alignment, as headerData gives them.
    static QVariant columnHeader(int section, Qt::Orientation orientation, int role);

    // The texts of the processor and memory cells; "—" for an unknown figure.
    static QString cpuText(double cpu);
    static QString memoryText(qint64 bytes);
    static QString threadsText(int threads);

private:
    void reindex();

    QList<ProcessRow> m_rows;
    QHash<qint32, int> m_rowOfPid;
};

// The columns of a ProcessTableModel with their titles, and no rows. The table's header
// shows this model: the table's own model re-sorts its rows at every sample, and a
// header over it would be drawn again each time for titles that never change.
class ProcessColumnsModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &) const override { return 0; }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : ProcessTableModel::columns;
    }
    QVariant data(const QModelIndex &, int) const override { return {}; }
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
    {
        return ProcessTableModel::columnHeader(section, orientation, role);
    }
};

// Which processes the table lists.
enum class ProcessScope { apps, mine, all };

// The rows the table shows, in its sort order: those of the scope whose name contains the
// search (ignoring case) or whose pid begins with it. The search is used as typed.
class ProcessFilterModel final : public QSortFilterProxyModel {
    Q_OBJECT

public:
    // `userName` is the login name "mine" compares with.
    ProcessFilterModel(const QString &userName, QObject *parent = nullptr);

    ProcessScope scope() const { return m_scope; }
    void setScope(ProcessScope scope);
    const QString &search() const { return m_search; }
    void setSearch(const QString &search);
    // Whether `row` is listed under `scope` and `search`.
    static bool keeps(const ProcessRow &row, ProcessScope scope, const QString &search, const QString &userName);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QString m_userName;
    ProcessScope m_scope = ProcessScope::mine;
    QString m_search;
};

} // namespace qb
