// The disk-details report. The machines of these tests are recorded: lsblk's JSON and
// the mount table of a laptop (LVM on LUKS on NVMe, a USB stick), of a desktop with
// btrfs subvolumes and of a virtual machine, read through fake /proc and /sys trees.
// Disk health comes from a stand-in smartctl on PATH (no test machine has these disks),
// and the test environment's system bus leads nowhere, so UDisks2 does not answer.
#include "disk/disk_info_loader.h"
#include "platform/texts/size_format.h"
#include "support/fake_proc_tree.h"
#include "support/fake_programs.h"
#include "support/udisks_stand_in.h"
#include "support/test_dir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace qb;
using namespace std::chrono_literals;
using qb::test::FakeProcTree;
using qb::test::FakeTools;
using qb::test::TestDir;
using Row = DiskInfoReport::Row;

namespace {

// The nesting is what the loader has to follow: vg-root lies in cryptlvm, that in nvme0n1p3, and
// that in nvme0n1. Mapped devices have two names, and /proc/swaps uses the kernel one, so
// "/dev/dm-1" there is vg-swap here. The raw string needs its "json" delimiter because "W95 FAT32
// (LBA)" contains a parenthesis followed by a quote, which would end a plain one.
constexpr char laptopDevices[] = R"json({"blockdevices": [
 {"name": "nvme0n1", "kname": "nvme0n1", "path": "/dev/nvme0n1", "type": "disk", "model": "Samsung SSD 980 PRO 1TB",
  "vendor": null, "tran": "nvme", "rota": false, "rm": false, "hotplug": false, "size": 1000204886016, "log-sec": 512,
  "pttype": "gpt", "mountpoints": [null], "children": [
   {"name": "nvme0n1p1", "kname": "nvme0n1p1", "path": "/dev/nvme0n1p1", "type": "part", "size": 536870912,
    "partlabel": "EFI system partition", "parttypename": "EFI System", "fstype": "vfat", "mountpoints": ["/boot/efi"]},
   {"name": "nvme0n1p2", "kname": "nvme0n1p2", "path": "/dev/nvme0n1p2", "type": "part", "size": 1073741824,
    "label": "boot", "parttypename": "Linux filesystem", "fstype": "ext4", "mountpoints": ["/boot"]},
   {"name": "nvme0n1p3", "kname": "nvme0n1p3", "path": "/dev/nvme0n1p3", "type": "part", "size": 998594215936,
    "parttypename": "Linux filesystem", "fstype": "crypto_LUKS", "mountpoints": [null], "children": [
     {"name": "cryptlvm", "kname": "dm-0", "path": "/dev/mapper/cryptlvm", "type": "crypt", "size": 998577438720,
      "fstype": "LVM2_member", "mountpoints": [null], "children": [
       {"name": "vg-swap", "kname": "dm-1", "path": "/dev/mapper/vg-swap", "type": "lvm", "size": 17179869184,
        "fstype": "swap", "mountpoints": ["[SWAP]"]},
       {"name": "vg-root", "kname": "dm-2", "path": "/dev/mapper/vg-root", "type": "lvm", "size": 107374182400,
        "fstype": "ext4", "label": "root", "uuid": "3f1c2d9e-77aa-4b1e-9d2f-0a1b2c3d4e5f", "fsused": 48000000000,
        "mountpoints": ["/"]},
       {"name": "vg-home", "kname": "dm-3", "path": "/dev/mapper/vg-home", "type": "lvm", "size": 874000000000,
        "fstype": "ext4", "fsused": 310000000000, "mountpoints": ["/home"]}]}]}]},
 {"name": "sda", "kname": "sda", "path": "/dev/sda", "type": "disk", "model": "Cruzer Blade", "vendor": "SanDisk ",
  "tran": "usb", "rota": true, "rm": true, "hotplug": true, "size": 16008609792, "log-sec": 512, "pttype": "dos",
  "mountpoints": [null], "children": [
   {"name": "sda1", "kname": "sda1", "path": "/dev/sda1", "type": "part", "size": 16007561216,
    "parttypename": "W95 FAT32 (LBA)", "label": "STICK", "fstype": "vfat", "fsused": 2000000,
    "mountpoints": ["/media/ana/STICK"]}]}
]})json";

