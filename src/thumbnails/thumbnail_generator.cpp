/*
 * Turns a file into a thumbnail by trying the cheapest source first: the desktop's shared cache,
 * then a recorded failure, then a real decode whose outcome is written back. A subject, taken once
 * at the start, carries the URI and modification time through all these steps, so what is stored
 * describes the file as it was before decoding. Cache files are matched by the texts embedded in
 * them, and failure records are checked the same way as pictures.
 */
#include "thumbnails/thumbnail_generator.h"

#include "platform/desktop/shared_thumbnails.h"
#include "platform/fs/file_contents.h"
#include "platform/fs/file_reading.h"
#include "platform/fs/file_status.h"
#include "thumbnails/image_decoding.h"
#include "thumbnails/thumbnail_png.h"

#include <QImageReader>

namespace qb {

namespace {

// Thumbnails are small; one that is not is no thumbnail.
constexpr qint64 maxThumbnailBytes = 8 * 1024 * 1024;

// The texts of a cache file that is valid for the subject; none when it is missing,
// unreadable, of another file or stale.
std::optional<QByteArray> validCacheFile(const FilePath &candidate, const ThumbnailSubject &subject)
{
    std::optional<QByteArray> png = readFileContents(candidate, maxThumbnailBytes);
    if (!png)
        return std::nullopt;
    // A text that is absent reads as an empty value, which never equals the decimal time, so a PNG
    // without these keys is rejected. Times compare in whole seconds.
    const QHash<QByteArray, QByteArray> texts = pngTexts(*png);
    if (texts.value("Thumb::URI") != subject.uri
        || texts.value("Thumb::MTime") != QByteArray::number(subject.modifiedSeconds))
        return std::nullopt;
    return png;
}

QByteArray cachePng(const ThumbnailSubject &subject, const QImage &image)
{
    return pngWithTexts(image,
        {{"Thumb::URI", subject.uri}, {"Thumb::MTime", QByteArray::number(subject.modifiedSeconds)},
            {"Thumb::Size", QByteArray::number(subject.size)}, {"Software", "Quillbrook"}});
}

} // namespace

// Both sides must fit: 4000 × 3000 at 256 becomes 256 × 192, while 200 × 100 comes back untouched.
// A null image stays null, which lets callers pass a failed decode straight through.
QImage fittedThumbnail(const QImage &image, int pixelSize)
{
    if (image.isNull() || (image.width() <= pixelSize && image.height() <= pixelSize))
        return image;
    return image.scaled(pixelSize, pixelSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

std::optional<ThumbnailSubject> thumbnailSubject(const FilePath &file)
{
    // Opened merely to prove that it can be read; the handle is dropped at once.
    if (!openRegularFileForReading(file))
        return std::nullopt;
    // Links are followed, so the time and size are those of the target, whose edits must make the
    // thumbnail stale.
    const std::optional<FileStatus> status = statPath(file, FollowLinks::yes);
    if (!status || status->isDirectory())
        return std::nullopt;
    ThumbnailSubject subject{file, sharedThumbnailUri(file), qint64(status->modified.tv_sec), status->size};
    subject.shared = !subject.uri.isEmpty() && !file.standardized().isSameOrInside(sharedThumbnailsRoot());
    return subject;
}

QImage sharedCacheThumbnail(const ThumbnailSubject &subject, int pixelSize)
{
    if (!subject.shared)
        return {};
    for (const FilePath &candidate : sharedThumbnailCandidates(subject.file, pixelSize)) {
        // A candidate that is stale or does not decode is passed over, and the next one gets its
        // chance.
        if (const std::optional<QByteArray> png = validCacheFile(candidate, subject)) {
            const QImage image = QImage::fromData(*png, "png");
            if (!image.isNull())
                return fittedThumbnail(image, pixelSize);
        }
    }
    return {};
}

bool hasFailureRecord(const ThumbnailSubject &subject)
{
    return subject.shared && validCacheFile(sharedThumbnailFailureRecord(subject.file), subject).has_value();
}

void storeSharedThumbnail(const ThumbnailSubject &subject, int pixelSize, const QImage &image)
{
    if (!subject.shared || image.isNull())
        return;
    // The requested size picks the folder, but the picture is fitted to that folder's own side. A
    // failed write is ignored, since the cache only saves later work.
    const QByteArray png = cachePng(subject, fittedThumbnail(image, sharedThumbnailSide(pixelSize)));
    if (!png.isEmpty())
        (void)storeSharedThumbnailFile(sharedThumbnailTarget(subject.file, pixelSize), png);
}

void storeFailureRecord(const ThumbnailSubject &subject)
{
    if (!subject.shared)
        return;
    // The record is an empty picture: one transparent pixel.
    QImage empty(1, 1, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    const QByteArray png = cachePng(subject, empty);
    if (!png.isEmpty())
        (void)storeSharedThumbnailFile(sharedThumbnailFailureRecord(subject.file), png);
}

QImage decodedImageThumbnail(const FilePath &file, int pixelSize, const ImageLimits &limits)
{
    return fittedThumbnail(decodeImageFile(file, limits,
                               [pixelSize](QImageReader &reader) {
                                   // Known from the header, before any pixels are decoded. When
                                   // the format cannot tell its size, the image is decoded whole
                                   // and the outer call scales it down. The bounds are square, so
                                   // a later rotation still fits.
                                   const QSize stored = reader.size();
                                   if (stored.isValid() && (stored.width() > pixelSize || stored.height() > pixelSize))
                                       reader.setScaledSize(stored.scaled(pixelSize, pixelSize, Qt::KeepAspectRatio));
                               }),
        pixelSize);
}

FileThumbnail makeFileThumbnail(const FilePath &file, int pixelSize, ThumbnailSource source)
{
    FileThumbnail result{{}, thumbnailSubject(file), false};
    if (!result.subject)
        return result;
    const ThumbnailSubject &subject = *result.subject;
    result.image = sharedCacheThumbnail(subject, pixelSize);
    // A failure record ends the request with a null image, which spares a broken file from being
    // decoded on every showing.
    if (!result.image.isNull() || hasFailureRecord(subject))
        return result;
    if (source == ThumbnailSource::video) {
        result.needsVideoFrame = true;
        return result;
    }
    // Made at the side of the folder it is kept in, so that a later request of another
    // size within that folder finds it.
    const int side = subject.shared ? std::max(pixelSize, sharedThumbnailSide(pixelSize)) : pixelSize;
    // May be larger than asked: with a folder side of 256, a request for 176 decodes at 256,
    // stores that, and returns it scaled to 176.
    const QImage image = decodedImageThumbnail(file, side);
    if (!image.isNull())
        storeSharedThumbnail(subject, pixelSize, image);
    else if (source == ThumbnailSource::image)
        storeFailureRecord(subject);
    result.image = fittedThumbnail(image, pixelSize);
    return result;
}

} // namespace qb
