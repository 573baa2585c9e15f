// The process rows of the sampler: on a fake /proc for names, users, applications and
// processor use, and on the real host with real children.
#include "monitor/sampler.h"

#include "platform/system/kernel_file.h"
#include "platform/system/process_table.h"
#include "platform/system/user_name.h"
#include "support/child_process.h"
#include "support/fake_proc_tree.h"
#include "support/fake_programs.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <memory>

using namespace qb;
using qb::test::ChildProcess;
using qb::test::FakeProcess;
using qb::test::FakeProcTree;

namespace {

const ProcessRow *findPid(const QList<ProcessRow> &rows, qint32 pid)
{
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const ProcessRow &row) { return row.pid == pid; });
    return found == rows.end() ? nullptr : &*found;
}

QByteArray statusWithUid(quint32 uid)
{
    const QByteArray id = QByteArray::number(uid);
    return "Name:\tx\nUid:\t" + id + '\t' + id + '\t' + id + '\t' + id + '\n';
}

quint64 ticks(double seconds)
{
    return quint64(seconds * double(::sysconf(_SC_CLK_TCK)));
}

// A desktop application whose executable is `program`, in the private application folder.
void installApplication(const QByteArray &name, const QByteArray &program)
{
    qb::test::isolateApplications();
    const QString folder = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications");
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/example.desktop"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + program + " %U\n");
}

struct FakeHost {
    FakeProcTree tree;
    std::shared_ptr<qint64> clockMs = std::make_shared<qint64>(0);
    Sampler sampler{{tree.procRoot(), tree.sysRoot(), [clock = clockMs] { return *clock * 1'000'000; }}};

    QList<ProcessRow> rowsAt(qint64 ms)
    {
        *clockMs = ms;
        return sampler.sample(true).processes.value_or(QList<ProcessRow>());
    }
};

} // namespace

TEST(SamplerProcesses, NamesAndUsers)
{
    const QByteArray program = ChildProcess::program();
    installApplication("Exemplo", program);
    FakeHost host;
    const QString self = userNameForUid(::geteuid()).value_or(QString::number(::geteuid()));
    const struct {
        FakeProcess process;
        const char *name;
        QString user;
        bool isApp;
    } cases[] = {
        {{.pid = 10, .command = "launcher", .executable = "/usr/bin/launcher"}, "launcher", {}, false},
        // Started by another program: the application itself, named as its entry.
        {{.pid = 20, .command = "test_child", .parentPid = 10, .executable = program}, "Exemplo", {}, true},
        // Its helper runs the same executable: no application of its own.
        {{.pid = 21, .command = "test_child", .parentPid = 20, .executable = program}, "test_child", {}, false},
        {{.pid = 30, .command = "", .executable = "/opt/Example/bin/Example"}, "Example", {}, false},
        {{.pid = 31, .command = ""}, "pid 31", {}, false},
        // The user is the owner of the process's folder, whatever its status says
        // and whether it can be read.
        {{.pid = 40, .executable = "/usr/sbin/daemon", .status = statusWithUid(0)}, "program", self, false},
        {{.pid = 41, .status = statusWithUid(3'999'999)}, "program", self, false},
        {{.pid = 42, .status = {}}, "program", self, false},
    };
    for (const auto &c : cases)
        host.tree.setProcess(c.process);

    const QList<ProcessRow> rows = host.rowsAt(0);
    ASSERT_EQ(rows.size(), qsizetype(std::size(cases)));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.process.pid);
        const ProcessRow *row = findPid(rows, c.process.pid);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->name, QString::fromUtf8(c.name));
        EXPECT_EQ(row->isApp, c.isApp);
        EXPECT_EQ(row->path, QString::fromUtf8(c.process.executable));
        if (!c.user.isNull()) {
            EXPECT_EQ(row->user, c.user);
        }
        EXPECT_EQ(row->startTime, c.process.startTime);
        EXPECT_EQ(row->threads, c.process.threads);
        EXPECT_EQ(row->memory, 250 * ::sysconf(_SC_PAGESIZE));
        EXPECT_EQ(row->cpu, 0) << "the first process sample";
    }
}

TEST(SamplerProcesses, TheExecutableIsReadOncePerProcess)
{
    FakeHost host;
    FakeProcess process{.pid = 10, .command = "shell", .startTime = 50, .executable = "/usr/bin/shell"};
    host.tree.setProcess(process);
    host.tree.setProcess({.pid = 20, .command = "editor", .startTime = 60, .executable = "/usr/bin/editor"});
    ASSERT_EQ(host.rowsAt(0).size(), 2);

    // Each step changes the exe link behind the sampler's back, then the process as
    // the kernel shows it; the link is read again only for a process it has not seen.
    const struct {
        const char *link;
        const char *command;
        quint64 startTime;
        const char *shown;
    } steps[] = {
        {"/usr/bin/outro", "shell", 50, "/usr/bin/shell"}, // the same process: not read again
        {"/usr/bin/outro", "shell", 900, "/usr/bin/outro"}, // its pid taken by a new process
        {"/usr/bin/novo", "novo", 900, "/usr/bin/novo"}, // it ran another program
        {"/usr/bin/mais-um", "novo", 900, "/usr/bin/novo"},
    };
    qint64 ms = 0;
    for (const auto &step : steps) {
        SCOPED_TRACE(step.link);
        process.executable = step.link;
        process.command = step.command;
        process.startTime = step.startTime;
        process.userTicks += 1;
        host.tree.setProcess(process);
        const QList<ProcessRow> rows = host.rowsAt(ms += 1000);
        ASSERT_TRUE(findPid(rows, 10));
        EXPECT_EQ(findPid(rows, 10)->path, QString::fromUtf8(step.shown));
        ASSERT_TRUE(findPid(rows, 20));
        EXPECT_EQ(findPid(rows, 20)->path, QStringLiteral("/usr/bin/editor"));
    }
    // A process that ended and came back under its old pid and start time is read
    // afresh: nothing is kept of processes gone.
    host.tree.removeProcess(10);
    host.rowsAt(ms += 1000);
    process.executable = "/usr/bin/de-volta";
    host.tree.setProcess(process);
    EXPECT_EQ(findPid(host.rowsAt(ms += 1000), 10)->path, QStringLiteral("/usr/bin/de-volta"));
}

