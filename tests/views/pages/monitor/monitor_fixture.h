/*
 * Stands in for the real sampling so that monitor tests choose what is measured. The monitor calls
 * a lambda that counts the call and returns the snapshot last given to setNext(); the free
 * functions build such snapshots. Both sides meet in one shared, mutex-guarded state.
 */
#pragma once

// A monitor fed by the test: its sampling source answers the snapshot the test sets
// and counts the samples that asked for processes; apply() publishes one at once.
#include "monitor/system_monitor.h"

#include <QMutex>

#include <atomic>
#include <chrono>
#include <memory>

namespace qb::test {

class FedMonitor {
public:
    FedMonitor()
        : m_state(std::make_shared<State>()), monitor([state = m_state](bool includeProcesses) {
              QMutexLocker locker(&state->mutex);
              ++state->samples;
              if (includeProcesses)
                  ++state->withProcesses;
              Sampler::Snapshot snapshot = state->next;
              // Processes set by the test are withheld from a sample that didn't ask for them.
              if (!includeProcesses)
                  snapshot.processes.reset();
              return snapshot;
          })
    {
        // A short interval, so tests wait little for the next sample.
        monitor.setSampleInterval(std::chrono::milliseconds(20));
    }

    void setNext(const Sampler::Snapshot &snapshot)
    {
        QMutexLocker locker(&m_state->mutex);
        m_state->next = snapshot;
    }
    int samples() const
    {
        QMutexLocker locker(&m_state->mutex);
        return m_state->samples;
    }
    int samplesWithProcesses() const
    {
        QMutexLocker locker(&m_state->mutex);
        return m_state->withProcesses;
    }

private:
    struct State {
        mutable QMutex mutex;
        Sampler::Snapshot next;
        int samples = 0;
        int withProcesses = 0;
    };
    // Must stay declared before `monitor`: members are initialised in this order, and the
    // monitor's lambda copies this pointer.
    std::shared_ptr<State> m_state;

public:
    SystemMonitor monitor;
};

inline Sampler::Snapshot sample(
    CPUSample cpu = {}, MemorySample memory = {}, ThroughputSample disk = {}, ThroughputSample network = {})
{
    Sampler::Snapshot snapshot;
    snapshot.cpu = cpu;
    snapshot.memory = memory;
    snapshot.disk = disk;
    snapshot.network = network;
    return snapshot;
}

inline Sampler::Snapshot withProcesses(QList<ProcessRow> rows, Sampler::Snapshot snapshot = {})
{
    snapshot.processes = std::move(rows);
    return snapshot;
}

} // namespace qb::test
