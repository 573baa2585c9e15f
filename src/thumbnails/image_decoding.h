#pragma once

#include "platform/fs/file_path.h"

#include <QImage>
#include <QObject>

#include <functional>

class QImageReader;

namespace qb {

// The largest decoded image the viewer accepts, in megabytes: a 12,000 × 8,000 photo
// takes 384 MB as 32-bit pixels, above Qt's default limit of 256 MB.
inline constexpr int imageAllocationLimitMB = 2048;

// The image in the file at `path`, read by the raw path with its EXIF orientation
// applied; `prepare` may set the reader up (a scaled size) before it reads. A null
// image when the file cannot be opened or decoded. Safe from any thread.
QImage decodeImageFile(const FilePath &path, const std::function<void(QImageReader &)> &prepare = {});

// The whole image in the file at its full size, with its EXIF orientation applied, read
// by the raw path. A null image when the file cannot be read or decoded (a truncated or
// corrupt file, not an image, gone). Safe from any thread; raises the image reader's
// allocation limit to imageAllocationLimitMB the first time.
QImage decodeWholeImage(const FilePath &path);

// Decodes `path` on a worker thread (decodeWholeImage) and hands the result to `done`
// on the main thread, unless `receiver` is gone by then.
void decodeWholeImageAsync(const FilePath &path, QObject *receiver, std::function<void(const QImage &)> done);

} // namespace qb
