// Readers of the disk details: lsblk's JSON, mountinfo, NVMe controllers in sysfs,
// /proc/swaps and memory pressure; lsblk itself on this machine's own root volume.
#include "platform/fs/file_status.h"
#include "platform/fs/mount_points.h"
#include "platform/system/block_devices.h"
#include "platform/system/kernel_file.h"
#include "platform/system/memory_pressure.h"
#include "platform/system/nvme_details.h"
#include "platform/system/swap_areas.h"
#include "support/fake_proc_tree.h"
#include "support/test_dir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace qb;
using namespace std::chrono_literals;
using qb::test::FakeProcTree;
using qb::test::TestDir;

namespace {

// Writes `relative` below `dir`, making the folders on the way.
void writeTree(const TestDir &dir, const QByteArray &relative, const QByteArray &text)
{
    // Grows by one part per round and stops before the file name: "class/nvme/nvme0/model" makes
    // class, class/nvme and class/nvme/nvme0. Later calls share these folders, hence the check
    // before creating one.
    QByteArray folder;
    const QList<QByteArray> parts = relative.split('/');
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        folder += (i ? "/" : "") + parts[i];
        if (!pathExists(dir / folder))
            dir.createDir(folder);
    }
    dir.createFile(relative, text);
}

// A chain runs from the whole disk at the front to the device asked for at the back. An empty
// chain gives a null pointer.
const BlockDevice *leafOf(const BlockDeviceChain &chain)
{
    return chain.empty() ? nullptr : chain.back();
}

} // namespace

// Compares the reader with QFile on the same file, since a reader that takes the first short read
// for the end would return only the beginning.
TEST(KernelFile, RecordFilesReadPastAShortRead)
{
    // The kernel hands out whole records per read, so a read of a long record file
    // comes back short long before the end. /proc/self/maps here is several pages long.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray whole = maps.readAll();
    // Guards the test itself: with a shorter file, a single read could return everything and the
    // check would prove nothing.
    ASSERT_GT(whole.size(), 8192);
    const std::optional<QByteArray> read = readKernelFile("/proc/self/maps");
    ASSERT_TRUE(read);
    EXPECT_GT(read->size(), 8192);
    // The last line (the vsyscall page) does not move between the two reads.
    EXPECT_EQ(read->trimmed().split('\n').last(), whole.trimmed().split('\n').last());
}

// Optional fields such as shared:1 stand before the lone "-" in some lines and are missing in
// others, so type and source have to be found from that separator, not by a fixed position.
TEST(MountInfo, SourceOptionsAndEscapedPaths)
{
    const std::vector<MountPoint> mounts =
        parseMountInfo("30 1 0:27 /root / rw,relatime shared:1 - btrfs /dev/sda2 rw,ssd,subvol=/root\n"
                       "31 30 0:27 /home /home rw,relatime shared:2 - btrfs /dev/sda2 rw,ssd,subvol=/home\n"
                       "40 30 8:17 / /media/ana/Old\\040Photos ro,nosuid - vfat /dev/sdb1 ro\n"
                       "41 30 0:40 / /tmp rw,nosuid,nodev - tmpfs tmpfs rw,size=8G\n"
                       "broken line\n");
    // Five lines go in. The broken one is dropped without losing the four before it.
    ASSERT_EQ(mounts.size(), 4u);
    // Both subvolumes show the partition as their source, whatever their device number.
    EXPECT_EQ(mounts[0].source, "/dev/sda2");
    EXPECT_EQ(mounts[1].source, "/dev/sda2");
    EXPECT_EQ(mounts[1].path, FilePath("/home"));
    // The doubled backslash puts a literal \040 in the input, as the kernel writes a space: octal
    // 40 is 32.
    EXPECT_EQ(mounts[2].path, FilePath("/media/ana/Old Photos"));
    EXPECT_TRUE(mounts[2].isReadOnly());
    EXPECT_FALSE(mounts[0].isReadOnly());
    EXPECT_EQ(mounts[3].type, "tmpfs");
    EXPECT_EQ(mounts[3].source, "tmpfs");
    // These are the options of the mount itself. The ones after the source, such as size=8G, are
    // not mixed in.
    EXPECT_EQ(mounts[3].options, "rw,nosuid,nodev");
}

