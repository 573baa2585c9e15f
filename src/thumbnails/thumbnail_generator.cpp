#include "thumbnails/thumbnail_generator.h"

#include "platform/desktop/shared_thumbnails.h"
#include "platform/fs/file_reading.h"
#include "platform/fs/file_status.h"
#include "thumbnails/image_decoding.h"

#include <QFile>
#include <QHash>
#include <QImageReader>

namespace qb {

namespace {

// A zlib stream as PNG text chunks hold it; the texts of a thumbnail are short.
QByteArray inflated(const QByteArray &stream)
{
    // qUncompress wants the size first: an upper bound serves.
    return qUncompress(QByteArray("\x00\x01\x00\x00", 4) + stream);
}

// The text chunks of a PNG file (tEXt, zTXt and iTXt) by keyword. QImageReader cannot
// give these: it splits keys at their first colon, and the thumbnail keys are
// "Thumb::URI" and "Thumb::MTime".
QHash<QByteArray, QByteArray> pngTexts(const QByteArray &png)
{
    QHash<QByteArray, QByteArray> texts;
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!png.startsWith(signature))
        return texts;
    qsizetype at = signature.size();
    while (at + 12 <= png.size()) {
        const quint32 length = (quint32(quint8(png[at])) << 24) | (quint32(quint8(png[at + 1])) << 16)
            | (quint32(quint8(png[at + 2])) << 8) | quint32(quint8(png[at + 3]));
        const QByteArray type = png.mid(at + 4, 4);
        if (length > quint32(png.size() - at - 12) || type == "IDAT" || type == "IEND")
            break;
        const QByteArray data = png.mid(at + 8, qsizetype(length));
        const qsizetype keyEnd = data.indexOf('\0');
        if (keyEnd > 0 && type == "tEXt") {
            texts.insert(data.left(keyEnd), data.mid(keyEnd + 1));
        } else if (keyEnd > 0 && type == "zTXt") {
            texts.insert(data.left(keyEnd), inflated(data.mid(keyEnd + 2)));
        } else if (keyEnd > 0 && type == "iTXt" && data.size() > keyEnd + 2) {
            // Keyword, compression flag and method, language tag, translated keyword, text.
            const bool compressed = data[keyEnd + 1] != 0;
            const qsizetype language = data.indexOf('\0', keyEnd + 3);
            const qsizetype translated = language < 0 ? -1 : data.indexOf('\0', language + 1);
            if (translated >= 0) {
                const QByteArray text = data.mid(translated + 1);
                texts.insert(data.left(keyEnd), compressed ? inflated(text) : text);
            }
        }
        at += 12 + qsizetype(length);
    }
    return texts;
}

// Scales down to fit; never up.
QImage fitted(const QImage &image, int pixelSize)
{
    if (image.isNull() || (image.width() <= pixelSize && image.height() <= pixelSize))
        return image;
    return image.scaled(pixelSize, pixelSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QImage sharedCacheThumbnail(const FilePath &file, int pixelSize)
{
    const std::optional<FileStatus> status = statPath(file, FollowLinks::yes);
    if (!status || status->isDirectory())
        return {};
    const QByteArray uri = sharedThumbnailUri(file);
    const QByteArray mtime = QByteArray::number(qint64(status->modified.tv_sec));
    for (const FilePath &candidate : sharedThumbnailCandidates(file, pixelSize)) {
        UniqueFd fd = openRegularFileForReading(candidate);
        if (!fd)
            continue;
        QFile device;
        if (!device.open(fd.release(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            continue;
        // Thumbnails are small; one that is not is no thumbnail.
        const QByteArray png = device.read(8 * 1024 * 1024);
        const QHash<QByteArray, QByteArray> texts = pngTexts(png);
        if (texts.value("Thumb::URI") != uri || texts.value("Thumb::MTime") != mtime)
            continue;
        const QImage image = QImage::fromData(png, "png");
        if (!image.isNull())
            return fitted(image, pixelSize);
    }
    return {};
}

QImage decodedImageThumbnail(const FilePath &file, int pixelSize, const ImageLimits &limits)
{
    return fitted(decodeImageFile(file, limits,
                      [pixelSize](QImageReader &reader) {
                          const QSize stored = reader.size();
                          if (stored.isValid() && (stored.width() > pixelSize || stored.height() > pixelSize))
                              reader.setScaledSize(stored.scaled(pixelSize, pixelSize, Qt::KeepAspectRatio));
                      }),
        pixelSize);
}

} // namespace qb