// Lines in the format of /proc/self/mountinfo: the fifth field is the mount point, and the file
// system type and source follow the lone dash. A space in a path is written there as the octal
// escape \040. The tmpfs line and /dev/sdb1 have no counterpart in laptopDevices, which gives the
// tests volumes without a known device.
constexpr char laptopMounts[] = "22 1 253:2 / / rw,relatime shared:1 - ext4 /dev/mapper/vg-root rw\n"
                                "23 22 259:2 / /boot rw,relatime shared:2 - ext4 /dev/nvme0n1p2 rw\n"
                                "24 23 259:1 / /boot/efi rw,relatime shared:3 - vfat /dev/nvme0n1p1 rw\n"
                                "25 22 253:3 / /home rw,relatime shared:4 - ext4 /dev/mapper/vg-home rw\n"
                                "26 22 0:25 / /tmp rw,nosuid,nodev shared:5 - tmpfs tmpfs rw,size=8G\n"
                                "27 22 8:1 / /media/ana/STICK rw,nosuid,nodev shared:6 - vfat /dev/sda1 rw\n"
                                "28 22 8:17 / /media/ana/Old\\040Photos ro,nosuid shared:7 - vfat /dev/sdb1 ro\n";

// A single btrfs partition is listed with two mount points, "/home" before "/", so a volume cannot
// be found by looking at the first one alone. The vendor is padded with spaces, as SCSI names are.
constexpr char desktopDevices[] = R"json({"blockdevices": [
 {"name": "sda", "kname": "sda", "path": "/dev/sda", "type": "disk", "model": "Samsung SSD 870 EVO 1TB",
  "vendor": "ATA     ", "tran": "sata", "rota": false, "rm": false, "hotplug": false, "size": 1000204886016,
  "log-sec": 512, "pttype": "gpt", "mountpoints": [null], "children": [
   {"name": "sda1", "kname": "sda1", "path": "/dev/sda1", "type": "part", "size": 629145600,
    "parttypename": "EFI System", "fstype": "vfat", "mountpoints": ["/boot/efi"]},
   {"name": "sda2", "kname": "sda2", "path": "/dev/sda2", "type": "part", "size": 999574716416,
    "parttypename": "Linux filesystem", "label": "fedora", "uuid": "9e0d6c1a-1111-2222-3333-444455556666",
    "fstype": "btrfs", "fsused": 200000000000, "mountpoints": ["/home", "/"]}]}
]})json";

// Both lines have the same device number and source; the fourth field, the root inside the file
// system, tells the subvolumes apart.
constexpr char desktopMounts[] = "30 1 0:27 /root / rw,relatime shared:1 - btrfs /dev/sda2 rw,ssd,subvol=/root\n"
                                 "31 30 0:27 /home /home rw,relatime shared:2 - btrfs /dev/sda2 rw,ssd,subvol=/home\n";

// As lsblk shows the virtual machine these tests were written on.
constexpr char virtualDevices[] = R"json({"blockdevices": [
 {"name": "zram0", "kname": "zram0", "path": "/dev/zram0", "type": "disk", "model": null, "vendor": null,
  "rota": false, "tran": null, "rm": false, "hotplug": false, "size": 0, "log-sec": 4096, "mountpoints": [null]},
 {"name": "vda", "kname": "vda", "path": "/dev/vda", "type": "disk", "model": null, "vendor": "0x1af4", "rota": true,
  "tran": null, "rm": false, "hotplug": false, "size": 274877906944, "log-sec": 512, "label": null, "pttype": null,
  "fstype": null, "fsused": 41110818816, "mountpoints": ["/"]}
]})json";

// The file system lies on the whole disk, with no partition between them.
constexpr char virtualMounts[] = "27 1 254:0 / / rw,relatime - ext4 /dev/vda rw,discard\n";

// With no rows after it, this is a machine without any swap area, which the loader must keep apart
// from a swaps file that cannot be read.
constexpr char swapHeading[] = "Filename\t\t\t\tType\t\tSize\t\tUsed\t\tPriority\n";

