/*
 * Runs SystemMonitor against injected samplers, functions that take the process flag and return a
 * snapshot, so each test decides what a sample holds and how long it takes. Calls to start and
 * stop count viewers, and a timer asks for samples while somebody watches. A sample runs off the
 * main thread and its result arrives through the event loop, so the tests wait on a signal or a
 * condition before they read histories. Whatever a sampler shares with its test is atomic or a
 * semaphore. The history limit needs none of this and is tested by calling apply directly.
 */
#include "monitor/system_monitor.h"

#include "support/fake_proc_tree.h"
#include "support/wait.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <memory>

using namespace qb;
using namespace std::chrono_literals;
using qb::test::waitUntil;

namespace {

// A stand-in for the sampler that answers an empty snapshot.
Sampler::Snapshot emptySnapshot(bool)
{
    return {};
}

ProcessRow rowWithThreads(int threads)
{
    return {.pid = 1, .threads = threads};
}

} // namespace

TEST(SystemMonitor, PagesShareOneTimer)
{
    SystemMonitor monitor(emptySnapshot);
    monitor.setSampleInterval(10ms);
    EXPECT_FALSE(monitor.isSampling());

    monitor.start();
    // A second start without a stop in between adds a viewer, not a second timer.
    monitor.start();
    EXPECT_EQ(monitor.viewers(), 2);
    EXPECT_TRUE(monitor.isSampling());
    EXPECT_EQ(monitor.findChildren<QTimer *>().size(), 1);
    ASSERT_TRUE(waitUntil([&] { return monitor.cpuHistory().size() >= 3; })) << "one sample at once, then one a tick";

    monitor.stop();
    EXPECT_TRUE(monitor.isSampling()) << "one page still watches";
    monitor.stop();
    EXPECT_FALSE(monitor.isSampling());
    // The timer is gone as a child after the last stop, not merely paused, so a pointer to it must
    // not be kept across that call.
    EXPECT_TRUE(monitor.findChildren<QTimer *>().isEmpty());
    // A surplus stop leaves the count at 0. At -1, the next start would only bring it back to 0
    // and nobody would seem to watch.
    monitor.stop();
    EXPECT_EQ(monitor.viewers(), 0);
}

