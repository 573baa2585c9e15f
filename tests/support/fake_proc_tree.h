#pragma once

#include "support/test_dir.h"

#include <QByteArray>

#include <optional>

namespace qb::test {

// A process as a fake /proc shows it.
struct FakeProcess {
    int pid = 0;
    QByteArray command = "program"; // the kernel's short name, written between "(" and ")"
    int parentPid = 1;
    quint64 userTicks = 0;
    quint64 systemTicks = 0;
    int threads = 1;
    quint64 startTime = 100;
    bool kernelThread = false;
    QByteArray executable{}; // the exe link's target; no link when empty (a refused one)
    // Resident pages, in the stat; none: the stat stops after the start time.
    std::optional<quint64> residentPages = 250;
    QByteArray status = "Name:\tprogram\nUmask:\t0022\nState:\tS (sleeping)\nUid:\t1000\t1001\t1000\t1000\n"; // idem
};

// A fake /proc and /sys in a temporary folder, for the readers of the host's counters:
// proc/{stat,meminfo,diskstats,net/dev,pressure/memory,uptime,<pid>/…} and
// sys/block/<disk>[/device]. Files are written whole as the kernel would show them.
class FakeProcTree final {
public:
    FakeProcTree();

    QByteArray procRoot() const { return (m_dir / "proc").bytes(); }
    QByteArray sysRoot() const { return (m_dir / "sys").bytes(); }

    // Writes (or replaces) `relative` under proc/; an empty optional removes it, so that
    // reading it fails.
    void setProcFile(const QByteArray &relative, const std::optional<QByteArray> &text) const;
    // Writes (or replaces) `relative` under sys/.
    void setSysFile(const QByteArray &relative, const QByteArray &text) const;
    // A disk under sys/block; `physical` gives it a device behind it.
    void addBlockDevice(const QByteArray &name, bool physical) const;
    // Adds or replaces the folder of a process.
    void setProcess(const FakeProcess &process) const;
    void removeProcess(int pid) const;

    // A line of /proc/diskstats with these sector counts.
    static QByteArray diskLine(const QByteArray &name, quint64 sectorsRead, quint64 sectorsWritten);
    // A line of /proc/net/dev with these byte counts.
    static QByteArray interfaceLine(const QByteArray &name, quint64 received, quint64 sent);
    // /proc/net/dev with its two heading lines and `lines`.
    static QByteArray netDev(const QByteArray &lines);

private:
    TestDir m_dir;
};

} // namespace qb::test