TEST(BlockDevices, TreeAndValuesOfEitherLsblkVersion)
{
    // lsblk 2.38 writes numbers and Booleans; older ones write every value as text.
    const std::vector<BlockDevice> devices = parseBlockDevices(R"json({"blockdevices": [
        {"name": "sda", "kname": "sda", "path": "/dev/sda", "type": "disk", "model": "Cruzer Blade    ",
         "vendor": "SanDisk ", "tran": "usb", "rota": true, "rm": true, "hotplug": true, "size": 16008609792,
         "log-sec": 512, "pttype": "dos", "mountpoints": [null],
         "children": [{"name": "sda1", "kname": "sda1", "path": "/dev/sda1", "type": "part", "size": 16007561216,
                       "label": "STICK", "fstype": "vfat", "fsused": 123, "mountpoints": ["/media/ana/STICK"]}]},
        {"name": "sdb", "type": "disk", "rota": "0", "rm": "1", "size": "500107862016", "model": null,
         "mountpoint": "/srv"}
    ]})json");
    ASSERT_EQ(devices.size(), 2u);
    // The first device has the newer form, with real numbers, Booleans and a list of mount points.
    const BlockDevice &stick = devices[0];
    // The blanks that pad the model and vendor in the input are trimmed.
    EXPECT_EQ(stick.model, QStringLiteral("Cruzer Blade"));
    EXPECT_EQ(stick.vendor, QStringLiteral("SanDisk"));
    EXPECT_EQ(stick.removable, true);
    EXPECT_EQ(stick.size, 16008609792);
    // lsblk writes [null] for a device that is not mounted, which must give an empty list rather
    // than one empty path.
    EXPECT_TRUE(stick.mountPoints.isEmpty());
    ASSERT_EQ(stick.children.size(), 1u);
    EXPECT_EQ(stick.children[0].mountPoints, QStringList{QStringLiteral("/media/ana/STICK")});
    EXPECT_EQ(stick.children[0].fileSystemUsed, 123);
    // The second device has the older form: "0" and "1" must become false and true, and the size
    // is digits in a string.
    const BlockDevice &old = devices[1];
    EXPECT_EQ(old.rotational, false);
    EXPECT_EQ(old.removable, true);
    EXPECT_EQ(old.size, 500107862016);
    EXPECT_TRUE(old.model.isEmpty());
    // A key that is missing stays unknown instead of turning into false.
    EXPECT_EQ(old.hotplug, std::nullopt);
    // The older single "mountpoint" ends up in the same list as the newer "mountpoints".
    EXPECT_EQ(old.mountPoints, QStringList{QStringLiteral("/srv")});

    // Text that is no JSON and JSON of the wrong shape both give an empty list, not a failure.
    EXPECT_TRUE(parseBlockDevices("not json").empty());
    EXPECT_TRUE(parseBlockDevices(R"json({"blockdevices": 3})json").empty());
}

TEST(BlockDevices, ChainsLeadToTheDeviceByPathOrKernelNode)
{
    // A volume group on two disks: its volume lies below both.
    const std::vector<BlockDevice> devices = parseBlockDevices(R"json({"blockdevices": [
        {"name": "sda", "kname": "sda", "path": "/dev/sda", "type": "disk", "children": [
            {"name": "sda1", "kname": "sda1", "path": "/dev/sda1", "type": "part", "children": [
                {"name": "data-big", "kname": "dm-0", "path": "/dev/mapper/data-big", "type": "lvm"}]}]},
        {"name": "sdb", "kname": "sdb", "path": "/dev/sdb", "type": "disk", "children": [
            {"name": "data-big", "kname": "dm-0", "path": "/dev/mapper/data-big", "type": "lvm"}]}
    ]})json");
    const std::vector<BlockDeviceChain> byPath = deviceChains(devices, "/dev/mapper/data-big");
    // The volume appears in the tree once under each disk, and each appearance gives a chain of
    // its own.
    ASSERT_EQ(byPath.size(), 2u);
    EXPECT_EQ(byPath[0].front()->name, QStringLiteral("sda"));
    // sda, sda1 and data-big: the partition between disk and volume is part of the chain.
    EXPECT_EQ(byPath[0].size(), 3u);
    EXPECT_EQ(byPath[1].front()->name, QStringLiteral("sdb"));
    // /proc/swaps names the kernel's node.
    EXPECT_EQ(deviceChains(devices, "/dev/dm-0").size(), 2u);
    // The chain ends at the device asked for, even though sda1 has a child of its own.
    EXPECT_EQ(leafOf(deviceChains(devices, "/dev/sda1").at(0))->name, QStringLiteral("sda1"));
    // A source that is no device, or an empty one, matches nothing, so callers must expect an
    // empty result.
    EXPECT_TRUE(deviceChains(devices, "tmpfs").empty());
    EXPECT_TRUE(deviceChains(devices, "").empty());
}

