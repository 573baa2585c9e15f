/*
 * Runs outside programs for the benchmarks and reads processor time, a child's from wait4() and
 * this process's own from its CPU clock. Every child starts in spawnQuietly(), which does not
 * search PATH, so callers first turn a name into a full path with findExecutable(). The code that
 * starts a child also ends or awaits it and reaps it, in a destructor, in stop() or within the
 * same call. Nothing throws for a failed start: it shows as a negative figure, an empty display
 * name or a smaller count.
 */
#include "process_bench_support.h"

#include <QStandardPaths>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <functional>

extern char **environ;

namespace qb::bench {

namespace {

pid_t spawnQuietly(const QByteArray &program, const QList<QByteArray> &arguments, int keptFd = -1)
{
    // The pointers lead into `program` and `arguments`, which outlive the call; posix_spawn()
    // takes char * but does not write through it.
    std::vector<char *> argv{const_cast<char *>(program.constData())};
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The child's descriptor 3, for a program that reports through one it is named.
    if (keptFd >= 0)
        ::posix_spawn_file_actions_adddup2(&actions, keptFd, 3);
    pid_t pid = -1;
    const int error = ::posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    // posix_spawn() returns its error instead of setting errno, and `pid` has a meaning only when
    // that is 0.
    return error == 0 ? pid : -1;
}

double seconds(const timeval &time)
{
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

} // namespace

IdleProcesses::IdleProcesses(int count)
{
    // Without `sleep` the path is empty, every spawn fails and count() is 0.
    const QByteArray sleep = QStandardPaths::findExecutable(QStringLiteral("sleep")).toLocal8Bit();
    for (int i = 0; i < count; ++i) {
        const pid_t pid = spawnQuietly(sleep, {"100000"});
        if (pid > 0)
            m_pids.push_back(pid);
    }
}

IdleProcesses::~IdleProcesses()
{
    // All are signalled before the first wait, so their exits overlap instead of queueing.
    for (pid_t pid : m_pids)
        ::kill(pid, SIGKILL);
    for (pid_t pid : m_pids)
        ::waitpid(pid, nullptr, 0);
}

BackgroundTool::BackgroundTool(const QString &program, const QStringList &arguments)
{
    const QByteArray path = QStandardPaths::findExecutable(program).toLocal8Bit();
    QList<QByteArray> encoded;
    for (const QString &argument : arguments)
        encoded.append(argument.toLocal8Bit());
    if (!path.isEmpty())
        m_pid = spawnQuietly(path, encoded);
}

BackgroundTool::~BackgroundTool()
{
    stop();
}

double BackgroundTool::stop()
{
    if (m_pid <= 0)
        return -1;
    ::kill(m_pid, SIGTERM);
    int status = 0;
    rusage usage{};
    const pid_t ended = ::wait4(m_pid, &status, 0, &usage);
    // Forgetting the reaped pid makes a second stop(), such as the destructor's, return -1 without
    // signalling a number the system may have reused.
    m_pid = -1;
    return ended > 0 ? seconds(usage.ru_utime) + seconds(usage.ru_stime) : -1;
}

PrivateDisplay::PrivateDisplay()
{
    const QByteArray path = QStandardPaths::findExecutable(QStringLiteral("Xvfb")).toLocal8Bit();
    int report[2];
    if (path.isEmpty() || ::pipe2(report, O_CLOEXEC) != 0)
        return;
    m_pid = spawnQuietly(path, {"-displayfd", "3", "-screen", "0", "1280x800x24", "-nolisten", "tcp"}, report[1]);
    ::close(report[1]);
    // With the write end closed on this side, read() gives 0 once the server exits, so a failed
    // start ends the loop without the 20 s wait.
    QByteArray number;
    pollfd wait{report[0], POLLIN, 0};
    while (m_pid > 0 && !number.contains('\n') && ::poll(&wait, 1, 20000) > 0) {
        char buffer[16];
        const ssize_t got = ::read(report[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        number.append(buffer, got);
    }
    ::close(report[0]);
    // The digits may arrive in pieces, so only the newline marks a whole number: "7\n" becomes
    // ":7".
    if (number.contains('\n'))
        m_name = ':' + number.trimmed();
}

PrivateDisplay::~PrivateDisplay()
{
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGTERM);
    ::waitpid(m_pid, nullptr, 0);
}

double toolCpuSecondsOnce(const QString &program, const QStringList &arguments)
{
    const QByteArray path = QStandardPaths::findExecutable(program).toLocal8Bit();
    if (path.isEmpty())
        return -1;
    QList<QByteArray> encoded;
    for (const QString &argument : arguments)
        encoded.append(argument.toLocal8Bit());
    const pid_t pid = spawnQuietly(path, encoded);
    int status = 0;
    rusage usage{};
    // A signal or a nonzero exit gives -1, so a run cut short cannot pass for a cheap one.
    if (pid <= 0 || ::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double cpuSecondsOnce(const std::function<void()> &work)
{
    // This clock adds up all threads of this process but neither sleep nor children.
    const auto now = [] {
        timespec time{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
    };
    const double start = now();
    work();
    return now() - start;
}

} // namespace qb::bench
