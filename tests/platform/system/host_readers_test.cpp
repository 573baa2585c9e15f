// The readers of the host's counters, on fake /proc and /sys trees.
#include "platform/system/cpu_times.h"
#include "platform/system/disk_counters.h"
#include "platform/system/kernel_file.h"
#include "platform/system/memory_info.h"
#include "platform/system/memory_pressure.h"
#include "platform/system/network_counters.h"
#include "support/fake_proc_tree.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::FakeProcTree;

// The text cycles through the alphabet, so a chunk lost, repeated or put in the wrong place
// changes the comparison: byte 4096 is 'o' (4096 % 26 = 14) where byte 0 is 'a'.
TEST(KernelFile, ReadWholeWhateverItsSize)
{
    FakeProcTree tree;
    // Around the size of one read, where stopping early or too late would show.
    for (const qsizetype size : {0, 1, 4095, 4096, 4097, 8192, 10'000}) {
        QByteArray text(size, 'x');
        for (qsizetype i = 0; i < size; ++i)
            text[i] = char('a' + i % 26);
        tree.setProcFile("file", text);
        // At size 0 this asks for a present but empty text, which is a different answer from the
        // one for a missing file below.
        EXPECT_EQ(readKernelFile(tree.procRoot() + "/file"), text) << size;
    }
    EXPECT_FALSE(readKernelFile(tree.procRoot() + "/missing"));
}

TEST(DiskCounters, WholePhysicalDisksOnlyInBytes)
{
    FakeProcTree tree;
    tree.addBlockDevice("sda", true);
    tree.addBlockDevice("nvme0n1", true);
    // Not disks of their own: their bytes are already counted on a physical disk, or
    // live in memory.
    for (const char *virtualDevice : {"loop0", "dm-0", "zram0", "md127"})
        tree.addBlockDevice(virtualDevice, false);
    // sda1 and nvme0n1p2 have lines here but no block device of their own in the tree, and must be
    // dropped: counting sda1 beside sda would count its 900 and 1900 sectors twice.
    tree.setProcFile("diskstats",
        FakeProcTree::diskLine("sda", 1000, 2000) + FakeProcTree::diskLine("sda1", 900, 1900)
            + FakeProcTree::diskLine("nvme0n1", 3, 4) + FakeProcTree::diskLine("nvme0n1p2", 3, 4)
            + FakeProcTree::diskLine("loop0", 50, 0) + FakeProcTree::diskLine("dm-0", 800, 1800)
            + FakeProcTree::diskLine("zram0", 7, 7) + FakeProcTree::diskLine("md127", 9, 9));

    const auto disks = readDiskCounters(tree.procRoot(), tree.sysRoot());
    ASSERT_TRUE(disks);
    // A sector in diskstats is 512 bytes, so sda's 1000 and 2000 become 512'000 and 1'024'000, and
    // 3 and 4 become 1536 and 2048. Comparing vectors also fixes the order, which is that of the
    // lines in the file.
    const std::vector<DiskCounters> expected{{"sda", 512'000, 1'024'000}, {"nvme0n1", 1536, 2048}};
    EXPECT_EQ(*disks, expected);
}

TEST(DiskCounters, UnreadableFileIsNoReading)
{
    FakeProcTree tree;
    // A missing diskstats gives no value, while an empty one is a successful reading of no disks,
    // so a caller can tell the two apart.
    EXPECT_FALSE(readDiskCounters(tree.procRoot(), tree.sysRoot()));
    tree.setProcFile("diskstats", "");
    EXPECT_EQ(readDiskCounters(tree.procRoot(), tree.sysRoot()), std::vector<DiskCounters>());
}

TEST(NetworkCounters, InterfacesWithoutLoopback)
{
    FakeProcTree tree;
    EXPECT_FALSE(readNetworkCounters(tree.procRoot()));
    tree.setProcFile("net/dev",
        FakeProcTree::netDev(FakeProcTree::interfaceLine("lo", 5000, 5000)
            + FakeProcTree::interfaceLine("eth0", 10, 20)
            // The kernel runs a long name into its counters without a space.
            + "wlp0s20f3:123 1 0 0 0 0 0 0 456 1 0 0 0 0 0 0\n"));
    // Received bytes are the first number after the colon and sent bytes the ninth, hence 123 and
    // 456. Splitting at spaces alone would take "wlp0s20f3:123" for the name and shift every
    // counter by one.
    const std::vector<InterfaceCounters> expected{{"eth0", 10, 20}, {"wlp0s20f3", 123, 456}};
    EXPECT_EQ(readNetworkCounters(tree.procRoot()), expected);
}

TEST(CpuTimes, FirstLineOfStat)
{
    // The label must be exactly "cpu", so a text that opens with a single core's line is refused.
    // Of ten columns the first eight are kept, and the 9 and 0 at the end of the first case go
    // unused. Four columns are the minimum, the absent ones reading as 0, and a column that is not
    // a number voids the whole line.
    const struct {
        const char *text;
        std::optional<CpuTimes> times;
    } cases[] = {
        {"cpu  10 2 30 400 5 6 7 8 9 0\ncpu0 1 1 1 1 1 1 1 1 1 1\n", CpuTimes{10, 2, 30, 400, 5, 6, 7, 8}},
        // An old kernel that counts only four.
        {"cpu 10 2 30 400\n", CpuTimes{10, 2, 30, 400, 0, 0, 0, 0}},
        {"cpu0 10 2 30 400 5 6 7 8\n", std::nullopt},
        {"cpu 10 2 x 400\n", std::nullopt},
        {"cpu 10 2\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseCpuTimes(c.text), c.times) << c.text;
}

TEST(Meminfo, SizesInBytesAndCountsAsTheyStand)
{
    // The line without a colon is skipped and the ones after it are still read. Cached is 2^54 kB,
    // which times 1024 is 2^64 and would wrap to 0. Buffers is 2^63 - 1 with no unit, so it fits a
    // signed 64-bit number but is left out all the same.
    const auto info = parseMeminfo("MemTotal:       16000000 kB\nAnonPages:        2000 kB\n"
                                   "HugePages_Total:       3\nGarbage line\nZswap: 10 kB\n"
                                   "Cached: 18014398509481984 kB\nBuffers: 9223372036854775807\n");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->value("MemTotal"), 16'384'000'000);
    EXPECT_EQ(info->value("AnonPages"), 2'048'000);
    // Without a "kB" behind it the number is a count, and is not multiplied by 1024.
    EXPECT_EQ(info->value("HugePages_Total"), 3);
    EXPECT_EQ(info->value("Zswap"), 10'240);
    EXPECT_FALSE(info->contains("SwapTotal"));
    EXPECT_FALSE(info->contains("Cached")) << "more bytes than 64 bits hold";
    EXPECT_FALSE(info->contains("Buffers")) << "so large that a sum of a few would overflow";
    EXPECT_FALSE(parseMeminfo("AnonPages: 2000 kB\n")) << "no total, no reading";
}

TEST(Meminfo, ZramMemoryUsedOverAllDevices)
{
    FakeProcTree tree;
    EXPECT_FALSE(zramMemoryUsed(tree.sysRoot())) << "no zram device";
    tree.addBlockDevice("sda", true);
    tree.addBlockDevice("zram0", false);
    tree.addBlockDevice("zram1", false);
    // Two devices that report nothing give no value rather than a sum of 0.
    EXPECT_FALSE(zramMemoryUsed(tree.sysRoot())) << "devices without statistics";
    // orig_data_size compr_data_size mem_used_total …: the memory in use is the third.
    tree.setSysFile("block/zram0/mm_stat", "  8192  2048  4096  0  4096  0  0  0  0\n");
    tree.setSysFile("block/zram1/mm_stat", "  100  50  1000  0  1000  0  0  0  0\n");
    // 4096 from zram0 plus 1000 from zram1. Columns are counted after the leading spaces, and sda,
    // which has no mm_stat, does not spoil the sum.
    EXPECT_EQ(zramMemoryUsed(tree.sysRoot()), 5096);
}

TEST(MemoryPressure, LevelFromStallAverages)
{
    // Only avg10 counts: an avg60 of 50.00 in the second case leaves the level at 1. The step to 2
    // includes its limit, as 9.99 on the "some" line stays at 1 and 10.00 reaches 2. Level 4 comes
    // with 10.00 on the "full" line.
    const struct {
        const char *text;
        int level;
    } cases[] = {
        {"some avg10=0.00 avg60=0.00 avg300=0.00 total=0\nfull avg10=0.00 avg60=0.00 avg300=0.00 total=0\n", 1},
        {"some avg10=9.99 avg60=50.00 avg300=0.00 total=0\nfull avg10=9.99 avg60=0.00 avg300=0.00 total=0\n", 1},
        {"some avg10=10.00 avg60=0.00 avg300=0.00 total=0\nfull avg10=2.00 avg60=0.00 avg300=0.00 total=0\n", 2},
        {"some avg10=40.00 avg60=0.00 avg300=0.00 total=0\nfull avg10=10.00 avg60=0.00 avg300=0.00 total=0\n", 4},
        // Only the "some" line; a garbled value counts as no value.
        {"some avg10=12.50 avg60=0.00 avg300=0.00 total=0\n", 2},
        {"some avg10=high avg60=0.00 avg300=0.00 total=0\n", 1},
        {"", 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(memoryPressureLevelFromText(c.text), c.level) << c.text;

    FakeProcTree tree;
    EXPECT_EQ(memoryPressureLevel(tree.procRoot()), 1) << "no pressure information";
    tree.setProcFile("pressure/memory",
        "some avg10=11.00 avg60=0 avg300=0 total=1\nfull avg10=10.5 avg60=0 "
        "avg300=0 total=1\n");
    // "some" is at 11.00 here, lower than the 12.50 that gave 2 above, so it is the 10.5 on the
    // "full" line that lifts the level to 4.
    EXPECT_EQ(memoryPressureLevel(tree.procRoot()), 4);
}
