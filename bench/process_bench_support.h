#pragma once

#include <QStringList>

#include <functional>

#include <sys/types.h>

#include <vector>

namespace qb::bench {

// Processes that wait (`sleep`) for the life of the object, so that a benchmark reads a
// host with that many more processes; killed and reaped at the end.
class IdleProcesses final {
public:
    explicit IdleProcesses(int count);
    ~IdleProcesses();
    IdleProcesses(const IdleProcesses &) = delete;
    IdleProcesses &operator=(const IdleProcesses &) = delete;

    int count() const { return int(m_pids.size()); }

private:
    std::vector<pid_t> m_pids;
};

// Processor time (user plus system) of one run of a tool, with its output discarded;
// negative when it is not installed or fails.
double toolCpuSecondsOnce(const QString &program, const QStringList &arguments);

// Processor time this process spends in one run of `work`.
double cpuSecondsOnce(const std::function<void()> &work);

} // namespace qb::bench
