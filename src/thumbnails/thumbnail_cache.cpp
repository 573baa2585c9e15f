/*
 * Keeps finished thumbnails in one process-wide map whose keys change when the file does, so an
 * outdated picture is simply no longer asked for.
 */
#include "thumbnails/thumbnail_cache.h"

#include "items/file_item.h"

namespace qb {

ThumbnailCache &ThumbnailCache::shared()
{
    static ThumbnailCache instance;
    return instance;
}

QByteArray ThumbnailCache::key(const FileItem &item, qreal size)
{
    const qint64 modified = item.modified ? item.modified->toMSecsSinceEpoch() : 0;
    return item.url.bytes() + '#' + QByteArray::number(qint64(size)) + '@' + QByteArray::number(modified) + ':'
        + QByteArray::number(item.size.value_or(-1));
}

std::optional<QImage> ThumbnailCache::image(const QByteArray &key)
{
    if (const QImage *found = m_images.object(key))
        return *found;
    return std::nullopt;
}

void ThumbnailCache::insert(const QByteArray &key, const QImage &image)
{
    // The cache owns this copy and deletes it on eviction, hence lookups return by value.
    m_images.insert(key, new QImage(image));
}

} // namespace qb
