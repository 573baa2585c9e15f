/*
 * Builds one snapshot of the host per call, reading the system trees named in the sources.
 * Processor shares come from tick differences worked out here, while disk and network counters are
 * converted to a common form and handed to one CounterRates each. Memory needs no earlier reading
 * and is taken afresh. The readings kept between calls are shared state, guarded by the lock that
 * sample() holds.
 */
#include "monitor/sampler.h"

#include "platform/system/disk_counters.h"
#include "platform/system/host_info.h"
#include "platform/system/memory_info.h"
#include "platform/system/memory_pressure.h"
#include "platform/system/network_counters.h"

#include <chrono>

namespace qb {

// The reader takes its root from m_sources, not from the parameter, which has been moved from by
// then. This relies on m_sources being declared before m_processes in the class.
Sampler::Sampler(SamplerSources sources) : m_sources(std::move(sources)), m_processes(m_sources.procRoot)
{
}

qint64 Sampler::now() const
{
    if (m_sources.clock)
        return m_sources.clock();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Sampler::Snapshot Sampler::sample(bool includeProcesses)
{
    // Held across all the readers below, because they replace the kept readings and take no lock
    // themselves.
    const QMutexLocker locker(&m_lock);
    Snapshot snapshot;
    snapshot.cpu = cpuSample();
    snapshot.memory = memorySample();
    snapshot.disk = diskSample();
    snapshot.network = networkSample();
    if (includeProcesses)
        snapshot.processes = processList();
    return snapshot;
}

CPUSample Sampler::cpuSample()
{
    const std::optional<CpuTimes> ticks = readCpuTimes(m_sources.procRoot);
    if (!ticks)
        return {};
    CPUSample result;
    if (m_lastTicks) {
        // The kernel's iowait may step back a little; a counter never counts negative.
        const auto since = [](quint64 now, quint64 before) { return now >= before ? now - before : 0; };
        const CpuTimes &last = *m_lastTicks;
        const quint64 user = since(ticks->user, last.user) + since(ticks->nice, last.nice);
        const quint64 system =
            since(ticks->system, last.system) + since(ticks->irq, last.irq) + since(ticks->softirq, last.softirq);
        const quint64 idle = since(ticks->idle, last.idle) + since(ticks->iowait, last.iowait);
        // The shares are parts of all ticks that passed: 30 user, 10 system and 60 idle ticks make
        // 100, so user is 0.3 and system 0.1.
        const double total = double(user + system + idle);
        // Two samples within one clock tick may show no progress at all; the shares then stay 0
        // instead of being divided by zero.
        if (total > 0)
            result = {double(user) / total, double(system) / total};
    }
    m_lastTicks = ticks;
    return result;
}

MemorySample Sampler::memorySample()
{
    MemorySample memory;
    const std::optional<Meminfo> info = readMeminfo(m_sources.procRoot);
    // Without meminfo only the total is filled in, from another source; the other figures keep
    // their defaults, pressure level 1 included.
    if (!info) {
        memory.total = physicalMemoryBytes();
        return memory;
    }
    const auto value = [&](const char *key) { return info->value(key); };
    memory.total = value("MemTotal");
    memory.app = value("AnonPages");
    memory.wired = value("SUnreclaim") + value("KernelStack") + value("PageTables");
    // The zram figure is asked for only when meminfo has no Zswap entry, and counts as 0 when it
    // cannot be had.
    memory.compressed = info->contains("Zswap") ? value("Zswap") : zramMemoryUsed(m_sources.sysRoot).value_or(0);
    memory.cached = value("Buffers") + value("Cached") + value("SReclaimable");
    memory.swapUsed = std::max<qint64>(0, value("SwapTotal") - value("SwapFree"));
    memory.pressureLevel = memoryPressureLevel(m_sources.procRoot);
    return memory;
}

ThroughputSample Sampler::diskSample()
{
    std::optional<std::vector<DeviceCounters>> reading;
    if (const auto disks = readDiskCounters(m_sources.procRoot, m_sources.sysRoot)) {
        // Separates a successful read that found no devices from a failed one: CounterRates stores
        // an empty list as the new reading, but ignores an unset one.
        reading.emplace();
        for (const DiskCounters &disk : *disks)
            reading->push_back({disk.name, disk.bytesRead, disk.bytesWritten});
    }
    return m_diskRates.update(reading, now());
}

ThroughputSample Sampler::networkSample()
{
    std::optional<std::vector<DeviceCounters>> reading;
    if (const auto interfaces = readNetworkCounters(m_sources.procRoot)) {
        reading.emplace();
        for (const InterfaceCounters &interface : *interfaces)
            reading->push_back({interface.name, interface.bytesReceived, interface.bytesSent});
    }
    // The time is taken after the counters were read, separately for disk and network, so each
    // rate is divided by the interval between its own readings.
    return m_networkRates.update(reading, now());
}

} // namespace qb
