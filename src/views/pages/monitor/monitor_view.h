#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace qb {

class ExplorerModel;
class PerformanceView;
class ProcessesView;
class SegmentedSwitch;
class SystemMonitor;

// The system monitor page of a tab: a header with the switch between its performance
// and processes tabs and the time the machine has been on, and the chosen tab's page
// under it.
//
// The chosen tab is one setting ("monitorTab") for every monitor page: a switch on one
// page switches every page at once. While the page is on screen it counts itself into
// the monitor's sampling, exactly once, and out again when it leaves the screen (its
// tab or window hidden or closed) or is destroyed, so the monitor samples exactly while
// some monitor page is seen. The process list is sampled only while the processes tab
// shows.
class MonitorView final : public QWidget {
    Q_OBJECT

public:
    enum class Tab { performance, processes };
    static constexpr char tabKey[] = "monitorTab";

    // A stored value that names no tab reads as performance.
    static Tab tabFromRaw(const QString &raw);
    static QString rawValue(Tab tab);
    static QString title(Tab tab);

    MonitorView(ExplorerModel &model, SystemMonitor &monitor, QWidget *parent = nullptr);
    ~MonitorView() override;

    Tab tab() const { return m_tab; }
    // Stores `tab` for every monitor page and shows it here.
    void setTab(Tab tab);
    // Whether the page is counted into the monitor's sampling now.
    bool isCounted() const { return m_counted; }

    SegmentedSwitch *tabSwitch() const { return m_switch; }
    QLabel *uptimeLabel() const { return m_uptime; }
    // The page of the chosen tab; the other is null.
    PerformanceView *performance() const;
    ProcessesView *processes() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void followStoredTab();
    void buildPage();
    void refreshUptime();
    void countIn();
    void countOut();

    ExplorerModel &m_model;
    SystemMonitor &m_monitor;
    Tab m_tab;
    bool m_counted = false;
    SegmentedSwitch *m_switch = nullptr;
    QLabel *m_uptime = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QWidget *m_page = nullptr;
};

} // namespace qb
