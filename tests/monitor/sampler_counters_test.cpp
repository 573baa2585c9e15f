// The processor shares, memory figures and disk and network rates of the sampler, on a
// fake /proc and /sys with a clock the test sets.
#include "monitor/sampler.h"

#include "platform/system/host_info.h"
#include "support/fake_proc_tree.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qb;
using qb::test::FakeProcTree;

namespace {

// One reading of the counters: the texts of /proc/stat, /proc/diskstats and
// /proc/net/dev (none: the file cannot be read), and when it is taken.
struct Reading {
    // Without a value the file is made unreadable, which is how a failed reading is played.
    std::optional<QByteArray> stat;
    std::optional<QByteArray> diskstats;
    std::optional<QByteArray> netDev;
    qint64 atMs = 0;
};

// Builds the total line in the kernel's column order and adds a cpu0 line whose figures are the
// same in every reading. A sampler that took cpu0 for the total would see no progress at all.
QByteArray cpuLine(quint64 user, quint64 nice, quint64 system, quint64 idle, quint64 iowait, quint64 irq,
    quint64 softirq, quint64 steal)
{
    QByteArray line = "cpu ";
    for (quint64 value : {user, nice, system, idle, iowait, irq, softirq, steal})
        line += ' ' + QByteArray::number(value);
    return line + " 0 0\ncpu0 1 1 1 1 1 1 1 1 0 0\n";
}

// The counts are in sectors of 512 bytes, while the expected rates are in bytes.
QByteArray disks(std::initializer_list<std::tuple<const char *, quint64, quint64>> sectors)
{
    QByteArray text;
    for (const auto &[name, read, written] : sectors)
        text += FakeProcTree::diskLine(name, read, written);
    return text;
}

QByteArray interfaces(std::initializer_list<std::tuple<const char *, quint64, quint64>> bytes)
{
    // The loopback interface is in every reading, with counters that stay at 0.
    QByteArray lines = FakeProcTree::interfaceLine("lo", 0, 0);
    for (const auto &[name, received, sent] : bytes)
        lines += FakeProcTree::interfaceLine(name, received, sent);
    return FakeProcTree::netDev(lines);
}

// Two equal readings have a total step of 0, so the cases that repeat this one also check that the
// share comes out as 0 and not as a division by zero.
const QByteArray idleCpu = cpuLine(100, 0, 100, 1000, 0, 0, 0, 0);
const QByteArray quietDisks = disks({{"sda", 1000, 1000}});
const QByteArray quietNetwork = interfaces({{"eth0", 1000, 1000}});

struct CounterCase {
    const char *name;
    std::vector<Reading> readings;
    // Shares of the total step, from 0 to 1. In the case on nice and interrupts the steps are 10,
    // 10, 5, 60, 10, 3 and 2, in all 100; the 500 of steal is left out. User is (10 + 10) / 100 =
    // 0.2 and system (5 + 3 + 2) / 100 = 0.1.
    CPUSample cpu; // of the last sample
    // Bytes per second. In the case of the failed reading in between, 4000 sectors of 512 bytes
    // are spread over the 2 s since the last good reading, which gives 1,024,000.
    ThroughputSample disk;
    // Here read is what was received and write what was sent, also in bytes per second.
    ThroughputSample network;
};

// The fake host with the clock the readings set.
struct FakeHost {
    FakeProcTree tree;
    // Shared with the function given to the sampler, so moving the clock here reaches a sampler
    // that was already handed out.
    std::shared_ptr<qint64> clockMs = std::make_shared<qint64>(0);

    FakeHost()
    {
        // The flag tells whether a disk stands behind the device. The partition sda1 is not added
        // at all, and one case checks that it is not counted on top of sda.
        tree.addBlockDevice("sda", true);
        tree.addBlockDevice("sdb", true);
        tree.addBlockDevice("loop0", false);
        tree.setProcFile("meminfo", "MemTotal: 1000 kB\n");
    }
    Sampler sampler() const
    {
        // The readings give milliseconds and the sampler's clock counts nanoseconds: 50 becomes
        // 50,000,000.
        return Sampler({tree.procRoot(), tree.sysRoot(), [clock = clockMs] { return *clock * 1'000'000; }});
    }
};

} // namespace

