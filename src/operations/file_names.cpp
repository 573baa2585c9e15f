#include "operations/file_names.h"

#include "platform/file_name.h"
#include "platform/texts.h"

namespace qb {

// The name itself when free, else the first free name with the n-th suffix before its
// extension, n counting from 1.
static FilePath firstFreeName(const QByteArray &name, const FilePath &folder, const NameTaken &taken,
    const std::function<QByteArray(qint64)> &suffix)
{
    const FilePath plain = folder.child(name);
    if (!taken(plain))
        return plain;
    const NameParts parts = NameParts::of(name);
    for (qint64 n = 1;; ++n) {
        const FilePath candidate = folder.child(parts.withSuffix(suffix(n)));
        if (!taken(candidate))
            return candidate;
    }
}

FilePath uniqueAddress(const QByteArray &name, const FilePath &folder, const NameTaken &taken)
{
    return firstFreeName(
        name, folder, taken, [](qint64 n) -> QByteArray { return " (" + QByteArray::number(n + 1) + ')'; });
}

FilePath duplicateAddress(const FilePath &folder, const QByteArray &name, const NameTaken &taken)
{
    return firstFreeName(name, folder, taken, [](qint64 n) {
        return FilePath::encode(n == 1 ? Quillbrook::tr(" - Cópia") : Quillbrook::tr(" - Cópia (%1)").arg(n));
    });
}

} // namespace qb
