/*
 * Sorts entries into images, videos and neither by asking the type families about the lower-cased
 * extension. The public tests go through a mediaKind overload, which rules out folders first,
 * except isImageOrVideoName, which goes straight to the name.
 */
#include "items/media_types.h"

#include "items/file_item.h"
#include "items/type_family.h"
#include "platform/fs/file_name.h"
#include "platform/fs/file_status.h"

namespace qb {

namespace {

enum class MediaKind { none, image, video };

MediaKind mediaKindOfName(const QByteArray &name)
{
    // The extension as everywhere else: the dot of a hidden name (".jpg") begins none.
    const QString extension = QString::fromUtf8(NameParts::of(name).extension).toLower();
    // Images are asked first: an extension claimed by both families would count as an image, and
    // isVideoFile would refuse it.
    if (extensionBelongsTo(extension, TypeFamily::image))
        return MediaKind::image;
    if (extensionBelongsTo(extension, TypeFamily::video))
        return MediaKind::video;
    return MediaKind::none;
}

MediaKind mediaKind(const FileItem &item)
{
    return item.isDirectory ? MediaKind::none : mediaKindOfName(item.url.lastComponentBytes());
}

MediaKind mediaKind(const FilePath &path)
{
    const std::optional<FileStatus> status = statPath(path, FollowLinks::yes);
    // An empty status makes the condition false, so a "clip.MP4" that cannot be read is still
    // looked up, as "mp4".
    return status && status->isDirectory() ? MediaKind::none : mediaKindOfName(path.lastComponentBytes());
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

bool isVideoFile(const FilePath &path)
{
    return mediaKind(path) == MediaKind::video;
}

bool isImageOrVideoFile(const FilePath &path)
{
    return mediaKind(path) != MediaKind::none;
}

bool isImageOrVideoName(const FilePath &path)
{
    return mediaKindOfName(path.lastComponentBytes()) != MediaKind::none;
}

} // namespace qb
