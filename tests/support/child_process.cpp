/*
 * Starts the helper program with its standard output on a pipe and holds the constructor until a
 * line arrives there. The methods share m_pid and m_reaped: once waitForEnd has reaped the child,
 * the kernel may give its number to another process, so none of them signals or waits on it again.
 */
#include "support/child_process.h"

#include "support/wait.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

extern char **environ;

namespace qb::test {

QByteArray ChildProcess::program()
{
    // realpath allocates its result with malloc, hence free as the deleter; when it fails, the
    // path is used as built in.
    const std::unique_ptr<char, decltype(&::free)> real(::realpath(QB_TEST_CHILD, nullptr), ::free);
    return real ? QByteArray(real.get()) : QByteArray(QB_TEST_CHILD);
}

ChildProcess::ChildProcess(const QByteArrayList &arguments)
{
    int pipe[2];
    // The copy that adddup2 puts on standard output loses the close-on-exec flag, so the child
    // keeps that one alone. With the parent's write end closed too, a child that dies ends the
    // pipe and the read below returns 0.
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe2 failed";
        return;
    }
    const QByteArray path = program();
    std::vector<char *> argv{const_cast<char *>(path.constData())};
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    const int error = ::posix_spawn(&m_pid, path.constData(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (error != 0) {
        ADD_FAILURE() << "cannot start " << path.constData();
        m_pid = -1;
        ::close(pipe[0]);
        return;
    }
    // Waits for "ready\n" (or the end of the pipe, when the child died first).
    QByteArray said;
    pollfd wanted{pipe[0], POLLIN, 0};
    // The ten seconds bound each wait for more bytes, not the whole loop.
    while (!said.endsWith('\n') && ::poll(&wanted, 1, 10000) > 0) {
        char buffer[16];
        const ssize_t count = ::read(pipe[0], buffer, sizeof buffer);
        if (count <= 0)
            break;
        said.append(buffer, count);
    }
    ::close(pipe[0]);
    EXPECT_EQ(said, "ready\n") << "the child did not get ready";
}

ChildProcess::~ChildProcess()
{
    if (m_pid <= 0 || m_reaped)
        return;
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
}

bool ChildProcess::isRunning() const
{
    if (m_pid <= 0 || m_reaped)
        return false;
    siginfo_t info{};
    // WNOWAIT leaves an ended child for waitForEnd to reap. With WNOHANG, waitid also returns 0
    // when nothing has ended, and si_pid still being 0 tells the two apart.
    return ::waitid(P_PID, id_t(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

int ChildProcess::waitForEnd(int timeoutMs)
{
    if (m_pid <= 0)
        return -1;
    int status = 0;
    const bool ended = waitUntil([&] { return m_reaped || ::waitpid(m_pid, &status, WNOHANG) == m_pid; }, timeoutMs);
    if (!ended)
        return -1;
    // A later call skips this and returns the kept answer: 9 after SIGKILL, 0 after an exit with
    // any code.
    if (!m_reaped)
        m_endSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    m_reaped = true;
    return m_endSignal;
}

} // namespace qb::test
