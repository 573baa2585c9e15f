#pragma once

#include "monitor/monitor_samples.h"
#include "monitor/sampler.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QThreadPool>

#include <chrono>
#include <functional>
#include <optional>

class QTimer;

namespace qb {

// The one model behind every monitor page: the last sample of the host's processor,
// memory, disk and network figures, a history of each (the 60 newest samples, 90 s at
// one sample every 1.5 s) and, while a page shows them, the processes.
//
// It samples only while a page is on screen: each page calls start() when it appears
// and stop() when it goes. While one or more pages watch, a repeating timer starts one
// sample after another, each taken on a background thread of low priority and applied
// here on the main thread. A tick that comes while the previous sample still runs is
// skipped, so samples never pile up behind a slow one. Nothing is reset when sampling
// stops: histories, last values and the sampler's counters carry over, and the first
// sample after a pause averages over the whole pause.
//
// Every published field notifies on every set, also when its value did not change.
// Main thread only.
class SystemMonitor final : public QObject {
    Q_OBJECT
    Q_PROPERTY(qb::CPUSample cpu READ cpu NOTIFY cpuChanged)
    Q_PROPERTY(qb::MemorySample memory READ memory NOTIFY memoryChanged)
    Q_PROPERTY(qb::ThroughputSample disk READ disk NOTIFY diskChanged)
    Q_PROPERTY(qb::ThroughputSample network READ network NOTIFY networkChanged)
    Q_PROPERTY(QList<double> cpuHistory READ cpuHistory NOTIFY cpuHistoryChanged)
    Q_PROPERTY(QList<double> memoryHistory READ memoryHistory NOTIFY memoryHistoryChanged)
    Q_PROPERTY(QList<qb::ThroughputSample> diskHistory READ diskHistory NOTIFY diskHistoryChanged)
    Q_PROPERTY(QList<qb::ThroughputSample> networkHistory READ networkHistory NOTIFY networkHistoryChanged)
    Q_PROPERTY(QList<qb::ProcessRow> processes READ processes NOTIFY processesChanged)
    Q_PROPERTY(int processCount READ processCount NOTIFY processCountChanged)
    Q_PROPERTY(int threadCount READ threadCount NOTIFY threadCountChanged)

public:
    // Takes one sample; called on a background thread, never two at once.
    using SampleSource = std::function<Sampler::Snapshot(bool includeProcesses)>;

    static constexpr qsizetype historyLength = 60;

    // The process's monitor, sampling the host; created on first use, lives as long as
    // the application.
    static SystemMonitor &shared();

    explicit SystemMonitor(SampleSource source, QObject *parent = nullptr);
    // Waits for a sample still running.
    ~SystemMonitor() override;

    const CPUSample &cpu() const { return m_cpu; }
    const MemorySample &memory() const { return m_memory; }
    const ThroughputSample &disk() const { return m_disk; }
    const ThroughputSample &network() const { return m_network; }
    // Oldest first, at most historyLength entries each.
    const QList<double> &cpuHistory() const { return m_cpuHistory; } // user + system
    const QList<double> &memoryHistory() const { return m_memoryHistory; } // (app + wired + compressed) / total
    const QList<ThroughputSample> &diskHistory() const { return m_diskHistory; }
    const QList<ThroughputSample> &networkHistory() const { return m_networkHistory; }
    // The rows of the last sample that included processes, in the sampler's order.
    const QList<ProcessRow> &processes() const { return m_processes; }
    int processCount() const { return m_processCount; }
    int threadCount() const { return m_threadCount; } // the rows' threads that are 1 or more

    // Processors online when the monitor was made.
    int coreCount() const { return m_coreCount; }
    // When the host started: the monitor's creation time less the host's uptime.
    const QDateTime &uptimeStart() const { return m_uptimeStart; }

    // Whether the following samples include the processes; one flag for all pages,
    // set by the page that appeared or changed its tab last.
    bool wantsProcesses() const { return m_wantsProcesses; }
    void setWantsProcesses(bool wants) { m_wantsProcesses = wants; }

    // Counts a page in; the first one starts sampling: one sample at once, then one per
    // interval.
    void start();
    // Counts a page out (never below 0); the last one stops the timer. A sample already
    // running still completes and is applied.
    void stop();
    int viewers() const { return m_viewers; }
    // True exactly while one or more pages watch (the timer runs).
    bool isSampling() const { return m_timer != nullptr; }
    // 1.5 s unless set; for tests. Takes effect at the next start.
    void setSampleInterval(std::chrono::milliseconds interval) { m_interval = interval; }

    // Publishes one sample: the figures, one entry more in every history and, when the
    // snapshot carries processes, the process list with its counts.
    void apply(const Sampler::Snapshot &snapshot);

    // Asks the process of `row` to quit (SIGTERM, which lets it save first) or forces it
    // to (SIGKILL), but only while the row's pid still belongs to the process that
    // started at the row's start time. Nothing on success (the signal was delivered;
    // whether the process ends shows in a later sample), else the text for the user.
    // Reads and changes nothing of the monitor.
    [[nodiscard]] std::optional<QString> terminate(const ProcessRow &row, bool force) const;

Q_SIGNALS:
    void cpuChanged();
    void memoryChanged();
    void diskChanged();
    void networkChanged();
    void cpuHistoryChanged();
    void memoryHistoryChanged();
    void diskHistoryChanged();
    void networkHistoryChanged();
    void processesChanged();
    void processCountChanged();
    void threadCountChanged();

private:
    void scheduleSample();
    void sampleFinished(const Sampler::Snapshot &snapshot);

    CPUSample m_cpu;
    MemorySample m_memory;
    ThroughputSample m_disk;
    ThroughputSample m_network;
    QList<double> m_cpuHistory;
    QList<double> m_memoryHistory;
    QList<ThroughputSample> m_diskHistory;
    QList<ThroughputSample> m_networkHistory;
    QList<ProcessRow> m_processes;
    int m_processCount = 0;
    int m_threadCount = 0;
    int m_coreCount = 1;
    QDateTime m_uptimeStart;
    bool m_wantsProcesses = false;
    int m_viewers = 0;
    QTimer *m_timer = nullptr;
    std::chrono::milliseconds m_interval{1500};
    bool m_sampleRunning = false;
    SampleSource m_source;
    // One thread: samples run one after another; the pool also receives the finished
    // samples' queued calls, since it outlives every task it runs.
    QThreadPool m_pool;
};

} // namespace qb
