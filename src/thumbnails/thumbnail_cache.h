#pragma once

#include <QByteArray>
#include <QCache>
#include <QImage>

#include <optional>

namespace qb {

struct FileItem;

// The process's thumbnails in memory, at most `capacity` of them (the least recently
// used go first). Main thread only. Nothing is written to disk.
class ThumbnailCache final {
public:
    static constexpr int capacity = 1500;

    static ThumbnailCache &shared();

    // The item's path, "#", the size in points truncated to an integer, then "@" with
    // the item's modification time and size, so that an edited file gets a new
    // thumbnail: "/tmp/a.jpg#88@1700000000000:5120".
    static QByteArray key(const FileItem &item, qreal size);

    std::optional<QImage> image(const QByteArray &key);
    void insert(const QByteArray &key, const QImage &image);
    void clear() { m_images.clear(); }

private:
    QCache<QByteArray, QImage> m_images{capacity};
};

} // namespace qb