TEST(BlockDevices, LsblkFindsThisMachinesRootVolume)
{
    // The real lsblk on the real device tree.
    const std::optional<std::vector<BlockDevice>> devices = readBlockDevices(10s);
    // Fatal, because the lines below dereference the result.
    ASSERT_TRUE(devices) << "lsblk failed";
    ASSERT_FALSE(devices->empty());
    const std::optional<MountPoint> root = mountHolding(FilePath("/"));
    ASSERT_TRUE(root);
    // In a container, for example, the root may be an overlay, whose source is no device node that
    // lsblk could list.
    if (!root->source.startsWith("/dev/"))
        GTEST_SKIP() << "the root volume here is no block device: " << root->source.constData();
    const std::vector<BlockDeviceChain> chains = deviceChains(*devices, root->source);
    ASSERT_FALSE(chains.empty()) << root->source.constData();
    // With several chains, the first one is enough: each starts at a device with nothing above it.
    const BlockDevice *top = chains.front().front();
    EXPECT_TRUE(top->type == u"disk" || top->type == u"loop") << top->type.toStdString();
    // A missing size counts as 0 and so fails here too.
    EXPECT_GT(top->size.value_or(0), 0);
}

// Both drives report the same model, so a reader that looked up its controller by model could
// return the other drive's firmware. The temporary folder stands in for the root of sysfs.
TEST(NvmeDetails, EachDiskReadsItsOwnController)
{
    TestDir sys;
    // Two drives of the same model with different firmware; the second is reached
    // through native multipath, its namespace named after the controller's path.
    writeTree(sys, "class/nvme/nvme0/model", "Samsung SSD 980 PRO 1TB\n");
    writeTree(sys, "class/nvme/nvme0/firmware_rev", "5B2QGXA7  \n");
    // The folder is what counts here: a namespace below the controller ties the disk nvme0n1 to
    // nvme0.
    writeTree(sys, "class/nvme/nvme0/nvme0n1/size", "1\n");
    writeTree(sys, "class/nvme/nvme0/device/current_link_speed", "16.0 GT/s PCIe\n");
    writeTree(sys, "class/nvme/nvme0/device/current_link_width", "4\n");
    writeTree(sys, "block/nvme0n1/queue/discard_max_bytes", "2199023255040\n");
    writeTree(sys, "class/nvme/nvme1/model", "Samsung SSD 980 PRO 1TB\n");
    writeTree(sys, "class/nvme/nvme1/firmware_rev", "3B2QGXA7\n");
    // The path's name has an extra c1 in it, yet the disk is called nvme1n1. The reader has to
    // match the two to find this controller.
    writeTree(sys, "class/nvme/nvme1/nvme1c1n1/size", "1\n");
    // No current_link_width is written for this drive, which leaves its link incomplete.
    writeTree(sys, "class/nvme/nvme1/device/current_link_speed", "8.0 GT/s PCIe\n");
    writeTree(sys, "block/nvme1n1/queue/discard_max_bytes", "0\n");

    const std::optional<NvmeDetails> first = readNvmeDetails(sys.path().bytes(), "nvme0n1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->firmware, QStringLiteral("5B2QGXA7"));
    // Put together from two files: the speed as it stands, then "x" and the width.
    EXPECT_EQ(first->link, QStringLiteral("16.0 GT/s PCIe, x4"));
    // Trim follows discard_max_bytes of the disk's queue: above zero it is supported, and the 0 of
    // the second drive means it is not.
    EXPECT_EQ(first->trim, true);

    const std::optional<NvmeDetails> second = readNvmeDetails(sys.path().bytes(), "nvme1n1");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->firmware, QStringLiteral("3B2QGXA7"));
    EXPECT_EQ(second->link, std::nullopt) << "a speed without a width is no link";
    EXPECT_EQ(second->trim, false);

    // A disk that is not NVMe, and an NVMe name without a controller in the tree, both give no
    // details.
    EXPECT_EQ(readNvmeDetails(sys.path().bytes(), "sda"), std::nullopt);
    EXPECT_EQ(readNvmeDetails(sys.path().bytes(), "nvme2n1"), std::nullopt);
}