TEST(SystemMonitor, SamplesOnALowPriorityThreadWithTheFlagOfTheMoment)
{
    // These initial values would fail the expectations below, so a sampler that never wrote them
    // cannot pass: -100 lies outside the range of nice values.
    std::atomic<int> niceness = -100;
    std::atomic<bool> onMainThread = true;
    std::atomic<int> withProcesses = 0;
    const Qt::HANDLE mainThread = QThread::currentThreadId();
    SystemMonitor monitor([&](bool includeProcesses) {
        // Linux keeps a nice value for each thread, and PRIO_PROCESS accepts a thread id. The
        // process id would read the main thread's value instead.
        niceness = ::getpriority(PRIO_PROCESS, id_t(::gettid()));
        onMainThread = QThread::currentThreadId() == mainThread;
        withProcesses += includeProcesses ? 1 : 0;
        Sampler::Snapshot snapshot;
        if (includeProcesses)
            snapshot.processes = QList<ProcessRow>{rowWithThreads(5), rowWithThreads(-1), rowWithThreads(3)};
        return snapshot;
    });
    QSignalSpy processes(&monitor, &SystemMonitor::processesChanged);
    monitor.setSampleInterval(10ms);
    // Set before start, because the first sample is taken at once and must already carry the flag.
    monitor.setWantsProcesses(true);
    monitor.start();
    ASSERT_TRUE(processes.wait());
    EXPECT_EQ(niceness, 10);
    EXPECT_FALSE(onMainThread);
    // The row with the unknown thread count is still a process: 3 rows, but 5 + 3 = 8 threads.
    EXPECT_EQ(monitor.processCount(), 3);
    EXPECT_EQ(monitor.threadCount(), 8) << "-1 is unknown and adds nothing";

    // Another tab: the samples from now on leave the last process list as it was (one
    // that a tick started before the switch may still bring processes).
    monitor.setWantsProcesses(false);
    // The history's size serves as the number of samples applied. That works only below 60
    // entries, where the history stops growing.
    const qsizetype before = monitor.cpuHistory().size();
    ASSERT_TRUE(waitUntil([&] { return monitor.cpuHistory().size() >= before + 3; }, 10'000));
    EXPECT_EQ(processes.count(), withProcesses);
    // Samples do not overlap, so besides the ones already applied at most one can have started
    // with the old flag.
    EXPECT_LE(withProcesses, before + 1);
    EXPECT_EQ(monitor.processCount(), 3);
    monitor.stop();
}

TEST(SystemMonitor, FirstSampleOfTheHostIsZeros)
{
    qb::test::FakeProcTree tree;
    // The counters here and below are well above zero, so a running total mistaken for a rate
    // would show up. Rates need an earlier reading, which the first sample lacks.
    tree.setProcFile("stat", "cpu 500 0 300 9000 0 0 0 0\n");
    // Memory needs no earlier reading: (200 + 30 + 20) / 1000 = 0.25.
    tree.setProcFile("meminfo", "MemTotal: 1000 kB\nAnonPages: 200 kB\nSUnreclaim: 30 kB\nZswap: 20 kB\n");
    tree.addBlockDevice("sda", true);
    tree.setProcFile("diskstats", qb::test::FakeProcTree::diskLine("sda", 5000, 5000));
    tree.setProcFile("net/dev", qb::test::FakeProcTree::netDev(qb::test::FakeProcTree::interfaceLine("eth0", 99, 99)));
    auto sampler = std::make_shared<Sampler>(SamplerSources{tree.procRoot(), tree.sysRoot(), {}});
    // The lambda owns a share of the sampler, which therefore lives as long as the monitor can
    // call it.
    SystemMonitor monitor([sampler](bool includeProcesses) { return sampler->sample(includeProcesses); });
    QSignalSpy applied(&monitor, &SystemMonitor::networkHistoryChanged);
    monitor.start();
    ASSERT_TRUE(applied.wait());
    monitor.stop();

    EXPECT_EQ(monitor.cpuHistory(), QList<double>{0});
    EXPECT_EQ(monitor.diskHistory(), QList<ThroughputSample>{ThroughputSample{}});
    EXPECT_EQ(monitor.networkHistory(), QList<ThroughputSample>{ThroughputSample{}});
    EXPECT_EQ(monitor.memoryHistory(), QList<double>{0.25}) << "(app + wired + compressed) / total";
    EXPECT_EQ(monitor.processCount(), 0) << "no page asked for processes";
}

TEST(SystemMonitor, HistoriesKeepTheNewest60)
{
    SystemMonitor monitor(emptySnapshot);
    QSignalSpy cpuHistory(&monitor, &SystemMonitor::cpuHistoryChanged);
    // One more than the limit of 60, with i written into the values so that each entry can be
    // recognised: entry 0 drops out, the front becomes 1 / 100 = 0.01 and the back is 60 / 100 =
    // 0.60.
    for (int i = 0; i < 61; ++i) {
        Sampler::Snapshot snapshot;
        snapshot.cpu = {i / 100.0, 0};
        // Only the last snapshot has a total of 0, to reach the division by zero; the others give
        // 50 / 100 = 0.5.
        snapshot.memory = {.total = i == 60 ? 0 : 100, .app = 50};
        snapshot.disk = {double(i), 0};
        snapshot.network = {0, double(i)};
        monitor.apply(snapshot);
    }
    EXPECT_EQ(cpuHistory.count(), 61) << "every set notifies";
    for (qsizetype size : {monitor.cpuHistory().size(), monitor.memoryHistory().size(), monitor.diskHistory().size(),
             monitor.networkHistory().size()})
        EXPECT_EQ(size, 60);
    EXPECT_DOUBLE_EQ(monitor.cpuHistory().front(), 0.01) << "the first sample's entry is gone";
    EXPECT_DOUBLE_EQ(monitor.cpuHistory().back(), 0.60);
    EXPECT_EQ(monitor.diskHistory().front().read, 1);
    EXPECT_EQ(monitor.networkHistory().back().write, 60);
    EXPECT_EQ(monitor.memoryHistory().back(), 0) << "a total of 0 gives 0";
    EXPECT_EQ(monitor.memoryHistory().front(), 0.5);
}

TEST(SystemMonitor, StalledSamplerLeavesNoBacklog)
{
    // The first sample hangs until the test lets it go, as a sample stuck behind a slow
    // /proc would; meanwhile the timer keeps ticking.
    auto release = std::make_shared<QSemaphore>();
    // The sampler copies these shared pointers, so the counters and the semaphore live as long as
    // it does, even when a failed ASSERT leaves the test early.
    auto calls = std::make_shared<std::atomic<int>>(0);
    auto running = std::make_shared<std::atomic<int>>(0);
    auto mostAtOnce = std::make_shared<std::atomic<int>>(0);
    SystemMonitor monitor([=](bool) {
        // The count includes this call: 1 means it runs alone, 2 would mean that samples overlap.
        const int now = ++*running;
        *mostAtOnce = std::max(mostAtOnce->load(), now);
        if (++*calls == 1)
            release->acquire();
        --*running;
        return Sampler::Snapshot();
    });
    monitor.setSampleInterval(5ms);
    monitor.start();
    // Looked up after start, since the timer does not exist without a viewer.
    QTimer *timer = monitor.findChild<QTimer *>();
    ASSERT_TRUE(timer);
    QSignalSpy ticks(timer, &QTimer::timeout);
    ASSERT_TRUE(waitUntil([&] { return ticks.count() >= 40; }));
    EXPECT_EQ(*calls, 1) << "ticks while a sample runs start none";

    release->release();
    ASSERT_TRUE(waitUntil([&] { return monitor.cpuHistory().size() == 1; }));
    const int ticksAtRelease = int(ticks.count());
    ASSERT_TRUE(waitUntil([&] { return ticks.count() >= ticksAtRelease + 5; }));
    // At most one sample per tick since: no burst of the skipped ones.
    EXPECT_LE(*calls, 1 + int(ticks.count()) - ticksAtRelease + 1);
    EXPECT_EQ(*mostAtOnce, 1);
    monitor.stop();
}

TEST(SystemMonitor, SampleFinishingAfterStopIsApplied)
{
    auto release = std::make_shared<QSemaphore>();
    auto started = std::make_shared<QSemaphore>();
    SystemMonitor monitor([=](bool) {
        started->release();
        release->acquire();
        Sampler::Snapshot snapshot;
        snapshot.cpu = {0.5, 0.25};
        return snapshot;
    });
    monitor.start();
    // Proves that the sample is under way before stop is called. This wait blocks the thread
    // without running its event loop, so the first sample has to be launched by start itself and
    // not by a tick.
    ASSERT_TRUE(started->tryAcquire(1, 5000));
    monitor.stop();
    // Attached while the sampler is still blocked, so the signal cannot come before the spy
    // listens.
    QSignalSpy cpu(&monitor, &SystemMonitor::cpuChanged);
    release->release();
    ASSERT_TRUE(cpu.wait());
    EXPECT_EQ(monitor.cpu(), (CPUSample{0.5, 0.25}));
}
