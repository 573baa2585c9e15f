/*
 * Finds the icon of a file entry and keeps it by address, so that a repeated request is answered
 * from a hash. A miss goes to the provider, by default the theme lookup, which turns the name into
 * a MIME type and tries that type's icon names in order.
 */
#include "items/icon_cache.h"

#include "items/theme_icons.h"
#include "platform/desktop/content_type.h"
#include "platform/fs/file_status.h"

#include <QMimeDatabase>

namespace qb {

IconCache &IconCache::shared()
{
    static IconCache instance;
    return instance;
}

IconCache::IconCache(Provider provider) : m_provider(std::move(provider))
{
}

QIcon IconCache::icon(const FileItem &item)
{
    {
        QMutexLocker locker(&m_mutex);
        const auto found = m_cache.constFind(item.url);
        if (found != m_cache.cend())
            return *found;
    }
    // Looked up outside the lock; two simultaneous misses both ask and the last wins.
    const QIcon image = m_provider(item);
    QMutexLocker locker(&m_mutex);
    m_cache.insert(item.url, image);
    return image;
}

QIcon IconCache::icon(const FilePath &path, bool isFolder)
{
    // Only the address and the folder flag are set, which is all recordIcon reads; another
    // provider sees the remaining fields at their defaults.
    FileItem item;
    item.url = path;
    item.isDirectory = isFolder;
    return icon(item);
}

QIcon IconCache::themeIconFor(const QByteArray &name, bool isFolder)
{
    if (isFolder)
        return qb::themeIcon({QStringLiteral("inode-directory"), QStringLiteral("folder")});

    // The type the kind text names (FileItem::kindText), so that icon and kind agree.
    static const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForName(contentTypeForName(name));
    return qb::themeIcon(
        {type.iconName(), type.genericIconName(), QStringLiteral("application-x-generic"), QStringLiteral("unknown")});
}

QIcon IconCache::recordIcon(const FileItem &item)
{
    return themeIconFor(item.url.lastComponentBytes(), item.isDirectory);
}

QIcon IconCache::themeIcon(const FilePath &path)
{
    // A failed stat counts as not a folder, so a missing entry gets the icon its name suggests. A
    // link to a folder gets the folder icon.
    const std::optional<FileStatus> status = statPath(path, FollowLinks::yes);
    return themeIconFor(path.lastComponentBytes(), status && status->isDirectory());
}

} // namespace qb
