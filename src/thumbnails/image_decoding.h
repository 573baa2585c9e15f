#pragma once

#include "platform/fs/file_path.h"

#include <QImage>
#include <QObject>

#include <functional>

class QImageReader;

namespace qb {

// What one decode may cost: the decoded image as the reader allocates it, and the
// image as stored (the pixels a decoder walks through even when it scales down).
struct ImageLimits {
    qint64 allocationBytes;
    qint64 storedPixels;
};

// The largest decoded image the viewer accepts, in megabytes: a 12,000 × 8,000 photo
// takes 384 MB as 32-bit pixels, above Qt's default limit of 256 MB.
inline constexpr int imageAllocationLimitMB = 2048;
inline constexpr ImageLimits viewerImageLimits{qint64(imageAllocationLimitMB) * 1024 * 1024, qint64(1) << 29};
// Thumbnails are made by the hundred on a few worker threads: a picture that needs
// more than this at full size shows its icon instead. Formats that decode at a smaller
// size (JPEG, SVG) only count what they allocate; a 100-megapixel photo still passes.
inline constexpr ImageLimits thumbnailImageLimits{qint64(64) * 1024 * 1024, qint64(256) * 1000 * 1000};

// The image in the file at `path`, read by the raw path with its EXIF orientation
// applied; `prepare` may set the reader up (a scaled size) before it reads. The file
// alone is read: never a file it names (an SVG's linked images are left out), never a
// FIFO or device. A null image when the file cannot be opened or decoded, or when
// decoding it would pass `limits` (judged from its header before anything is
// allocated). Safe from any thread.
QImage decodeImageFile(
    const FilePath &path, const ImageLimits &limits, const std::function<void(QImageReader &)> &prepare = {});

// The whole image in the file at its full size, with its EXIF orientation applied, read
// by the raw path within the viewer's limits. A null image when the file cannot be read
// or decoded (a truncated or corrupt file, not an image, gone, too large). Safe from any
// thread.
QImage decodeWholeImage(const FilePath &path);

// Decodes `path` on a worker thread (decodeWholeImage) and hands the result to `done`
// on the main thread, unless `receiver` is gone by then.
void decodeWholeImageAsync(const FilePath &path, QObject *receiver, std::function<void(const QImage &)> done);

} // namespace qb
