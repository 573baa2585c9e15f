#pragma once

#include "platform/fs/file_path.h"
#include "thumbnails/image_decoding.h"

#include <QByteArray>
#include <QImage>

#include <optional>

// Thumbnails made from files, for the thumbnail loader's worker threads, kept in the
// desktop's shared thumbnail cache. Files are read by their raw path (names that are
// not UTF-8 work); a null image means the function cannot serve. Safe to call from
// any thread.
namespace qb {

// What the shared cache knows a file by, read before its thumbnail is made: a file
// edited meanwhile gets a thumbnail that reads as stale, never one that reads as fresh.
struct ThumbnailSubject {
    FilePath file;
    QByteArray uri;
    qint64 modifiedSeconds = 0;
    qint64 size = 0;
    // The shared cache may be read and written for the file: false for the cache's
    // own files, whose thumbnails would only feed the cache with copies of itself.
    bool shared = false;
};

// The subject of `file`; none when it cannot be opened for reading. The cache is then
// neither read nor written for it, so that a thumbnail never shows what the file's
// permissions hide.
std::optional<ThumbnailSubject> thumbnailSubject(const FilePath &file);

// The shared cache's thumbnail of the file, when it holds one at least `pixelSize`
// across whose Thumb::URI names this file and whose Thumb::MTime is the file's
// modification time (a stale thumbnail of an edited file is not used), scaled to fit
// `pixelSize`.
QImage sharedCacheThumbnail(const ThumbnailSubject &subject, int pixelSize);

// Whether Quillbrook already failed to make a thumbnail of the file as it is now.
bool hasFailureRecord(const ThumbnailSubject &subject);

// Stores `image`, made for `pixelSize`, in the size folder that request reads from,
// scaled to fit that folder's side. Nothing is stored for a subject that is not shared.
void storeSharedThumbnail(const ThumbnailSubject &subject, int pixelSize, const QImage &image);

// Records that no thumbnail could be made of the file as it is now.
void storeFailureRecord(const ThumbnailSubject &subject);

// The image in the file, decoded at no more than `pixelSize` across (formats that can
// decode at a smaller size do so) with its EXIF orientation applied, within `limits`.
QImage decodedImageThumbnail(const FilePath &file, int pixelSize, const ImageLimits &limits = thumbnailImageLimits);

// What a worker does with one request.
enum class ThumbnailSource {
    image, // an image by its name: decoded, and a failure is recorded
    video, // needs a frame from the video frame grabber, which runs on the main thread
    other, // tried as an image, but a failure is not the file's fault and goes unrecorded
};

struct FileThumbnail {
    QImage image; // fitted to the size asked; null when there is none (yet)
    std::optional<ThumbnailSubject> subject;
    bool needsVideoFrame = false;
};

// The thumbnail of `file` at `pixelSize`: the shared cache's when it holds a valid
// one; none when a failure is recorded; otherwise decoded (at the side of the size
// folder, which then receives it) unless `source` is video.
FileThumbnail makeFileThumbnail(const FilePath &file, int pixelSize, ThumbnailSource source);

// Scales down to fit; never up.
QImage fittedThumbnail(const QImage &image, int pixelSize);

} // namespace qb
