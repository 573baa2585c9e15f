#pragma once

#include "monitor/counter_rates.h"
#include "monitor/monitor_samples.h"
#include "platform/system/cpu_times.h"
#include "platform/system/process_table.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>

#include <functional>
#include <optional>
#include <utility>

namespace qb {

// Where a Sampler reads the host: the real /proc and /sys, or fake trees in tests.
struct SamplerSources {
    QByteArray procRoot = QByteArrayLiteral("/proc");
    QByteArray sysRoot = QByteArrayLiteral("/sys");
    // Monotonic time in nanoseconds; the steady clock when empty.
    std::function<qint64()> clock;
};

// Reads the host's counters and turns them into one Snapshot: processor shares, memory,
// disk and network rates and, when asked, one row per process. Shares and rates are
// differences between successive readings, so the sampler keeps each counter's previous
// reading for as long as it lives. A reading that fails gives zeros (or -1 and "—" in a
// process row) and is not kept as a reading.
// sample() may be called from any thread; one lock makes every sample one critical
// section.
class Sampler final {
public:
    struct Snapshot {
        CPUSample cpu;
        MemorySample memory;
        ThroughputSample disk; // all whole physical disks together
        ThroughputSample network; // all interfaces but the loopback; read = received, write = sent
        std::optional<QList<ProcessRow>> processes; // only when asked for
    };

    explicit Sampler(SamplerSources sources = {});

    // One sample; the process list only with `includeProcesses`. The first sample of a
    // sampler has processor shares and rates 0, and every process row cpu 0.
    Snapshot sample(bool includeProcesses);

private:
    CPUSample cpuSample();
    MemorySample memorySample();
    ThroughputSample diskSample();
    ThroughputSample networkSample();
    QList<ProcessRow> processList();
    QString userName(quint32 uid);
    const QHash<QByteArray, QString> &applicationNames();
    qint64 now() const;

    const SamplerSources m_sources;
    QMutex m_lock;
    std::optional<CpuTimes> m_lastTicks;
    CounterRates m_diskRates;
    CounterRates m_networkRates;
    // Keyed by pid and start time, so that a pid taken over by a new process never
    // measures the new one against the old one's time.
    QHash<std::pair<qint32, quint64>, quint64> m_lastProcTimes;
    std::optional<qint64> m_lastProcSample;
    ProcessTableReader m_processes;
    QHash<quint32, QString> m_userNames;
    QHash<QByteArray, QString> m_applicationNames;
    std::optional<QByteArray> m_applicationStamp;
    bool m_applicationsRecheck = false;
};

} // namespace qb
