#pragma once

#include <QByteArray>

#include <optional>

namespace qb {

// The processor time of the whole host since start-up, all processors together, in
// clock ticks: the first line of /proc/stat. The counters only grow, except that the
// kernel may report a slightly smaller iowait than before.
struct CpuTimes {
    quint64 user = 0; // includes time spent running guests
    quint64 nice = 0;
    quint64 system = 0;
    quint64 idle = 0;
    quint64 iowait = 0;
    quint64 irq = 0;
    quint64 softirq = 0;
    quint64 steal = 0; // taken by the hypervisor for other machines

    friend bool operator==(const CpuTimes &, const CpuTimes &) = default;
};

// Reads `procRoot`/stat ("/proc" on a real host). None when it cannot be read or its
// first line is not the host's processor line.
std::optional<CpuTimes> readCpuTimes(const QByteArray &procRoot);

// The same from the text of /proc/stat. Counters a kernel does not report read 0.
std::optional<CpuTimes> parseCpuTimes(const QByteArray &text);

} // namespace qb
