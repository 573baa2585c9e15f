#pragma once

#include "monitor/monitor_samples.h"

#include <QByteArray>
#include <QHash>

#include <optional>
#include <utility>
#include <vector>

namespace qb {

// The byte counters of one disk or network interface at one moment.
struct DeviceCounters {
    QByteArray name;
    quint64 read = 0; // bytes read, or received
    quint64 write = 0; // bytes written, or sent
};

// Turns successive readings of devices' byte counters into rates. Each device is
// measured against its own previous counters, so a device that appears, vanishes or
// whose counters run backwards (it was replaced, a counter wrapped) adds 0 and spoils
// no other device's rate.
class CounterRates final {
public:
    // The bytes per second of all devices together since the previous reading, taken at
    // `nowNs` (monotonic nanoseconds). Readings less than 0.1 s apart count as 0.1 s
    // apart. The first reading gives 0 and 0. A failed reading (none) gives 0 and 0 and
    // is not kept: the next reading is measured against the last one that succeeded.
    ThroughputSample update(const std::optional<std::vector<DeviceCounters>> &reading, qint64 nowNs);

private:
    struct Reading {
        QHash<QByteArray, std::pair<quint64, quint64>> counters;
        qint64 time = 0;
    };
    std::optional<Reading> m_last;
};

} // namespace qb