// Fake /proc and /sys of the recorded machines, and the stand-in smartctl.
class DiskInfoLoaderTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a test may overwrite these files without
    // touching the others.
    DiskInfoLoaderTest()
    {
        // Sizes in /proc/swaps are in KiB. 4194303 is exactly a quarter of 16777212, hence the 25%
        // expected later.
        m_tree.setProcFile("swaps",
            QByteArray(swapHeading) + "/dev/dm-1                               partition\t16777212\t4194303\t-2\n");
        // An avg10 of 12.00 on the "some" line is enough for the level "Aviso".
        m_tree.setProcFile("pressure/memory",
            "some avg10=12.00 avg60=3.00 avg300=1.00 total=100\nfull avg10=0.00 avg60=0.00 avg300=0.00 total=10\n");
        // 90061 seconds are 86400 + 3600 + 61, shown as "1 d 1 h" with the rest dropped.
        m_tree.setProcFile("uptime", "90061.73 170000.00\n");
        m_tree.addBlockDevice("nvme0n1", true);
        m_tree.addBlockDevice("dm-0", false);
        // Counts are in sectors of 512 bytes, whatever the disk's own block size. The partition
        // and dm-0 get small counts of their own, so that there is something the totals must leave
        // out.
        m_tree.setProcFile("diskstats",
            FakeProcTree::diskLine("nvme0n1", 2'000'000, 4'000'000) + FakeProcTree::diskLine("nvme0n1p3", 1, 1)
                + FakeProcTree::diskLine("dm-0", 1'000, 1'000));
        // The NVMe controller of the laptop's disk.
        writeSysFile("class/nvme/nvme0/firmware_rev", "  5B2QGXA7   \n");
        // The folder of the disk inside that of the controller ties nvme0n1 to nvme0, whose
        // firmware and link are then shown. The size is in sectors: 1953525168 * 512 =
        // 1000204886016, the size in lsblk's listing.
        writeSysFile("class/nvme/nvme0/nvme0n1/size", "1953525168\n");
        // Speed and width are joined into one row, "16.0 GT/s PCIe, x4".
        writeSysFile("class/nvme/nvme0/device/current_link_speed", "16.0 GT/s PCIe\n");
        writeSysFile("class/nvme/nvme0/device/current_link_width", "4\n");
        // A disk that cannot discard has 0 here; any other value makes the TRIM row "Ativado".
        writeSysFile("block/nvme0n1/queue/discard_max_bytes", "2199023255040\n");
        // The script finds the device in its fifth argument, so a change in the order or number of
        // the arguments the loader passes to smartctl would send every disk to the failing branch.
        // That branch prints nothing, and the health row then says that the disk does not report
        // it.
        m_tools.add("smartctl",
            "case \"$5\" in\n  /dev/nvme0n1) echo '{\"smart_status\": {\"passed\": true}}';;\n"
            "  *) exit 2;;\nesac\n");
    }

    DiskInfoSources sources() const { return {m_tree.procRoot(), m_tree.sysRoot(), 5000ms}; }

    // Returns void because ASSERT_TRUE leaves the function with a plain return. A failure ends
    // just this helper, and the caller's next statement still runs.
    void writeSysFile(const QString &relative, const QByteArray &text) const
    {
        const QString path = QString::fromUtf8(m_tree.sysRoot()) + u'/' + relative;
        // Creates the folders above the file, since opening a QFile for writing does not.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is flushed and closed when it goes out of scope, before a report can read it.
        file.write(text);
    }

    // The report of the volume mounted at `mountPath` on a recorded machine.
    DiskInfoReport reportOf(const char *devices, const char *mounts, const QByteArray &mountPath) const
    {
        // Mounts and devices are parsed from the recorded texts, while swap, pressure, uptime and
        // disk counters are read through sources(). The report therefore does not depend on the
        // disks of the machine running the test.
        DiskInfoVolumeFacts facts;
        facts.mounts = parseMountInfo(mounts);
        // The comparison is made after parsing, so a caller writes "Old Photos" with a plain space
        // and not with its escape.
        for (const MountPoint &mount : facts.mounts) {
            if (mount.path.bytes() == mountPath)
                facts.mount = mount;
        }
        // ASSERT_EQ cannot be used in a function that returns a value. A wrong mountPath is
        // reported here, and the build goes on with an empty mount.
        EXPECT_EQ(facts.mount.path.bytes(), mountPath);
        // Total and free space; the used row is their difference, 60'000'000'000. This is separate
        // from lsblk's fsused, which is why the root volume shows 60 GB in its own rows and 48 GB
        // in the disk's volume list.
        facts.capacity = VolumeCapacity{100'000'000'000, 40'000'000'000};
        facts.devices = parseBlockDevices(devices);
        return DiskInfoLoader::build(facts, sources());
    }

    // Tests rewrite files in this tree between two calls of reportOf, and each new report must
    // show the change.
    FakeProcTree m_tree;
    FakeTools m_tools;
};

// Returns the first row with the label. The special text for a missing row keeps it apart from a
// row whose value is the dash.
QString valueOf(const std::vector<Row> &rows, const char *label)
{
    for (const Row &row : rows) {
        if (row.label == QString::fromUtf8(label))
            return row.value;
    }
    return QStringLiteral("(no row)");
}

// Keeps the order of the rows, so it serves both to compare the whole list and to show that a
// label is absent.
QStringList labelsOf(const std::vector<Row> &rows)
{
    QStringList labels;
    for (const Row &row : rows)
        labels.append(row.label);
    return labels;
}

} // namespace