TEST(SamplerProcesses, ProcessorUseSinceThePreviousSample)
{
    FakeHost host;
    const FakeProcess steady{.pid = 10, .userTicks = ticks(1), .startTime = 50};
    const FakeProcess reused{.pid = 20, .userTicks = ticks(0.1), .startTime = 60};
    host.tree.setProcess(steady);
    host.tree.setProcess(reused);
    host.rowsAt(0);

    FakeProcess busier = steady;
    busier.userTicks += ticks(0.3);
    busier.systemTicks += ticks(0.2);
    host.tree.setProcess(busier);
    // Process 20 ended and its pid went to a new process, which has run longer already.
    FakeProcess newcomer{.pid = 20, .userTicks = ticks(0.8), .startTime = 3000};
    host.tree.setProcess(newcomer);
    host.tree.setProcess({.pid = 30, .userTicks = ticks(5), .startTime = 3100});

    const QList<ProcessRow> rows = host.rowsAt(2000);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_DOUBLE_EQ(findPid(rows, 10)->cpu, 25) << "0.5 s of processor time in 2 s";
    EXPECT_EQ(findPid(rows, 20)->cpu, 0) << "measured against the old process of its pid";
    EXPECT_EQ(findPid(rows, 30)->cpu, 0) << "started after the previous sample";

    // A sample without processes leaves the process measure alone.
    *host.clockMs = 3000;
    EXPECT_FALSE(host.sampler.sample(false).processes);
    busier.userTicks += ticks(2);
    host.tree.setProcess(busier);
    const QList<ProcessRow> later = host.rowsAt(4000);
    EXPECT_DOUBLE_EQ(findPid(later, 10)->cpu, 100);
}

TEST(SamplerProcesses, RealChildren)
{
    ChildProcess threaded({"threads", "5"});
    ChildProcess busy({"spin"});
    Sampler sampler;
    const QList<ProcessRow> first = sampler.sample(true).processes.value();

    const ProcessRow *row = findPid(first, threaded.pid());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->threads, 6);
    EXPECT_EQ(row->name, "test_child");
    EXPECT_EQ(row->path, QString::fromUtf8(ChildProcess::program()));
    EXPECT_EQ(row->user, userNameForUid(::geteuid()).value_or(QString::number(::geteuid())));
    EXPECT_FALSE(row->isApp);
    EXPECT_GT(row->memory, 0);
    EXPECT_TRUE(findPid(first, ::getpid())) << "this process";

    // A busy child's share of a core: its processor time between two samples over the
    // time between them. However busy the machine (the child may get a small share of a
    // core), the figure lies within what readings of both taken just before and just
    // after each sample allow.
    const auto processorSeconds = [pid = busy.pid()] {
        const auto text = readKernelFile("/proc/" + QByteArray::number(pid) + "/stat");
        const auto stat = text ? parseProcessStat(*text) : std::nullopt;
        return stat ? double(stat->userTicks + stat->systemTicks) / double(::sysconf(_SC_CLK_TCK)) : -1.0;
    };
    const auto seconds = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    struct Reading {
        double processor = 0;
        double time = 0;
    };
    const auto sampleBetween = [&](Reading &before, Reading &after) {
        before = {processorSeconds(), seconds()};
        const QList<ProcessRow> rows = sampler.sample(true).processes.value();
        after = {processorSeconds(), seconds()};
        const ProcessRow *busyRow = findPid(rows, busy.pid());
        return busyRow ? busyRow->cpu : -1.0;
    };
    Reading firstBefore, firstAfter, secondBefore, secondAfter;
    sampleBetween(firstBefore, firstAfter);
    ASSERT_TRUE(qb::test::waitUntil([&] { return processorSeconds() >= firstAfter.processor + 0.3; }, 30'000));
    const double cpu = sampleBetween(secondBefore, secondAfter);
    const double least = (secondBefore.processor - firstAfter.processor) / (secondAfter.time - firstBefore.time) * 100;
    const double most = (secondAfter.processor - firstBefore.processor) / (secondBefore.time - firstAfter.time) * 100;
    EXPECT_GE(cpu, least * (1 - 1e-9));
    EXPECT_LE(cpu, most * (1 + 1e-9));
    EXPECT_GT(least, 0);
    EXPECT_LE(cpu, 105) << "one thread runs on one core at a time";
}
