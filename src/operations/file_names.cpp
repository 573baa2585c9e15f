#include "operations/file_names.h"

#include "platform/file_name.h"
#include "platform/texts.h"

namespace qb {

FilePath uniqueAddress(const QByteArray &name, const FilePath &folder, const NameTaken &taken)
{
    const FilePath plain = folder.child(name);
    if (!taken(plain))
        return plain;
    const NameParts parts = NameParts::of(name);
    for (qint64 n = 2;; ++n) {
        const FilePath candidate = folder.child(parts.withSuffix(" (" + QByteArray::number(n) + ')'));
        if (!taken(candidate))
            return candidate;
    }
}

FilePath duplicateAddress(const FilePath &folder, const QByteArray &name, const NameTaken &taken)
{
    const FilePath plain = folder.child(name);
    if (!taken(plain))
        return plain;
    const NameParts parts = NameParts::of(name);
    for (qint64 i = 1;; ++i) {
        const QString suffix = i == 1 ? Quillbrook::tr(" - Cópia") : Quillbrook::tr(" - Cópia (%1)").arg(i);
        const FilePath candidate = folder.child(parts.withSuffix(FilePath::encode(suffix)));
        if (!taken(candidate))
            return candidate;
    }
}

QString folderDisplayName(const FilePath &folder)
{
    const FilePath standardized = folder.standardized();
    return standardized.isRoot() ? QStringLiteral("/") : standardized.lastComponent();
}

} // namespace qb
