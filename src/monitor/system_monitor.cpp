/*
 * Keeps the monitor's published figures up to date while viewers are counted in. A timer tick
 * leads to scheduleSample(), which runs the sample source on a one-thread pool; the snapshot
 * returns to the main thread as a queued call, where apply() stores it, extends the histories and
 * emits the signals. The viewer count decides whether the timer exists, and a running flag keeps
 * samples from overlapping. Ending a process is independent of all this.
 */
#include "monitor/system_monitor.h"

#include "platform/system/host_info.h"
#include "platform/system/process_signal.h"
#include "platform/system/thread_priority.h"
#include "platform/texts/texts.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <memory>

namespace qb {

namespace {

// Low enough to yield to the user's work, unlike the idle class, which would not run at
// all while the machine is busy: exactly when the monitor matters.
constexpr int samplingNiceness = 10;

template <typename T> void appendToHistory(QList<T> &history, const T &entry)
{
    // Appends first and trims after: a 61st entry pushes out the oldest one, leaving 60.
    history.append(entry);
    if (history.size() > SystemMonitor::historyLength)
        history.remove(0, history.size() - SystemMonitor::historyLength);
}

} // namespace

SystemMonitor &SystemMonitor::shared()
{
    // The pointer turns null when the application object deletes its child, so no dangling
    // reference is handed out later.
    static QPointer<SystemMonitor> instance;
    if (!instance) {
        auto sampler = std::make_shared<Sampler>();
        // A std::function must be copyable and a Sampler, which holds a mutex, is not, so the
        // lambda shares it by pointer. The copies given to the pool thus all work on the same
        // previous readings.
        instance = new SystemMonitor([sampler](bool includeProcesses) { return sampler->sample(includeProcesses); },
            QCoreApplication::instance());
    }
    return *instance;
}

SystemMonitor::SystemMonitor(SampleSource source, QObject *parent)
    : QObject(parent), m_coreCount(onlineProcessorCount()), m_source(std::move(source))
{
    // An unreadable uptime counts as 0, which makes the start time the moment of creation. An
    // uptime of 3600.5 s moves it back by 3,600,500 ms.
    const double uptime = readUptimeSeconds(QByteArrayLiteral("/proc")).value_or(0);
    m_uptimeStart = QDateTime::currentDateTime().addMSecs(-qint64(uptime * 1000));
    m_pool.setObjectName(QStringLiteral("monitor"));
    m_pool.setMaxThreadCount(1);
}

SystemMonitor::~SystemMonitor()
{
    m_pool.waitForDone();
}

void SystemMonitor::start()
{
    // Counted even when the timer already runs, so each start() needs its own stop().
    ++m_viewers;
    if (m_timer)
        return;
    scheduleSample();
    m_timer = new QTimer(this);
    m_timer->setInterval(m_interval);
    connect(m_timer, &QTimer::timeout, this, &SystemMonitor::scheduleSample);
    m_timer->start();
}

void SystemMonitor::stop()
{
    m_viewers = std::max(0, m_viewers - 1);
    if (m_viewers == 0 && m_timer) {
        // Deleted rather than paused: a null m_timer is what marks sampling as off, and the next
        // start() builds a timer with the interval then set.
        delete m_timer;
        m_timer = nullptr;
    }
}

void SystemMonitor::scheduleSample()
{
    // The flag is read and written on the main thread only, so it needs no lock. After a quick
    // stop() and start() the earlier sample may still be running; the next tick then tries again.
    if (m_sampleRunning)
        return;
    m_sampleRunning = true;
    // The source and the process flag are copied here, so the worker reads no member that the main
    // thread may change meanwhile.
    m_pool.start([source = m_source, includeProcesses = m_wantsProcesses, pool = &m_pool, self = QPointer(this)] {
        setCurrentThreadNiceness(samplingNiceness);
        Sampler::Snapshot snapshot = source(includeProcesses);
        QMetaObject::invokeMethod(
            pool,
            [self, snapshot = std::move(snapshot)] {
                // Tested on the main thread, where the monitor is also deleted, so it cannot
                // vanish between the test and the call.
                if (self)
                    self->sampleFinished(snapshot);
            },
            Qt::QueuedConnection);
    });
}

void SystemMonitor::sampleFinished(const Sampler::Snapshot &snapshot)
{
    m_sampleRunning = false;
    apply(snapshot);
}

void SystemMonitor::apply(const Sampler::Snapshot &snapshot)
{
    // Each signal follows its own assignment, so a slot on cpuChanged still sees the memory, disk
    // and network figures of the previous sample.
    m_cpu = snapshot.cpu;
    Q_EMIT cpuChanged();
    m_memory = snapshot.memory;
    Q_EMIT memoryChanged();
    m_disk = snapshot.disk;
    Q_EMIT diskChanged();
    m_network = snapshot.network;
    Q_EMIT networkChanged();

    appendToHistory(m_cpuHistory, m_cpu.user + m_cpu.system);
    Q_EMIT cpuHistoryChanged();
    const qint64 used = m_memory.app + m_memory.wired + m_memory.compressed;
    appendToHistory(m_memoryHistory, m_memory.total > 0 ? double(used) / double(m_memory.total) : 0.0);
    Q_EMIT memoryHistoryChanged();
    appendToHistory(m_diskHistory, m_disk);
    Q_EMIT diskHistoryChanged();
    appendToHistory(m_networkHistory, m_network);
    Q_EMIT networkHistoryChanged();

    // The previous process list and its counts stay as they were when this sample carries none.
    if (!snapshot.processes)
        return;
    m_processes = *snapshot.processes;
    Q_EMIT processesChanged();
    m_processCount = int(m_processes.size());
    Q_EMIT processCountChanged();
    int threads = 0;
    // Unknown thread counts are -1 and must not lower the sum: rows with 4, -1 and 2 threads give
    // 6.
    for (const ProcessRow &row : std::as_const(m_processes))
        threads += row.threads >= 1 ? row.threads : 0;
    m_threadCount = threads;
    Q_EMIT threadCountChanged();
}

std::optional<QString> SystemMonitor::terminate(const ProcessRow &row, bool force) const
{
    const int error = signalProcess(row.pid, row.startTime, force ? SIGKILL : SIGTERM);
    if (error == 0)
        return std::nullopt;
    // Tested before the error code, so an application gets the same text whatever went wrong; only
    // other rows get the permission text or the system's own wording.
    if (row.isApp) {
        const QString name = row.name.isEmpty() ? Quillbrook::tr("o app") : row.name;
        return Quillbrook::tr("Não foi possível encerrar “%1”.").arg(name);
    }
    if (error == EPERM)
        return Quillbrook::tr("Este processo pertence a outro usuário ou ao sistema, e o Quillbrook não tem "
                              "permissão para encerrá-lo.");
    return Quillbrook::tr("Não foi possível encerrar o processo %1: %2.").arg(row.pid).arg(qt_error_string(error));
}

} // namespace qb
