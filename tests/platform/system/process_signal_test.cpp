#include "platform/system/process_signal.h"

#include "platform/system/process_table.h"
#include "support/child_process.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

using namespace qb;
using qb::test::ChildProcess;

namespace {

class ProcessSignal : public ::testing::TestWithParam<SignalRoute> { };

quint64 startTimeOf(const ChildProcess &child)
{
    const std::optional<quint64> start = readProcessStartTime("/proc", child.pid());
    EXPECT_TRUE(start);
    return start.value_or(0);
}

} // namespace

TEST_P(ProcessSignal, ReachesTheProcessOfTheStartTime)
{
    ChildProcess child({"wait"});
    EXPECT_EQ(signalProcess(child.pid(), startTimeOf(child), SIGTERM, GetParam()), 0);
    EXPECT_EQ(child.waitForEnd(), SIGTERM);
}

TEST_P(ProcessSignal, RefusesAPidNowHeldByAnotherProcess)
{
    ChildProcess child({"wait"});
    const quint64 start = startTimeOf(child);
    // As if the process of the row had ended and its pid gone to this one.
    EXPECT_EQ(signalProcess(child.pid(), start + 1, SIGKILL, GetParam()), ESRCH);
    // Had the SIGKILL gone out, the child would have ended by it rather than by SIGTERM.
    EXPECT_EQ(signalProcess(child.pid(), start, SIGTERM, GetParam()), 0);
    EXPECT_EQ(child.waitForEnd(), SIGTERM);
}

TEST_P(ProcessSignal, RefusesGroupsAndEveryone)
{
    // kill(0) signals the caller's process group, kill(-1) every process of the user.
    for (const qint32 pid : {0, -1, -1000})
        EXPECT_EQ(signalProcess(pid, 0, SIGTERM, GetParam()), ESRCH) << pid;
}

TEST_P(ProcessSignal, ReportsRefusalAndMissingProcess)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may signal anything";
    const std::optional<quint64> initStart = readProcessStartTime("/proc", 1);
    ASSERT_TRUE(initStart);
    EXPECT_EQ(signalProcess(1, *initStart, SIGTERM, GetParam()), EPERM);

    ChildProcess child({"wait"});
    const quint64 start = startTimeOf(child);
    ::kill(child.pid(), SIGKILL);
    ASSERT_EQ(child.waitForEnd(), SIGKILL);
    EXPECT_EQ(signalProcess(child.pid(), start, SIGTERM, GetParam()), ESRCH);
}

INSTANTIATE_TEST_SUITE_P(Routes, ProcessSignal, ::testing::Values(SignalRoute::pidfd, SignalRoute::kill),
    [](const ::testing::TestParamInfo<SignalRoute> &route) {
        return route.param == SignalRoute::pidfd ? "pidfd" : "kill";
    });

TEST(ProcessSignalGroup, KillRouteNeverSignalsTheOwnGroup)
{
    // In a child of its own group, so that a kill(0) reaches nothing but that child.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::setpgid(0, 0);
        ::_exit(signalProcess(0, 0, SIGTERM, SignalRoute::kill) == ESRCH ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status)) << "the child was signalled: " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
