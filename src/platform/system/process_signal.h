#pragma once

#include <QtGlobal>

namespace qb {

// How signalProcess reaches the process.
enum class SignalRoute {
    // Through a pidfd (pidfd_open, pidfd_send_signal): the descriptor holds on to the
    // process, so once its start time is checked the signal cannot reach another
    // process that takes over the pid. Falls back to `kill` on kernels without pidfds.
    pidfd,
    // The start time is checked right before kill(2): a pid reused in between is not
    // ruled out, only made very unlikely.
    kill,
};

// Sends `signal` to the process `pid`, but only while that pid still belongs to the
// process that started at `startTime` (clock ticks after start-up, as the process table
// reads it). Returns 0 once the signal was delivered, else an errno value:
//   ESRCH  pid ≤ 0 (kill would signal a group or every process of the user), no process
//          with that pid, or the pid now belongs to a process with another start time;
//   EPERM  the process belongs to another user or to the system;
//   others as pidfd_open, pidfd_send_signal or kill report them.
int signalProcess(qint32 pid, quint64 startTime, int signal, SignalRoute route = SignalRoute::pidfd);

} // namespace qb
