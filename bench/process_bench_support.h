#pragma once

#include <QByteArray>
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

// A tool left running in the background, its output discarded, until stop() ends it
// (SIGTERM) and gives its processor time (user plus system); negative when it is not
// installed or did not start.
class BackgroundTool final {
public:
    BackgroundTool(const QString &program, const QStringList &arguments);
    ~BackgroundTool();
    BackgroundTool(const BackgroundTool &) = delete;
    BackgroundTool &operator=(const BackgroundTool &) = delete;

    double stop();

private:
    pid_t m_pid = -1;
};

// A private X server (Xvfb on the first free display, which it names itself) for the
// life of the object. name() is empty when it did not start.
class PrivateDisplay final {
public:
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay &) = delete;
    PrivateDisplay &operator=(const PrivateDisplay &) = delete;

    const QByteArray &name() const { return m_name; }

private:
    pid_t m_pid = -1;
    QByteArray m_name;
};

// Processor time (user plus system) of one run of a tool, with its output discarded;
// negative when it is not installed or fails.
double toolCpuSecondsOnce(const QString &program, const QStringList &arguments);

// Processor time this process spends in one run of `work`.
double cpuSecondsOnce(const std::function<void()> &work);

} // namespace qb::bench
