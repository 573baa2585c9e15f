// A stored disk-usage analysis (a binary property list), as a damaged disk, another
// version or another program may have left it.
#include "support/fuzz_support.h"

#include "disk/disk_node.h"
#include "disk/disk_snapshot.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qb::fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<qb::DiskSnapshot> snapshot
        = qb::DiskSnapshot::decode(qb::fuzz::inputBytes(data, size).toByteArray());
    if (!snapshot)
        return 0;
    const qb::ScanResult result = snapshot->toResult();
    snapshot->largestFiles();
    // What was read is stored again unchanged. (A date at the very edge of what the
    // format holds may read but not be written: encode() then says so by giving nothing.)
    const QByteArray stored = snapshot->encode();
    if (stored.isEmpty())
        return 0;
    const std::optional<qb::DiskSnapshot> again = qb::DiskSnapshot::decode(stored);
    if (!again || again->encode() != stored)
        __builtin_trap();
    return 0;
}
