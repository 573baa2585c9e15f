#pragma once

#include "platform/fs/file_path.h"
#include "thumbnails/image_decoding.h"

#include <QImage>

// Thumbnails made from files, for the thumbnail loader's worker threads. Both read the
// file by its raw path (names that are not UTF-8 work) and return a null image when
// they cannot serve. Safe to call from any thread.
namespace qb {

// The desktop's shared thumbnail of the file, when the cache holds one at least
// `pixelSize` across whose Thumb::URI names this file and whose Thumb::MTime is the
// file's modification time (a stale thumbnail of an edited file is not used), scaled
// to fit `pixelSize`.
QImage sharedCacheThumbnail(const FilePath &file, int pixelSize);

// The image in the file, decoded at no more than `pixelSize` across (formats that can
// decode at a smaller size do so) with its EXIF orientation applied, within `limits`.
QImage decodedImageThumbnail(const FilePath &file, int pixelSize, const ImageLimits &limits = thumbnailImageLimits);

} // namespace qb
