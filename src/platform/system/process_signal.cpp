#include "platform/system/process_signal.h"

#include "platform/fs/unique_fd.h"
#include "platform/system/process_table.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace qb {

namespace {

const QByteArray procRoot = QByteArrayLiteral("/proc");

// Straight system calls: glibc 2.36's <sys/pidfd.h> lacks C linkage for C++, and older
// ones have no wrappers at all.
int openPidfd(qint32 pid)
{
    return int(::syscall(SYS_pidfd_open, pid, 0));
}

int sendThroughPidfd(int pidfd, int signal)
{
    return int(::syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0));
}

bool isSameProcess(qint32 pid, quint64 startTime)
{
    return readProcessStartTime(procRoot, pid) == startTime;
}

int killAfterCheck(qint32 pid, quint64 startTime, int signal)
{
    if (!isSameProcess(pid, startTime))
        return ESRCH;
    return ::kill(pid, signal) == 0 ? 0 : errno;
}

} // namespace

int signalProcess(qint32 pid, quint64 startTime, int signal, SignalRoute route)
{
    if (pid <= 0)
        return ESRCH;
    if (route == SignalRoute::kill)
        return killAfterCheck(pid, startTime, signal);
    const UniqueFd process(openPidfd(pid));
    if (!process)
        return errno == ENOSYS ? killAfterCheck(pid, startTime, signal) : errno;
    // The descriptor now holds the process that had this pid when it was opened. Had that
    // one ended and the pid passed on since, the process now reading under the pid
    // started later and shows another start time.
    if (!isSameProcess(pid, startTime))
        return ESRCH;
    return sendThroughPidfd(process.get(), signal) == 0 ? 0 : errno;
}

} // namespace qb
