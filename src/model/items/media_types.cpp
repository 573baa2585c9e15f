/*
 * Sorts files into image, video or neither by the extension of their name, looked up in the MIME
 * database; contents are not read. The overloads for an item use its folder flag, while those for
 * a path stat it first and so may wait on its mount.
 */
#include "model/items/media_types.h"

#include "model/items/file_item.h"
#include "platform/file_status.h"

#include <QMimeDatabase>

namespace qb {

namespace {

enum class MediaKind { none, image, video };

bool hasPrefixedName(const QMimeType &type, QLatin1StringView prefix)
{
    if (type.name().startsWith(prefix))
        return true;
    // A type named under another group still counts when it descends from one with the prefix.
    const QStringList ancestors = type.allAncestors();
    return std::any_of(
        ancestors.cbegin(), ancestors.cend(), [&](const QString &name) { return name.startsWith(prefix); });
}

MediaKind mediaKindOfName(const QByteArray &name)
{
    const qsizetype dot = name.lastIndexOf('.');
    // “README” and “notes.” have no extension and stop here. “.png” has its dot at 0 and goes on,
    // and “Photo.JPG” is looked up as “x.jpg”.
    if (dot < 0 || dot + 1 == name.size())
        return MediaKind::none;
    // Only the extension decides, so the lookup is made for a stand-in name.
    const QString probe = QStringLiteral("x.") + QString::fromUtf8(name.mid(dot + 1)).toLower();
    static const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForFile(probe, QMimeDatabase::MatchExtension);
    // The default type is what the database answers for an extension it does not know.
    if (!type.isValid() || type.isDefault())
        return MediaKind::none;
    if (hasPrefixedName(type, QLatin1StringView("image/")))
        return MediaKind::image;
    if (hasPrefixedName(type, QLatin1StringView("video/")))
        return MediaKind::video;
    return MediaKind::none;
}

MediaKind mediaKind(const FileItem &item)
{
    return item.isDirectory ? MediaKind::none : mediaKindOfName(item.url.lastComponentBytes());
}

MediaKind mediaKind(const FilePath &url)
{
    const std::optional<FileStatus> status = statPath(url, FollowLinks::Yes);
    // A path that cannot be read is judged by its name, so a missing “a.png” is still an image.
    return status && status->isDirectory() ? MediaKind::none : mediaKindOfName(url.lastComponentBytes());
}

} // namespace

bool isVideoFile(const FileItem &item)
{
    return mediaKind(item) == MediaKind::video;
}

bool isImageOrVideoFile(const FileItem &item)
{
    return mediaKind(item) != MediaKind::none;
}

bool isVideoFile(const FilePath &url)
{
    return mediaKind(url) == MediaKind::video;
}

bool isImageOrVideoFile(const FilePath &url)
{
    return mediaKind(url) != MediaKind::none;
}

} // namespace qb
