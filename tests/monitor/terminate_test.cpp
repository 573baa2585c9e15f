// Asking a process to quit, or forcing it to, from a row of the process list: real
// children, the system's first process, and rows that name no process.
#include "monitor/system_monitor.h"

#include "support/child_process.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <csignal>

using namespace qb;
using qb::test::ChildProcess;

namespace {

std::optional<ProcessRow> rowOf(qint32 pid)
{
    Sampler sampler;
    const QList<ProcessRow> rows = sampler.sample(true).processes.value();
    for (const ProcessRow &row : rows) {
        if (row.pid == pid)
            return row;
    }
    return std::nullopt;
}

class Terminate : public ::testing::Test {
protected:
    SystemMonitor m_monitor{[](bool) { return Sampler::Snapshot(); }};
};

QString missingProcessText(qint32 pid)
{
    return QStringLiteral("Não foi possível encerrar o processo %1: %2.").arg(pid).arg(qt_error_string(ESRCH));
}

} // namespace

TEST_F(Terminate, QuitOrForce)
{
    for (const bool force : {false, true}) {
        ChildProcess child({"wait"});
        const std::optional<ProcessRow> row = rowOf(child.pid());
        ASSERT_TRUE(row);
        EXPECT_EQ(m_monitor.terminate(*row, force), std::nullopt);
        EXPECT_EQ(child.waitForEnd(), force ? SIGKILL : SIGTERM);
    }
}

TEST_F(Terminate, RowOfAnEndedProcessReachesNoOther)
{
    ChildProcess child({"wait"});
    const std::optional<ProcessRow> row = rowOf(child.pid());
    ASSERT_TRUE(row);
    ProcessRow earlier = *row;
    earlier.startTime -= 1; // the process the row saw ended, and its pid went to this one

    EXPECT_EQ(m_monitor.terminate(earlier, true), missingProcessText(child.pid()));
    EXPECT_TRUE(child.isRunning());
    // The SIGKILL never went out: the child ends by the signal that comes next.
    EXPECT_EQ(m_monitor.terminate(*row, false), std::nullopt);
    EXPECT_EQ(child.waitForEnd(), SIGTERM);
}

TEST_F(Terminate, ProcessOfTheSystemIsRefused)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may signal anything; the suite runs unprivileged";
    const std::optional<ProcessRow> init = rowOf(1);
    ASSERT_TRUE(init);
    EXPECT_EQ(m_monitor.terminate(*init, false),
        QStringLiteral("Este processo pertence a outro usuário ou ao sistema, e o Quillbrook não tem permissão para "
                       "encerrá-lo."));
}

TEST_F(Terminate, RowsThatNameNoProcess)
{
    // kill(0) would end this test's own group, kill(-1) every process of its user.
    for (const qint32 pid : {0, -1})
        EXPECT_EQ(m_monitor.terminate({.pid = pid}, false), missingProcessText(pid)) << pid;

    // An application's row names the application.
    const ProcessRow app{.pid = 0, .name = QStringLiteral("Editor"), .isApp = true};
    EXPECT_EQ(m_monitor.terminate(app, false), QStringLiteral("Não foi possível encerrar “Editor”."));
    ProcessRow unnamed = app;
    unnamed.name.clear();
    EXPECT_EQ(m_monitor.terminate(unnamed, false), QStringLiteral("Não foi possível encerrar “o app”."));
}
