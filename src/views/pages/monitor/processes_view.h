#pragma once

#include "monitor/monitor_samples.h"
#include "views/pages/monitor/process_table_model.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <utility>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace qb {

class ElidedLabel;
class ExplorerModel;
class SegmentedSwitch;
class SystemMonitor;

// The processes tab of the monitor page: the processes of the last sample in a sortable
// table, narrowed to the user's applications, own processes or all, and to a search;
// the selected one can be asked to quit or forced to after a confirmation, its program's
// folder opened in a new tab, its path copied. A footer sums up the whole sample.
//
// The selection is a pid and outlives its row: while no row has it (the process ended)
// the buttons are disabled; a row the scope or search hides stays the one they act on.
// The page starts afresh every time it is built: scope "mine", no search or selection,
// sorted by processor use, highest first.
class ProcessesView final : public QWidget {
    Q_OBJECT

public:
    ProcessesView(ExplorerModel &model, SystemMonitor &monitor, QWidget *parent = nullptr);
    // `userName` is the login name "Meus processos" compares with.
    ProcessesView(ExplorerModel &model, SystemMonitor &monitor, const QString &userName, QWidget *parent = nullptr);
    ~ProcessesView() override;

    // The rows shown, in their order.
    QList<ProcessRow> rows() const;
    std::optional<qint32> selection() const { return m_selection; }
    // Selects the row of `pid` (in the table too when it is shown).
    void select(qint32 pid);
    // The row of the monitor's whole list that has the selected pid.
    std::optional<ProcessRow> selectedRow() const;
    void setScope(ProcessScope scope);
    void setSearch(const QString &search);

    // Asks before ending `row`'s process; the answer ends it or forgets the request.
    void requestTerminate(const ProcessRow &row, bool force);
    void terminateConfirmed(const ProcessRow &row, bool force);
    void openLocation(const ProcessRow &row);
    void copyPath(const ProcessRow &row);
    // The context menu for the rows of `pids` (the first one counts); empty when no row
    // of the sample has it.
    QMenu *contextMenu(const QList<qint32> &pids, QWidget *parent);

    QTableView *table() const { return m_table; }
    ProcessTableModel &model() const { return *m_rows; }
    ProcessFilterModel &filter() const { return *m_filter; }
    SegmentedSwitch *scopeSwitch() const { return m_scope; }
    QLineEdit *searchField() const { return m_search; }
    QPushButton *openButton() const { return m_open; }
    QPushButton *terminateButton() const { return m_terminate; }
    QPushButton *forceButton() const { return m_force; }
    // True while "Lendo processos…" shows instead of the table.
    bool isWaiting() const;
    // The pending question and the error alert, while they show.
    QMessageBox *confirmation() const { return m_confirmation; }
    const std::optional<std::pair<ProcessRow, bool>> &pendingRequest() const { return m_confirm; }
    QMessageBox *errorAlert() const { return m_alert; }
    // The footer's texts, in order.
    QStringList footerTexts() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Opens the context menu for `pids` at `globalPosition`, unless it would be empty.
    void popUpMenu(const QList<qint32> &pids, const QPoint &globalPosition);
    void takeSample();
    void refreshFooter();
    void refreshButtons();
    void showSelectionInTable();
    void selectionChangedByUser();
    void popUpMenuAtSelection();
    void showError(const QString &message);

    ExplorerModel &m_model;
    SystemMonitor &m_monitor;
    ProcessTableModel *m_rows;
    ProcessFilterModel *m_filter;
    std::optional<qint32> m_selection;
    // Set while the table's selection follows the model rather than the user.
    bool m_followingModel = false;
    std::optional<std::pair<ProcessRow, bool>> m_confirm;
    QPointer<QMessageBox> m_confirmation;
    QPointer<QMessageBox> m_alert;
    SegmentedSwitch *m_scope = nullptr;
    QLineEdit *m_search = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_terminate = nullptr;
    QPushButton *m_force = nullptr;
    QStackedWidget *m_body = nullptr;
    QWidget *m_waiting = nullptr;
    QTableView *m_table = nullptr;
    QLabel *m_cpuValue = nullptr;
    QLabel *m_memoryValue = nullptr;
    QLabel *m_processCount = nullptr;
    QLabel *m_threadCount = nullptr;
    ElidedLabel *m_note = nullptr;
};

} // namespace qb
