#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include "platform/fs/unique_fd.h"

#include <optional>
#include <unordered_map>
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
    // Resident pages (the same count statm's second field gives); none when the text
    // stops before it.
    std::optional<quint64> residentPages;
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
    // The owner of its /proc folder, which the kernel keeps at the effective uid (root
    // for a process that made itself undumpable); none when it cannot be read.
    std::optional<quint32> effectiveUid;
    quint64 cpuTimeNs = 0; // user plus system time
    qint64 residentBytes = -1; // resident memory; -1 when statm cannot be read
    int threads = 0;
    quint64 startTime = 0; // clock ticks after start-up, as in ProcessStat

    friend bool operator==(const ProcessEntry &, const ProcessEntry &) = default;
};

// Reads the process table again and again, as a monitor samples it. Each sample reads
// only what changes, a process's stat (its resident memory too) and the owner of its
// folder; its executable is read once, when the process first shows (a pid and start
// time not seen before), and again only after it runs another program (its command
// changes). On the real /proc each process's folder and stat stay open between samples:
// the stat is read again from its start and the folder asked for its owner, with no
// path to look up. An open stat names its process, not its pid, and fails once the
// process is gone. Kept files take at most a quarter of the descriptor limit; processes
// beyond it are looked up by path each time.
class ProcessTableReader final {
public:
    explicit ProcessTableReader(QByteArray procRoot) : m_procRoot(std::move(procRoot)) { }

    // Every process under the root ("/proc" on a real host): its numeric entries, in
    // listing order. Kernel threads are left out, and so is a process that ends while
    // it is read. Each process is read through its own folder, so a pid reused
    // meanwhile never mixes two processes in one entry. None when the root cannot be
    // listed.
    std::optional<std::vector<ProcessEntry>> read();

private:
    // A file kept open, counted against the program-wide share of descriptors.
    class KeptFile final {
    public:
        KeptFile() = default;
        explicit KeptFile(UniqueFd fd);
        KeptFile(KeptFile &&) noexcept = default;
        KeptFile &operator=(KeptFile &&other) noexcept;
        ~KeptFile();
        int get() const { return m_fd.get(); }
        explicit operator bool() const { return m_fd.isValid(); }

    private:
        UniqueFd m_fd;
    };
    struct Known {
        quint64 startTime = 0;
        QByteArray command;
        QByteArray executable;
        bool kernelThread = false;
        KeptFile folder;
        KeptFile stat;
    };
    std::optional<Known> readKnown(int root, const char *name, Known &before, ProcessEntry &entry);
    std::optional<Known> readNew(int root, const char *name, ProcessEntry &entry);
    KeptFile keep(UniqueFd fd) const;

    QByteArray m_procRoot;
    std::optional<bool> m_realProc; // whether the root is the kernel's proc file system
    std::unordered_map<qint32, Known> m_known; // the processes of the last read
};

// One read of a ProcessTableReader: every process under `procRoot`, read whole.
std::optional<std::vector<ProcessEntry>> readProcessTable(const QByteArray &procRoot);

// The start time of the process `pid` now (clock ticks after start-up); none when no
// process has that pid or its stat cannot be read.
std::optional<quint64> readProcessStartTime(const QByteArray &procRoot, qint32 pid);

} // namespace qb