TEST(SamplerCounters, SharesAndRatesBetweenReadings)
{
    // In the iowait case user and idle each advance by 100 while iowait falls by 5. The fall
    // counts as 0, so the share is 100 / 200 = 0.5; subtracting it would give 100 / 195. Counters
    // of a disk that run backwards are treated alike: sda adds 0, and sdb still gives its 2 and 4
    // sectors, 1024 and 2048 bytes.
    const CounterCase cases[] = {
        {"the first sample has nothing to compare with",
            {{cpuLine(500, 0, 300, 9000, 0, 0, 0, 0), disks({{"sda", 5000, 5000}}),
                interfaces({{"eth0", 99'999, 99'999}}), 0}},
            {0, 0}, {0, 0}, {0, 0}},
        {"readings 0.05 s apart count as 0.1 s apart",
            {{idleCpu, disks({{"sda", 1000, 1000}}), interfaces({{"eth0", 1000, 1000}}), 0},
                {idleCpu, disks({{"sda", 2000, 3000}}), interfaces({{"eth0", 2000, 1500}}), 50}},
            {0, 0}, {512'000 / 0.1, 1'024'000 / 0.1}, {1000 / 0.1, 500 / 0.1}},
        {"user counts nice, system counts interrupts, idle counts iowait, steal counts nowhere",
            {{cpuLine(100, 100, 100, 100, 100, 100, 100, 100), quietDisks, quietNetwork, 0},
                {cpuLine(110, 110, 105, 160, 110, 103, 102, 600), quietDisks, quietNetwork, 1000}},
            {0.2, 0.1}, {0, 0}, {0, 0}},
        {"only the idle counter moved",
            {{idleCpu, quietDisks, quietNetwork, 0},
                {cpuLine(100, 0, 100, 2000, 0, 0, 0, 0), quietDisks, quietNetwork, 1000}},
            {0, 0}, {0, 0}, {0, 0}},
        {"an iowait that steps back is no spike",
            {{cpuLine(100, 0, 100, 1000, 50, 0, 0, 0), quietDisks, quietNetwork, 0},
                {cpuLine(200, 0, 100, 1100, 45, 0, 0, 0), quietDisks, quietNetwork, 1000}},
            {0.5, 0}, {0, 0}, {0, 0}},
        {"a failed reading then a good one gives 0",
            {{std::nullopt, std::nullopt, std::nullopt, 0},
                {cpuLine(500, 0, 300, 9000, 0, 0, 0, 0), disks({{"sda", 5000, 5000}}),
                    interfaces({{"eth0", 99'999, 99'999}}), 1000}},
            {0, 0}, {0, 0}, {0, 0}},
        {"a failed reading between two good ones is left out of the measure",
            {{idleCpu, disks({{"sda", 1000, 1000}}), interfaces({{"eth0", 1000, 1000}}), 0},
                {std::nullopt, std::nullopt, std::nullopt, 1000},
                {cpuLine(300, 0, 200, 1700, 0, 0, 0, 0), disks({{"sda", 5000, 1000}}),
                    interfaces({{"eth0", 5000, 1000}}), 2000}},
            {0.2, 0.1}, {4000 * 512 / 2.0, 0}, {4000 / 2.0, 0}},
        {"an interface that appears with 10 GB counted adds 0",
            {{idleCpu, quietDisks, interfaces({{"eth0", 1000, 1000}}), 0},
                {idleCpu, quietDisks, interfaces({{"eth0", 3000, 2000}, {"wlan0", 10'000'000'000, 10'000'000'000}}),
                    1000}},
            {0, 0}, {0, 0}, {2000, 1000}},
        {"an interface that vanishes spoils no other",
            {{idleCpu, quietDisks, interfaces({{"eth0", 1000, 1000}, {"wlan0", 900'000, 900'000}}), 0},
                {idleCpu, quietDisks, interfaces({{"eth0", 2000, 1500}}), 1000}},
            {0, 0}, {0, 0}, {1000, 500}},
        {"a disk whose counters run backwards adds 0",
            {{idleCpu, disks({{"sda", 90'000, 90'000}, {"sdb", 1000, 1000}}), quietNetwork, 0},
                {idleCpu, disks({{"sda", 10, 10}, {"sdb", 1002, 1004}}), quietNetwork, 1000}},
            {0, 0}, {1024, 2048}, {0, 0}},
        {"devices without a disk behind them count nowhere",
            {{idleCpu, disks({{"sda", 1000, 1000}, {"sda1", 1000, 1000}, {"loop0", 1000, 1000}}), quietNetwork, 0},
                {idleCpu, disks({{"sda", 1001, 1000}, {"sda1", 1001, 1000}, {"loop0", 9000, 9000}}), quietNetwork,
                    1000}},
            {0, 0}, {512, 0}, {0, 0}},
    };
    for (const CounterCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The sampler measures against earlier readings, so each case needs its own host and
        // sampler to begin with nothing to compare.
        FakeHost host;
        Sampler sampler = host.sampler();
        Sampler::Snapshot last;
        for (const Reading &reading : c.readings) {
            // The three files and the clock are all set before the sample is taken, so that it
            // sees one consistent moment.
            host.tree.setProcFile("stat", reading.stat);
            host.tree.setProcFile("diskstats", reading.diskstats);
            host.tree.setProcFile("net/dev", reading.netDev);
            *host.clockMs = reading.atMs;
            // Each reading is sampled to build up the history, but only the last result is
            // compared.
            last = sampler.sample(false);
        }
        // The expected rates are computed in another order than the sampler may use, so the
        // comparison allows for rounding in the last digits.
        EXPECT_DOUBLE_EQ(last.cpu.user, c.cpu.user);
        EXPECT_DOUBLE_EQ(last.cpu.system, c.cpu.system);
        EXPECT_DOUBLE_EQ(last.disk.read, c.disk.read);
        EXPECT_DOUBLE_EQ(last.disk.write, c.disk.write);
        EXPECT_DOUBLE_EQ(last.network.read, c.network.read);
        EXPECT_DOUBLE_EQ(last.network.write, c.network.write);
        EXPECT_FALSE(last.processes) << "not asked for";
    }
}

TEST(SamplerMemory, FiguresFromMeminfo)
{
    const QByteArray meminfo = "MemTotal:       8000000 kB\nMemFree: 1000 kB\nBuffers:  100 kB\nCached:  2000 kB\n"
                               "SwapCached: 0 kB\nAnonPages:  3000 kB\nShmem: 10 kB\nKernelStack:  20 kB\n"
                               "PageTables:  30 kB\nSReclaimable:  400 kB\nSUnreclaim:  50 kB\n"
                               "SwapTotal:  9000 kB\nSwapFree:  8000 kB\n";
    const qint64 kB = 1024;
    FakeHost host;
    // Not a disk for the throughput figures, but the memory it takes does count as compressed
    // memory.
    host.tree.addBlockDevice("zram0", false);
    // The third figure is the memory in use, 4096. It is already in bytes and so is not multiplied
    // by 1024.
    host.tree.setSysFile("block/zram0/mm_stat", "8192 2048 4096 0 4096 0 0 0 0\n");
    host.tree.setProcFile("pressure/memory",
        "some avg10=12.00 avg60=0 avg300=0 total=9\nfull avg10=1.00 avg60=0 "
        "avg300=0 total=1\n");

    host.tree.setProcFile("meminfo", meminfo);
    // The 100 matches KernelStack 20 + PageTables 30 + SUnreclaim 50, the 2500 matches Buffers 100
    // + Cached 2000 + SReclaimable 400, and the 1000 is SwapTotal 9000 less SwapFree 8000.
    const MemorySample withZram{8'000'000 * kB, 3000 * kB, 100 * kB, 4096, 2500 * kB, 1000 * kB, 2};
    EXPECT_EQ(host.sampler().sample(false).memory, withZram) << "no Zswap line: the zram devices' memory";

    // The zram device is still there, but the Zswap line takes precedence over its 4096 bytes. The
    // figure wanted is the 700 kB the pool takes, not the 3000 kB stored in it.
    host.tree.setProcFile("meminfo", meminfo + "Zswap:  700 kB\nZswapped:  3000 kB\n");
    MemorySample withZswap = withZram;
    withZswap.compressed = 700 * kB;
    // Each check makes a new sampler: memory figures need no earlier reading to compare with.
    EXPECT_EQ(host.sampler().sample(false).memory, withZswap);

    // No pressure information, no meminfo: the machine's memory and nothing else.
    host.tree.setProcFile("pressure/memory", std::nullopt);
    host.tree.setProcFile("meminfo", std::nullopt);
    // The total comes from the host itself when meminfo is missing. The compressed figure is 0
    // although the zram file can still be read, and the pressure level without its file is 1.
    const MemorySample unknown{physicalMemoryBytes(), 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(host.sampler().sample(false).memory, unknown);
}