TEST_F(DiskInfoLoaderTest, LvmOnLuksOnNvme)
{
    const DiskInfoReport report = reportOf(laptopDevices, laptopMounts, "/");
    EXPECT_EQ(report.volumeName, QStringLiteral("root"));
    // The whole list is compared, so an extra, missing or moved row fails as well. There is no
    // "Proteção" row because the volume is mounted for writing. The identifier is "vg-root" and
    // not the kernel's "dm-2".
    const std::vector<Row> expectedVolume{
        {QStringLiteral("Nome"), QStringLiteral("root")},
        {QStringLiteral("Montado em"), QStringLiteral("/")},
        {QStringLiteral("Sistema de arquivos"), QStringLiteral("ext4")},
        {QStringLiteral("Capacidade"), formatFileSize(100'000'000'000)},
        {QStringLiteral("Usado"), formatFileSize(60'000'000'000)},
        {QStringLiteral("Livre"), formatFileSize(40'000'000'000)},
        {QStringLiteral("Criptografia"), QStringLiteral("Ativada")},
        {QStringLiteral("Identificador"), QStringLiteral("vg-root")},
        {QStringLiteral("UUID"), QStringLiteral("3f1c2d9e-77aa-4b1e-9d2f-0a1b2c3d4e5f")},
    };
    EXPECT_EQ(report.volumeFields, expectedVolume);

    // One disk, though the volume lies four devices above it.
    ASSERT_EQ(report.disks.size(), 1u);
    const DiskInfoReport::PhysicalDisk &disk = report.disks[0];
    EXPECT_EQ(disk.id, QStringLiteral("nvme0n1"));
    EXPECT_EQ(disk.size, 1000204886016);
    EXPECT_EQ(disk.scheme, QStringLiteral("GUID (GPT)"));
    // The padding around the firmware text is gone, and a disk that is not removable gets no
    // "Removível" row.
    const std::vector<Row> expectedDisk{
        {QStringLiteral("Marca"), QStringLiteral("Samsung")},
        {QStringLiteral("Modelo"), QStringLiteral("Samsung SSD 980 PRO 1TB")},
        {QStringLiteral("Tipo"), QStringLiteral("SSD (estado sólido)")},
        {QStringLiteral("Conexão"), QStringLiteral("PCI Express (NVMe)")},
        {QStringLiteral("Localização"), QStringLiteral("Interno")},
        {QStringLiteral("Saúde (SMART)"), QStringLiteral("OK — verificado")},
        {QStringLiteral("Tamanho físico"), formatFileSize(1000204886016)},
        {QStringLiteral("Tamanho do bloco"), QStringLiteral("512 bytes")},
        {QStringLiteral("Firmware"), QStringLiteral("5B2QGXA7")},
        {QStringLiteral("TRIM"), QStringLiteral("Ativado")},
        {QStringLiteral("Link PCIe"), QStringLiteral("16.0 GT/s PCIe, x4")},
        {QStringLiteral("Identificador"), QStringLiteral("nvme0n1")},
    };
    EXPECT_EQ(disk.fields, expectedDisk);

    ASSERT_EQ(disk.partitions.size(), 3u);
    // The partition label names this one, the file system's label the next; neither falls back to
    // the name made from the type.
    EXPECT_EQ(disk.partitions[0].name, QStringLiteral("EFI system partition"));
    EXPECT_EQ(disk.partitions[0].type, QStringLiteral("EFI (inicialização)"));
    // A file system lying directly on its partition is not repeated as a volume of it.
    EXPECT_TRUE(disk.partitions[0].volumes.empty());
    EXPECT_EQ(disk.partitions[0].containerID, std::nullopt);
    EXPECT_EQ(disk.partitions[1].name, QStringLiteral("boot"));
    EXPECT_EQ(disk.partitions[1].type, QStringLiteral("Linux"));
    const DiskInfoReport::Partition &container = disk.partitions[2];
    EXPECT_EQ(container.id, QStringLiteral("nvme0n1p3"));
    EXPECT_EQ(container.size, 998594215936);
    // The container is the device directly on the partition, here the opened LUKS device, although
    // the volumes lie one level above that.
    EXPECT_EQ(container.containerID, QStringLiteral("cryptlvm"));
    EXPECT_EQ(container.containerFree, std::nullopt);
    // Root, home and swap, largest first, all behind the encryption.
    ASSERT_EQ(container.volumes.size(), 3u);
    // "/" gives the system role, the swap area the virtual memory role and /home the data role.
    // The root's name comes from its label, and the others keep their device names. Swap has no
    // fsused, so its use is 0, and "[SWAP]" is no real mount point, so it has none.
    const struct {
        const char *id;
        const char *name;
        const char *role;
        qint64 used;
        std::optional<QString> mountPoint;
    } expectedVolumes[] = {
        {"vg-home", "vg-home", "Dados (seus arquivos e apps)", 310'000'000'000, QStringLiteral("/home")},
        {"vg-root", "root", "Sistema (Linux)", 48'000'000'000, QStringLiteral("/")},
        {"vg-swap", "vg-swap", "Memória virtual (swap)", 0, std::nullopt},
    };
    // The fixed bound relies on the ASSERT_EQ of the size above; with fewer volumes the index
    // would run past the end.
    for (size_t i = 0; i < 3; ++i) {
        const DiskInfoReport::APFSVolume &volume = container.volumes[i];
        EXPECT_EQ(volume.id, QString::fromUtf8(expectedVolumes[i].id));
        EXPECT_EQ(volume.name, QString::fromUtf8(expectedVolumes[i].name));
        EXPECT_EQ(volume.role, QString::fromUtf8(expectedVolumes[i].role));
        EXPECT_EQ(volume.used, expectedVolumes[i].used);
        EXPECT_EQ(volume.mountPoint, expectedVolumes[i].mountPoint);
        EXPECT_TRUE(volume.encrypted) << i;
    }

    // The free row is computed in KiB and then scaled: 16777212 - 4194303 = 12582909 KiB.
    // /dev/dm-1 from the swaps file is matched to vg-swap by its kernel name, which gives both the
    // path shown and the encryption, as vg-swap lies on cryptlvm.
    const std::vector<Row> expectedSwap{
        {QStringLiteral("Tamanho atual"), formatFileSize(16777212LL * 1024)},
        {QStringLiteral("Em uso"), formatFileSize(4194303LL * 1024) + QStringLiteral(" (25%)")},
        {QStringLiteral("Livre"), formatFileSize((16777212LL - 4194303) * 1024)},
        {QStringLiteral("Criptografado"), QStringLiteral("Sim")},
        {QStringLiteral("Onde fica"), QStringLiteral("/dev/mapper/vg-swap")},
        {QStringLiteral("Pressão de memória"), QStringLiteral("Aviso")},
    };
    EXPECT_EQ(report.swapFields, expectedSwap);
    // A swap partition is an area but not a file, so it appears in the rows and not in this list.
    EXPECT_TRUE(report.swapFiles.empty());

    // Only the whole physical disk counts: the partition and the encrypted device would
    // count its bytes again.
    const std::vector<Row> expectedActivity{
        {QStringLiteral("Lido desde que ligou"), formatFileSize(2'000'000LL * 512)},
        {QStringLiteral("Gravado desde que ligou"), formatFileSize(4'000'000LL * 512)},
        {QStringLiteral("Ligado há"), QStringLiteral("1 d 1 h")},
    };
    EXPECT_EQ(report.activityFields, expectedActivity);
}

TEST_F(DiskInfoLoaderTest, UsbStick)
{
    const DiskInfoReport report = reportOf(laptopDevices, laptopMounts, "/media/ana/STICK");
    EXPECT_EQ(report.volumeName, QStringLiteral("STICK"));
    // The other disk of the same listing is encrypted; just the devices under this volume may
    // count.
    EXPECT_EQ(valueOf(report.volumeFields, "Criptografia"), QStringLiteral("Desativada"));
    EXPECT_EQ(valueOf(report.volumeFields, "Sistema de arquivos"), QStringLiteral("vfat"));
    ASSERT_EQ(report.disks.size(), 1u);
    const DiskInfoReport::PhysicalDisk &disk = report.disks[0];
    // The maker comes apart from the model in lsblk.
    EXPECT_EQ(disk.model, QStringLiteral("SanDisk Cruzer Blade"));
    EXPECT_EQ(valueOf(disk.fields, "Marca"), QStringLiteral("SanDisk"));
    EXPECT_EQ(valueOf(disk.fields, "Conexão"), QStringLiteral("USB"));
    EXPECT_EQ(valueOf(disk.fields, "Localização"), QStringLiteral("Externo"));
    EXPECT_EQ(valueOf(disk.fields, "Removível"), QStringLiteral("Sim"));
    EXPECT_EQ(valueOf(disk.fields, "Saúde (SMART)"), QStringLiteral("Não informado por este disco"));
    // The firmware file exists for the NVMe controller alone; without one the row is left out and
    // not filled with a dash.
    EXPECT_FALSE(labelsOf(disk.fields).contains(QStringLiteral("Firmware")));
    EXPECT_EQ(disk.scheme, QStringLiteral("MBR"));
    ASSERT_EQ(disk.partitions.size(), 1u);
    EXPECT_EQ(disk.partitions[0].name, QStringLiteral("STICK"));
    // This type name is not in the label table, so it is shown as lsblk gives it.
    EXPECT_EQ(disk.partitions[0].type, QStringLiteral("W95 FAT32 (LBA)"));
}

TEST_F(DiskInfoLoaderTest, BtrfsSubvolumeFoundOnItsPartition)
{
    // /home's subvolume has an anonymous device number of its own; its source is the partition.
    const DiskInfoReport report = reportOf(desktopDevices, desktopMounts, "/home");
    // The label belongs to the file system, so /home shows the same name that the root subvolume
    // would.
    EXPECT_EQ(report.volumeName, QStringLiteral("fedora"));
    EXPECT_EQ(valueOf(report.volumeFields, "Montado em"), QStringLiteral("/home"));
    EXPECT_EQ(valueOf(report.volumeFields, "Sistema de arquivos"), QStringLiteral("btrfs"));
    // Found although lsblk lists "/home" and "/" together on sda2.
    EXPECT_EQ(valueOf(report.volumeFields, "Identificador"), QStringLiteral("sda2"));
    EXPECT_EQ(valueOf(report.volumeFields, "Criptografia"), QStringLiteral("Desativada"));
    ASSERT_EQ(report.disks.size(), 1u);
    // "ATA" names no maker: every SATA disk says it.
    EXPECT_EQ(report.disks[0].model, QStringLiteral("Samsung SSD 870 EVO 1TB"));
    EXPECT_EQ(valueOf(report.disks[0].fields, "Conexão"), QStringLiteral("SATA"));
    ASSERT_EQ(report.disks[0].partitions.size(), 2u);
    EXPECT_TRUE(report.disks[0].partitions[1].volumes.empty());
    EXPECT_EQ(report.disks[0].partitions[1].containerID, std::nullopt);
    // This machine's swap area is unknown to lsblk here: shown by its kernel name, not encrypted.
    EXPECT_EQ(valueOf(report.swapFields, "Onde fica"), QStringLiteral("/dev/dm-1"));
    EXPECT_EQ(valueOf(report.swapFields, "Criptografado"), QStringLiteral("Não"));
}

TEST_F(DiskInfoLoaderTest, VirtualDiskWithoutModel)
{
    const DiskInfoReport report = reportOf(virtualDevices, virtualMounts, "/");
    // The root has no label here and its path has no last component to use, so it gets a fixed
    // name.
    EXPECT_EQ(report.volumeName, QStringLiteral("Computador"));
    ASSERT_EQ(report.disks.size(), 1u) << "the RAM disk holds nothing of the volume";
    const DiskInfoReport::PhysicalDisk &disk = report.disks[0];
    EXPECT_EQ(disk.id, QStringLiteral("vda"));
    // A null model is replaced by a text made from the device name. The brand is then that text's
    // first word, "Disco"; the vendor "0x1af4" appears in neither.
    EXPECT_EQ(disk.model, QStringLiteral("Disco vda"));
    EXPECT_EQ(valueOf(disk.fields, "Marca"), QStringLiteral("Disco"));
    EXPECT_EQ(valueOf(disk.fields, "Conexão"), QStringLiteral("—"));
    // The type follows the rota flag, which this virtual disk reports as true.
    EXPECT_EQ(valueOf(disk.fields, "Tipo"), QStringLiteral("HD (disco rígido)"));
    EXPECT_FALSE(labelsOf(disk.fields).contains(QStringLiteral("Removível")));
    EXPECT_EQ(disk.scheme, QStringLiteral("—"));
    EXPECT_TRUE(disk.partitions.empty());
}

TEST_F(DiskInfoLoaderTest, VolumesWithoutAKnownDevice)
{
    // Read-only, and its disk not in the listing.
    const DiskInfoReport photos = reportOf(laptopDevices, laptopMounts, "/media/ana/Old Photos");
    // Without a device there is no label, so the name is the last component of the mount point.
    EXPECT_EQ(photos.volumeName, QStringLiteral("Old Photos"));
    // Comes from the "ro" among the mount options; volumes mounted "rw" do not get this row.
    EXPECT_EQ(valueOf(photos.volumeFields, "Proteção"), QStringLiteral("Somente leitura"));
    EXPECT_TRUE(photos.disks.empty());
    const DiskInfoReport memory = reportOf(laptopDevices, laptopMounts, "/tmp");
    // The exact list shows that the encryption, identifier and UUID rows are left out when no
    // device is known, instead of claiming that encryption is off.
    EXPECT_EQ(labelsOf(memory.volumeFields),
        QStringList({QStringLiteral("Nome"), QStringLiteral("Montado em"), QStringLiteral("Sistema de arquivos"),
            QStringLiteral("Capacidade"), QStringLiteral("Usado"), QStringLiteral("Livre")}));
    EXPECT_EQ(valueOf(memory.volumeFields, "Sistema de arquivos"), QStringLiteral("tmpfs"));
    EXPECT_TRUE(memory.disks.empty());
}

TEST_F(DiskInfoLoaderTest, SwapAreasAndFiles)
{
    TestDir dir;
    // The two names test the order: compared as plain text, "swapfile10" would come before
    // "swapfile2", but the number 2 has to come first. The lengths differ from the 4 KiB in the
    // swaps file, so the expected 1000 and 3000 can come only from the files themselves.
    const FilePath ten = dir.createFile("swapfile10", QByteArray(3000, 'x'));
    const FilePath two = dir.createFile("swapfile2", QByteArray(1000, 'x'));
    // The columns after the type are size, use and priority, the first two in KiB.
    m_tree.setProcFile("swaps",
        QByteArray(swapHeading) + ten.bytes() + " file 4 0 -2\n" + two.bytes() + " file 4 0 -3\n"
            + "/media/ana/STICK/swapfile1 file 8 4 -4\n");
    DiskInfoReport report = reportOf(laptopDevices, laptopMounts, "/");
    ASSERT_EQ(report.swapFiles.size(), 3u);
    // Where the test folder lies decides where its files fall beside the stick's one.
    std::vector<DiskInfoReport::SwapFile> mine;
    for (const DiskInfoReport::SwapFile &file : report.swapFiles) {
        if (file.name != u"/media/ana/STICK/swapfile1")
            mine.push_back(file);
    }
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(mine[0].name, two.toString());
    EXPECT_EQ(mine[0].size, 1000);
    EXPECT_TRUE(mine[0].date);
    EXPECT_EQ(mine[1].name, ten.toString());
    EXPECT_EQ(mine[1].size, 3000);
    // Encrypted only when every area is: one lies on the unencrypted stick.
    EXPECT_EQ(valueOf(report.swapFields, "Criptografado"), QStringLiteral("Não"));
    // The areas are summed first: 4 KiB used of 4 + 4 + 8 = 16 KiB makes 4096 bytes and 25%.
    EXPECT_EQ(valueOf(report.swapFields, "Em uso"), formatFileSize(4096) + QStringLiteral(" (25%)"));

    // A swap file on the encrypted /home counts as encrypted, even unreadable to us.
    m_tree.setProcFile("swaps", QByteArray(swapHeading) + "/home/swapfile file 4 0 -2\n/dev/dm-1 partition 8 4 -4\n");
    report = reportOf(laptopDevices, laptopMounts, "/");
    EXPECT_EQ(valueOf(report.swapFields, "Criptografado"), QStringLiteral("Sim"));
    // Of the two areas just this one is a file; /dev/dm-1 counts for the rows alone.
    ASSERT_EQ(report.swapFiles.size(), 1u);
    // A file that cannot be examined stays in the list with size 0 and no date, so the user still
    // sees that it is in use.
    EXPECT_EQ(report.swapFiles[0].size, 0);
    EXPECT_FALSE(report.swapFiles[0].date);

    // No swap at all: no percentage of nothing, and nothing encrypted.
    m_tree.setProcFile("swaps", swapHeading);
    report = reportOf(laptopDevices, laptopMounts, "/");
    // Dividing by a total of 0 is avoided by leaving the percentage out.
    EXPECT_EQ(valueOf(report.swapFields, "Em uso"), formatFileSize(0));
    EXPECT_EQ(valueOf(report.swapFields, "Criptografado"), QStringLiteral("Não"));
    EXPECT_EQ(valueOf(report.swapFields, "Onde fica"), QStringLiteral("—"));

    // Pressure unreadable: five rows. Swap unreadable: none, and no files.
    m_tree.setProcFile("pressure/memory", std::nullopt);
    report = reportOf(laptopDevices, laptopMounts, "/");
    EXPECT_EQ(report.swapFields.size(), 5u);
    m_tree.setProcFile("swaps", std::nullopt);
    report = reportOf(laptopDevices, laptopMounts, "/");
    EXPECT_TRUE(report.swapFields.empty());
    EXPECT_TRUE(report.swapFiles.empty());
    // Activity comes from diskstats and uptime, so losing the swap data does not take its rows
    // away.
    EXPECT_EQ(report.activityFields.size(), 3u);
}

TEST_F(DiskInfoLoaderTest, PressureLevels)
{
    // The second row sits at exactly 10.00 and already gives "Aviso", so a limit there includes
    // its own value. The last row raises both the "some" and the "full" line, so it does not show
    // which of them makes the level critical.
    const struct {
        const char *text;
        const char *level;
    } cases[] = {
        {"some avg10=0.00 avg60=0 avg300=0 total=0\nfull avg10=0.00 avg60=0 avg300=0 total=0\n", "Normal"},
        {"some avg10=10.00 avg60=0 avg300=0 total=0\nfull avg10=0.00 avg60=0 avg300=0 total=0\n", "Aviso"},
        {"some avg10=60.00 avg60=0 avg300=0 total=0\nfull avg10=10.00 avg60=0 avg300=0 total=0\n", "Crítica"},
    };
    for (const auto &entry : cases) {
        // Written again on each pass; the next report has to read the file anew.
        m_tree.setProcFile("pressure/memory", QByteArray(entry.text));
        EXPECT_EQ(valueOf(reportOf(virtualDevices, virtualMounts, "/").swapFields, "Pressão de memória"),
            QString::fromUtf8(entry.level));
    }
}

TEST_F(DiskInfoLoaderTest, FailingDriveThroughUdisks)
{
    // Must stay alive until reportOf returns, because the health is asked for during the build.
    // The fixture's smartctl answers for nvme0n1 alone, so for /dev/sdx the failing state can come
    // only from this service.
    qb::test::UdisksStandIn udisks;
    ASSERT_TRUE(udisks.failure().isEmpty()) << udisks.failure().toStdString();
    const DiskInfoReport report = reportOf(R"json({"blockdevices": [
        {"name": "sdx", "kname": "sdx", "path": "/dev/sdx", "type": "disk", "model": "ST2000DM008-2FR102",
         "vendor": "ATA", "tran": "sata", "rota": true, "rm": false, "hotplug": false, "size": 2000398934016,
         "children": [{"name": "sdx1", "kname": "sdx1", "path": "/dev/sdx1", "type": "part", "fstype": "ext4",
                       "mountpoints": ["/srv"]}]}]})json",
        "50 1 8:1 / /srv rw - ext4 /dev/sdx1 rw\n", "/srv");
    ASSERT_EQ(report.disks.size(), 1u);
    EXPECT_EQ(
        valueOf(report.disks[0].fields, "Saúde (SMART)"), QStringLiteral("⚠️ Falhando — faça backup agora"));
    // The vendor "ATA" is passed over and the brand is taken from the "ST" at the start of the
    // model.
    EXPECT_EQ(valueOf(report.disks[0].fields, "Marca"), QStringLiteral("Seagate"));
}

// Runs on the real machine, so it checks only what holds on any of them: the mount point shown and
// the three activity rows.
TEST(DiskInfoLoader, LiveLoadOfTheRootAndOfAMemoryVolume)
{
    std::optional<FilePath> memory;
    for (const MountPoint &mount : mountPoints()) {
        // A tmpfs may be mounted where this user cannot measure it, so the first one with a
        // capacity is taken.
        if (mount.type == "tmpfs" && volumeCapacity(mount.path)) {
            memory = mount.path;
            break;
        }
    }
    const auto expectLoaded = [](const FilePath &place) {
        const DiskInfoReport report = DiskInfoLoader::load(place);
        EXPECT_EQ(valueOf(report.volumeFields, "Montado em"), place.toString());
        EXPECT_EQ(report.activityFields.size(), 3u);
    };
    expectLoaded(FilePath("/"));
    // A file deep inside a volume reports on the volume.
    TestDir dir;
    const FilePath deep = dir.createDir("a");
    // The test folder may lie on the root or on a volume of its own, such as a separate /tmp, so
    // the expected mount point is looked up and not written out.
    const std::optional<MountPoint> mount = mountHolding(deep);
    ASSERT_TRUE(mount);
    EXPECT_EQ(valueOf(DiskInfoLoader::load(deep).volumeFields, "Montado em"), mount->path.toString());

    // A container may mount no memory file system at all (or none we may measure).
    if (!memory)
        GTEST_SKIP() << "no tmpfs this user can measure is mounted here: the memory volume's report goes unchecked";
    // GTEST_SKIP returns from the test, so memory has a value whenever this line is reached.
    expectLoaded(*memory);
}

TEST(DiskInfoLoader, ToolsThatHangDoNotHoldTheLoad)
{
    // Stand-ins for a disk that never answers.
    FakeTools tools;
    // With exec, sleep takes the place of the shell, so ending the tool's process ends the sleep
    // too and leaves no child behind.
    tools.add("lsblk", "exec sleep 60\n");
    tools.add("smartctl", "exec sleep 60\n");
    QElapsedTimer clock;
    clock.start();
    // The real /proc and /sys are used; just the tools are replaced, each far slower than the
    // limit of 300 ms.
    const DiskInfoReport report = DiskInfoLoader::load(FilePath("/"), {"/proc", "/sys", 300ms});
    // Wide enough for a busy machine, yet half of what a single sleep lasts, so waiting for even
    // one tool to finish would fail.
    EXPECT_LT(clock.elapsed(), 30'000);
    // The volume's rows survive because the mount table does not come from lsblk. The disks do, so
    // without its answer that list is empty.
    EXPECT_EQ(valueOf(report.volumeFields, "Montado em"), QStringLiteral("/"));
    EXPECT_TRUE(report.disks.empty());
}
