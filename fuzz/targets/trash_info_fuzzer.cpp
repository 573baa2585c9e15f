// A .trashinfo file as another program (or a damaged disk) left it in a trash's info/.
#include "support/fuzz_support.h"

#include "platform/trash/trash_info.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qb::fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = qb::fuzz::inputBytes(data, size).toByteArray();
    if (const std::optional<qb::TrashInfo> info = qb::TrashInfo::parse(text)) {
        // What is read must write back to a file that reads the same.
        const std::optional<qb::TrashInfo> again = qb::TrashInfo::parse(info->encoded());
        if (!again || again->path != info->path)
            __builtin_trap();
    }
    return 0;
}