TEST(SwapAreas, PartitionsAndFilesInBytes)
{
    FakeProcTree tree;
    tree.setProcFile("swaps",
        "Filename\t\t\t\tType\t\tSize\t\tUsed\t\tPriority\n"
        "/dev/dm-1                               partition\t16777212\t524288\t\t-2\n"
        "/swap/my\\040swapfile                    file\t\t1048572\t\t0\t\t-3\n");
    const std::optional<std::vector<SwapArea>> areas = readSwapAreas(tree.procRoot());
    ASSERT_TRUE(areas);
    ASSERT_EQ(areas->size(), 2u);
    // The file counts in units of 1024 bytes, so 16777212 becomes 17179865088 bytes. The flag is
    // false for a partition and true for a file.
    EXPECT_EQ((*areas)[0], (SwapArea{"/dev/dm-1", false, 16777212LL * 1024, 524288LL * 1024}));
    // Paths are escaped as in mountinfo, so \040 comes back as a space.
    EXPECT_EQ((*areas)[1], (SwapArea{"/swap/my swapfile", true, 1048572LL * 1024, 0}));

    // Found by fuzzing: a size beyond what bytes can count overflowed. Such a line is
    // skipped like any other it cannot read; the largest count that fits still reads.
    tree.setProcFile("swaps",
        "Filename\t\t\t\tType\t\tSize\t\tUsed\t\tPriority\n"
        "/dev/dm-1 partition 9007199254740992 0 -2\n"
        "/dev/dm-2 partition 4 18446744073709551615 -2\n"
        "/dev/dm-3 partition 9007199254740991 9007199254740991 -2\n");
    // 9007199254740991 is 2^53 - 1, and times 1024 it gives 2^63 - 1024, which still fits in a
    // qint64. One more, as for dm-1, gives 2^63 and does not fit. For dm-2 the used amount alone
    // is too large, and that drops the whole line.
    constexpr qint64 largestInBytes = 9007199254740991LL * 1024;
    EXPECT_EQ(
        readSwapAreas(tree.procRoot()), (std::vector<SwapArea>{{"/dev/dm-3", false, largestInBytes, largestInBytes}}));

    // A header alone means that no swap is in use, which is an empty list. Without the file the
    // answer is unknown, so the result is nullopt. Callers can tell the two apart.
    tree.setProcFile("swaps", "Filename\t\t\t\tType\t\tSize\t\tUsed\t\tPriority\n");
    EXPECT_EQ(readSwapAreas(tree.procRoot()), std::vector<SwapArea>{});
    tree.setProcFile("swaps", std::nullopt);
    EXPECT_EQ(readSwapAreas(tree.procRoot()), std::nullopt);
}

TEST(MemoryPressure, UnreadableIsNoneForTheDiskDetailsAndNormalForTheMonitor)
{
    FakeProcTree tree;
    tree.setProcFile("pressure/memory", std::nullopt);
    // The same missing file gives two answers: this reader reports that nothing is known, while
    // memoryPressureLevel() falls back to 1, the normal level, so its caller always has a number.
    EXPECT_EQ(readMemoryPressureLevel(tree.procRoot()), std::nullopt);
    EXPECT_EQ(memoryPressureLevel(tree.procRoot()), 1);
}
