#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

namespace qb {

// What /proc/<pid>/stat says of a process.
struct ProcessStat {
    QByteArray command; // the kernel's short name (at most 15 bytes), may hold spaces and ")"
    qint32 parentPid = 0;
    quint64 flags = 0; // the kernel's PF_* flags
    quint64 userTicks = 0;
    quint64 systemTicks = 0;
    int threads = 0;
    quint64 startTime = 0; // clock ticks after start-up; with the pid, the process's identity
};

// Parses the text of /proc/<pid>/stat. The command sits between the first "(" and the
// last ")" and may hold either, so the fields are counted from the last ")". None when
// the text is cut short or malformed.
std::optional<ProcessStat> parseProcessStat(QByteArrayView text);

// One process of the host, as readProcessTable finds it.
struct ProcessEntry {
    qint32 pid = 0;
    qint32 parentPid = 0;
    QByteArray command; // the kernel's short name
    // The executable's path (the target of /proc/<pid>/exe, without the " (deleted)" the
    // kernel adds once the file is gone); empty when refused, as for other users'
    // processes.
    QByteArray executable;
    std::optional<quint32> effectiveUid; // from status; none when it cannot be read
    quint64 cpuTimeNs = 0; // user plus system time
    qint64 residentBytes = -1; // resident memory; -1 when statm cannot be read
    int threads = 0;
    quint64 startTime = 0; // clock ticks after start-up, as in ProcessStat

    friend bool operator==(const ProcessEntry &, const ProcessEntry &) = default;
};

// Every process under `procRoot` ("/proc" on a real host): its numeric entries, in
// listing order. Kernel threads are left out, and so is a process that ends while it is
// read. Each process is read through its own folder, so a pid reused meanwhile never
// mixes two processes in one entry. None when `procRoot` cannot be listed.
std::optional<std::vector<ProcessEntry>> readProcessTable(const QByteArray &procRoot);

// The start time of the process `pid` now (clock ticks after start-up); none when no
// process has that pid or its stat cannot be read.
std::optional<quint64> readProcessStartTime(const QByteArray &procRoot, qint32 pid);

} // namespace qb
