#pragma once

#include <QList>
#include <QString>

namespace qb {

// The records of the system monitor: plain values, copied freely between the sampling
// thread and the main thread.

// Share of all processor time since the previous sample.
struct CPUSample {
    double user = 0; // 0…1, nice time included
    double system = 0; // 0…1, interrupts included

    friend bool operator==(const CPUSample &, const CPUSample &) = default;
};

// The host's memory, in bytes.
struct MemorySample {
    qint64 total = 0; // physical memory
    qint64 app = 0; // anonymous memory of the programs
    qint64 wired = 0; // kernel memory that cannot be reclaimed
    qint64 compressed = 0; // held by the compressed swap (zswap or zram)
    qint64 cached = 0; // file-backed and reclaimable memory
    qint64 swapUsed = 0;
    int pressureLevel = 1; // 1 normal, 2 warning, 4 critical; 1 when unknown

    friend bool operator==(const MemorySample &, const MemorySample &) = default;
};

// A pair of rates in bytes per second: read and written for the disks, received and
// sent for the network.
struct ThroughputSample {
    double read = 0;
    double write = 0;

    friend bool operator==(const ThroughputSample &, const ThroughputSample &) = default;
};

// One process of a process sample. The pid with the start time is the process's
// identity: a signal goes to it only while both still match (SystemMonitor::terminate).
struct ProcessRow {
    qint32 pid = 0;
    QString name{}; // the application's name, else the kernel's name, else the executable's, else "pid N"
    QString user{}; // the effective user's login name, the uid when it has none, "—" when unknown
    QString path{}; // the executable; empty when unknown
    bool isApp = false; // a desktop application of its own (not a helper process of one)
    quint64 startTime = 0; // clock ticks after start-up
    double cpu = 0; // percent of one core since the previous process sample (can exceed 100); -1 unknown
    qint64 memory = 0; // resident bytes; -1 unknown
    int threads = 0; // -1 unknown

    friend bool operator==(const ProcessRow &, const ProcessRow &) = default;
};

} // namespace qb
