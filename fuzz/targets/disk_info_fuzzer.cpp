// The mount table and lsblk's device tree as the disk-details sheet reads them.
#include "support/fuzz_support.h"

#include "disk/disk_info_loader.h"

#include <chrono>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qb::fuzz::setUp();
    return 0;
}

// The parts are /proc/self/mountinfo, lsblk's JSON and /proc/swaps (where the swap
// files are). The report of every mount is built from them. The SMART verdict of a disk
// comes from UDisks2, out of reach here (no bus), or from smartctl, which is not
// installed on the machines that fuzz; /sys is an empty folder.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<QByteArray> parts = qb::fuzz::splitParts(qb::fuzz::inputBytes(data, size), 3);
    static const qb::DiskInfoSources sources = [] {
        const qb::FilePath proc = qb::fuzz::scratchFolder().child(QByteArrayLiteral("proc"));
        const qb::FilePath sys = qb::fuzz::scratchFolder().child(QByteArrayLiteral("sys"));
        qb::fuzz::makeFolder(proc);
        qb::fuzz::makeFolder(sys);
        return qb::DiskInfoSources{proc.bytes(), sys.bytes(), std::chrono::milliseconds(100)};
    }();
    qb::fuzz::writeFile(qb::FilePath(sources.procRoot + "/swaps"), parts[2]);
    qb::DiskInfoVolumeFacts facts;
    facts.mounts = qb::parseMountInfo(parts[0]);
    facts.devices = qb::parseBlockDevices(parts[1]);
    for (const qb::MountPoint &mount : facts.mounts) {
        facts.mount = mount;
        qb::DiskInfoLoader::build(facts, sources);
    }
    return 0;
}
