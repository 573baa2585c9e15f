// A stored disk-usage analysis (a binary property list), as a damaged disk, another
// version or another program may have left it.
#include "support/fuzz_support.h"

#include "disk/disk_node.h"
#include "disk/disk_snapshot.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qb::fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<qb::DiskSnapshot> snapshot =
        qb::DiskSnapshot::decode(qb::fuzz::inputBytes(data, size).toByteArray());
    if (!snapshot)
        return 0;
    const qb::ScanResult result = snapshot->toResult();
    snapshot->largestFiles();
    // What is stored reads back unchanged. The first storing may drop what the file
    // holds twice (a key, a path) and fit values to what the format holds (a date at its
    // very edge cannot be written: encode() then gives nothing); what it stores must read
    // back the same once more. Values, not bytes, are compared: the library may lay out
    // the same list in another order.
    const QByteArray stored = snapshot->encode();
    if (stored.isEmpty())
        return 0;
    std::optional<qb::DiskSnapshot> once = qb::DiskSnapshot::decode(stored);
    if (!once)
        __builtin_trap();
    std::optional<qb::DiskSnapshot> twice = qb::DiskSnapshot::decode(once->encode());
    if (!twice)
        __builtin_trap();
    if (std::isnan(once->duration) && std::isnan(twice->duration))
        once->duration = twice->duration = 0; // NaN equals nothing, itself included
    if (*once != *twice)
        __builtin_trap();
    return 0;
}
