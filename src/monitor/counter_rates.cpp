/*
 * Sums how far each device's byte counters moved since the last good reading and divides by the
 * time between the two. That reading is the only state, replaced at the end of each successful
 * call.
 */
#include "monitor/counter_rates.h"

#include <algorithm>

namespace qb {

ThroughputSample CounterRates::update(const std::optional<std::vector<DeviceCounters>> &reading, qint64 nowNs)
{
    if (!reading)
        return {};
    Reading current;
    current.time = nowNs;
    for (const DeviceCounters &device : *reading)
        current.counters.insert(device.name, {device.read, device.write});

    ThroughputSample rates;
    if (m_last) {
        // Keeps the divisor well above zero: 1,000 bytes over 10 ms give 10,000 bytes per second,
        // not 100,000.
        constexpr double shortestSeconds = 0.1;
        const double seconds = std::max(shortestSeconds, double(nowNs - m_last->time) / 1e9);
        quint64 read = 0;
        quint64 write = 0;
        for (auto device = current.counters.cbegin(); device != current.counters.cend(); ++device) {
            const auto before = m_last->counters.constFind(device.key());
            if (before == m_last->counters.cend())
                continue;
            const auto [readNow, writeNow] = device.value();
            const auto [readBefore, writeBefore] = before.value();
            // One counter running backwards drops both directions of the device for this round, as
            // the unsigned subtraction below would wrap to a huge number.
            if (readNow < readBefore || writeNow < writeBefore)
                continue;
            read += readNow - readBefore;
            write += writeNow - writeBefore;
        }
        rates = {double(read) / seconds, double(write) / seconds};
    }
    m_last = std::move(current);
    return rates;
}

} // namespace qb
