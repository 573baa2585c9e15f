// The /proc files the system monitor's sampler reads, as a kernel of another version
// (or a container's fake /proc) may write them.
#include "support/fuzz_support.h"

#include "monitor/sampler.h"

#include <memory>

namespace {

// What each part of an input becomes, under the fake /proc.
const QByteArray procFiles[] = {
    "stat",
    "meminfo",
    "diskstats",
    "net/dev",
    "4242/stat",
    "4242/status",
};

const qb::FilePath &procRoot()
{
    static const qb::FilePath root = [] {
        const qb::FilePath scratch = qb::fuzz::scratchFolder();
        const qb::FilePath proc = scratch.child(QByteArrayLiteral("proc"));
        qb::fuzz::makeFolder(proc);
        qb::fuzz::makeFolder(proc.child(QByteArrayLiteral("net")));
        qb::fuzz::makeFolder(proc.child(QByteArrayLiteral("4242")));
        // Disks with a device behind them, whose lines of diskstats count.
        const qb::FilePath block = scratch.child(QByteArrayLiteral("sys"));
        qb::fuzz::makeFolder(block);
        qb::fuzz::makeFolder(block.child(QByteArrayLiteral("block")));
        for (const QByteArray &name : {QByteArrayLiteral("sda"), QByteArrayLiteral("nvme0n1")}) {
            const qb::FilePath disk = block.child(QByteArrayLiteral("block")).child(name);
            qb::fuzz::makeFolder(disk);
            qb::fuzz::makeFolder(disk.child(QByteArrayLiteral("device")));
        }
        return proc;
    }();
    return root;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qb::fuzz::setUp();
    procRoot();
    return 0;
}

// The parts are, in order, the files of procFiles. A sampler lives through many inputs,
// as the monitor's does: every input is its next reading, measured against the one
// before. It is made anew now and then, since it keeps the name of every user it met,
// which on a real host are few and here are whatever numbers the inputs hold.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static qint64 clock = 0;
    static std::unique_ptr<qb::Sampler> sampler;
    static int readings = 0;
    if (!sampler || ++readings % 10'000 == 0) {
        sampler = std::make_unique<qb::Sampler>(qb::SamplerSources{procRoot().bytes(),
            procRoot().parent().child(QByteArrayLiteral("sys")).bytes(), [] { return clock += 1'000'000'000; }});
    }
    const std::vector<QByteArray> parts = qb::fuzz::splitParts(qb::fuzz::inputBytes(data, size), std::size(procFiles));
    for (size_t i = 0; i < parts.size(); ++i)
        qb::fuzz::writeFile(qb::FilePath(procRoot().bytes() + '/' + procFiles[i]), parts[i]);
    sampler->sample(true);
    return 0;
}
