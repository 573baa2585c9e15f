#include "items/type_family.h"

#include <QHash>
#include <QMimeDatabase>
#include <QMutex>

namespace qb {

namespace {

constexpr unsigned bit(TypeFamily family)
{
    return 1u << unsigned(family);
}

// Canonical names as the shared MIME database reports them.
const char *const archiveTypes[] = {
    "application/zip",
    "application/x-tar",
    "application/gzip",
    "application/x-bzip",
    "application/x-bzip2",
    "application/x-xz",
    "application/x-lzma",
    "application/x-lzip",
    "application/x-lz4",
    "application/zstd",
    "application/x-compress",
    "application/x-7z-compressed",
    "application/vnd.rar",
    "application/x-cpio",
    "application/x-archive",
    "application/x-lha",
    "application/x-arj",
    "application/vnd.ms-cab-compressed",
    "application/x-xar",
    "application/x-stuffit",
    "application/x-compressed-tar",
    "application/x-bzip-compressed-tar",
    "application/x-bzip2-compressed-tar",
    "application/x-xz-compressed-tar",
    "application/x-lzma-compressed-tar",
    "application/x-lzip-compressed-tar",
    "application/x-lz4-compressed-tar",
    "application/x-zstd-compressed-tar",
    "application/x-tarz",
};

unsigned familiesOfType(const QMimeType &type)
{
    unsigned families = 0;
    for (const char *archive : archiveTypes) {
        if (type.name() == QLatin1String(archive))
            families |= bit(TypeFamily::archive);
    }
    QStringList names = type.allAncestors();
    names.prepend(type.name());
    for (const QString &name : names) {
        if (name.startsWith(QLatin1String("image/")))
            families |= bit(TypeFamily::image);
        else if (name.startsWith(QLatin1String("video/")))
            families |= bit(TypeFamily::video);
        else if (name.startsWith(QLatin1String("audio/")))
            families |= bit(TypeFamily::audio);
        else if (name == QLatin1String("application/pdf"))
            families |= bit(TypeFamily::pdf);
    }
    return families;
}

unsigned familiesOfExtension(const QString &extension)
{
    if (extension.isEmpty())
        return 0;
    static QMutex mutex;
    static QHash<QString, unsigned> known;
    QMutexLocker locker(&mutex);
    auto found = known.constFind(extension);
    if (found == known.cend()) {
        static const QMimeDatabase database;
        const QMimeType type = database.mimeTypeForFile(QLatin1String("x.") + extension, QMimeDatabase::MatchExtension);
        found = known.insert(extension, type.isValid() && !type.isDefault() ? familiesOfType(type) : 0);
    }
    return *found;
}

} // namespace

bool extensionBelongsTo(const QString &extension, TypeFamily family)
{
    return (familiesOfExtension(extension) & bit(family)) != 0;
}

} // namespace qb
