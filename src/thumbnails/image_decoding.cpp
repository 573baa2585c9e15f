#include "thumbnails/image_decoding.h"

#include "platform/fs/file_reading.h"
#include "thumbnails/svg_references.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPointer>
#include <QThreadPool>

#include <zlib.h>

#include <mutex>
#include <optional>

namespace qb {

namespace {

// Larger than any drawing a person makes, small enough to hold in memory on a worker.
constexpr qint64 maxSvgBytes = 64 * 1024 * 1024;

bool isSvg(const QByteArray &format)
{
    return format == "svg" || format == "svgz";
}

// The gzip stream `data` inflated, when it holds no more than `limit` bytes.
std::optional<QByteArray> gunzipped(const QByteArray &data, qint64 limit)
{
    z_stream stream{};
    // 16 + MAX_WBITS: a gzip header, not a zlib one.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    QByteArray inflated;
    char chunk[64 * 1024];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        inflated.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
        if (inflated.size() > limit)
            status = Z_MEM_ERROR;
        else if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            status = Z_DATA_ERROR; // cut short
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return std::nullopt;
    return inflated;
}

// The SVG text in `device`, inflated when it is compressed.
std::optional<QByteArray> svgText(QIODevice &device)
{
    // Read to the size the file has: a buffer of the largest size allowed, for every
    // small drawing, would cost more than drawing it.
    const qint64 size = device.size();
    if (size > maxSvgBytes)
        return std::nullopt;
    QByteArray data = device.read(size + 1);
    if (data.size() > size)
        return std::nullopt; // it grew while read
    if (data.startsWith("\x1f\x8b"))
        return gunzipped(data, maxSvgBytes);
    return data;
}

// The bytes one pixel of the image the reader makes takes.
qint64 bytesPerPixel(const QImageReader &reader)
{
    const QImage::Format format = reader.imageFormat();
    if (format == QImage::Format_Invalid)
        return 4;
    return std::max<qint64>(4, (QImage::toPixelFormat(format).bitsPerPixel() + 7) / 8);
}

// The size of the image the decoder of `format` allocates for an image stored at
// `stored` and asked for at `scaled`. Most decode whole and then scale; an SVG is drawn
// at the size asked; libjpeg decodes at a half, a quarter or an eighth, as Qt picks
// from the two sizes.
QSize allocatedSize(const QByteArray &format, QSize stored, QSize scaled)
{
    if (scaled.isEmpty())
        return stored;
    if (isSvg(format))
        return scaled;
    if (format == "jpeg" || format == "jpg") {
        const int ratio = std::min(stored.width() / scaled.width(), stored.height() / scaled.height());
        const int denominator = ratio >= 8 ? 8 : ratio >= 4 ? 4 : ratio >= 2 ? 2 : 1;
        return {(stored.width() + denominator - 1) / denominator, (stored.height() + denominator - 1) / denominator};
    }
    return stored;
}

// The size of the image as stored, as large as any the decoder may allocate for it.
// Qt's GIF reader tells the first frame's size but allocates the logical screen's, which
// the header states apart.
QSize storedSize(QImageReader &reader, const QByteArray &format)
{
    const QSize size = reader.size();
    if (format != "gif" || !reader.device())
        return size;
    const QByteArray header = reader.device()->peek(10);
    if (header.size() < 10)
        return size;
    const auto word = [&](int at) { return int(quint8(header[at])) | int(quint8(header[at + 1])) << 8; };
    return size.expandedTo(QSize(word(6), word(8)));
}

// Whether the image `reader` is set up to read stays within `limits`, judged from its
// header. An image that does not tell its size is not read: there is nothing to judge.
bool withinLimits(QImageReader &reader, const QByteArray &format, const ImageLimits &limits)
{
    const QSize stored = storedSize(reader, format);
    if (stored.isEmpty())
        return false;
    // A drawing costs what it is drawn at; a raster image is decoded through whole.
    if (!isSvg(format) && qint64(stored.width()) * stored.height() > limits.storedPixels)
        return false;
    const QSize allocated = allocatedSize(format, stored, reader.scaledSize());
    return qint64(allocated.width()) * allocated.height() * bytesPerPixel(reader) <= limits.allocationBytes;
}

QImage readWithin(QImageReader &reader, const QByteArray &format, const ImageLimits &limits,
    const std::function<void(QImageReader &)> &prepare)
{
    // Only the decoder picked from the content: none other tries the bytes after it.
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    if (prepare)
        prepare(reader);
    if (!withinLimits(reader, format, limits))
        return {};
    return reader.read();
}

QImage decodeSvg(QIODevice &device, const ImageLimits &limits, const std::function<void(QImageReader &)> &prepare)
{
    const std::optional<QByteArray> text = svgText(device);
    if (!text)
        return {};
    // The renderer keeps every image the drawing holds: together they share one budget.
    qint64 embeddedBytes = 0;
    const std::optional<QByteArray> safe = svgWithoutExternalReferences(*text, [&](const QByteArray &bytes) {
        QBuffer buffer;
        buffer.setData(bytes);
        if (!buffer.open(QIODevice::ReadOnly))
            return false;
        QImageReader embedded(&buffer);
        const QByteArray format = embedded.format();
        if (format.isEmpty() || isSvg(format) || !withinLimits(embedded, format, limits))
            return false;
        const QSize stored = storedSize(embedded, format);
        embeddedBytes += qint64(stored.width()) * stored.height() * bytesPerPixel(embedded);
        return embeddedBytes <= limits.allocationBytes;
    });
    if (!safe)
        return {};
    QBuffer buffer;
    buffer.setData(*safe);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer, "svg");
    return readWithin(reader, "svg", limits, prepare);
}

} // namespace

QImage decodeImageFile(
    const FilePath &path, const ImageLimits &limits, const std::function<void(QImageReader &)> &prepare)
{
    // Qt holds every reader in the process to one limit of its own, checked as a
    // decoder allocates. It is set once to the largest any caller may use; each read
    // keeps to its own limits by the header, before it decodes.
    static std::once_flag qtLimitSet;
    std::call_once(qtLimitSet, [] {
        if (QImageReader::allocationLimit() < imageAllocationLimitMB)
            QImageReader::setAllocationLimit(imageAllocationLimitMB);
    });

    UniqueFd fd = openRegularFileForReading(path);
    if (!fd)
        return {};
    QFile device;
    if (!device.open(fd.release(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return {};
    // The format comes from the content alone (the device has no name): an SVG named
    // .jpg is an SVG here.
    const QByteArray format = QImageReader::imageFormat(&device);
    if (format.isEmpty())
        return {};
    if (isSvg(format))
        return decodeSvg(device, limits, prepare);
    QImageReader reader(&device, format);
    return readWithin(reader, format, limits, prepare);
}

QImage decodeWholeImage(const FilePath &path)
{
    return decodeImageFile(path, viewerImageLimits);
}

void decodeWholeImageAsync(const FilePath &path, QObject *receiver, std::function<void(const QImage &)> done)
{
    QPointer<QObject> guard(receiver);
    QThreadPool::globalInstance()->start([path, guard, done = std::move(done)] {
        const QImage image = decodeWholeImage(path);
        // The receiver is looked at on the main thread only, where it lives and dies.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, done, image] {
                if (guard)
                    done(image);
            },
            Qt::QueuedConnection);
    });
}

} // namespace qb
