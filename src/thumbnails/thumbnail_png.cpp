/*
 * Reads and writes PNG text chunks directly on the bytes. Reading walks the chunks from the
 * signature on, each one a length, a type, data and a checksum, and gathers keywords until the
 * image data or a chunk that does not fit. Writing lets Qt encode the picture first and then
 * splices the finished chunks into its output.
 */
#include "thumbnails/thumbnail_png.h"

#include <QBuffer>
#include <QImageWriter>

#include <zlib.h>

namespace qb {

namespace {

const QByteArray &pngSignature()
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    return signature;
}

// The caller guarantees four bytes from `at`. Each goes through quint8 first, since a signed char
// such as 0x89 would otherwise spread its sign over the higher bits.
quint32 bigEndian32(const QByteArray &bytes, qsizetype at)
{
    return (quint32(quint8(bytes[at])) << 24) | (quint32(quint8(bytes[at + 1])) << 16)
        | (quint32(quint8(bytes[at + 2])) << 8) | quint32(quint8(bytes[at + 3]));
}

void appendBigEndian32(QByteArray &bytes, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xff));
}

// A zlib stream as PNG text chunks hold it; the texts of a thumbnail are short.
QByteArray inflated(const QByteArray &stream)
{
    // qUncompress wants the size first: an upper bound serves.
    return qUncompress(QByteArray("\x00\x01\x00\x00", 4) + stream);
}

QByteArray textChunk(const QByteArray &keyword, const QByteArray &text)
{
    const QByteArray body = "tEXt" + keyword + '\0' + text;
    QByteArray chunk;
    // The length counts the data without the four type bytes, while the checksum covers both:
    // "Software" with "Quillbrook" gives 8 + 1 + 10 = 19.
    appendBigEndian32(chunk, quint32(body.size() - 4));
    chunk.append(body);
    appendBigEndian32(chunk, quint32(::crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))));
    return chunk;
}

} // namespace

QHash<QByteArray, QByteArray> pngTexts(const QByteArray &png)
{
    QHash<QByteArray, QByteArray> texts;
    if (!png.startsWith(pngSignature()))
        return texts;
    qsizetype at = pngSignature().size();
    while (at + 12 <= png.size()) {
        const quint32 length = bigEndian32(png, at);
        const QByteArray type = png.mid(at + 4, 4);
        // The loop condition leaves at least 12 bytes, so the subtraction cannot go below zero. A
        // length past the end stops the walk and keeps the texts found so far.
        if (length > quint32(png.size() - at - 12) || type == "IDAT" || type == "IEND")
            break;
        const QByteArray data = png.mid(at + 8, qsizetype(length));
        const qsizetype keyEnd = data.indexOf('\0');
        if (keyEnd > 0 && type == "tEXt") {
            // A keyword that occurs again replaces the earlier text.
            texts.insert(data.left(keyEnd), data.mid(keyEnd + 1));
        } else if (keyEnd > 0 && type == "zTXt") {
            // Skips the zero after the keyword and the compression method byte.
            texts.insert(data.left(keyEnd), inflated(data.mid(keyEnd + 2)));
        } else if (keyEnd > 0 && type == "iTXt" && data.size() > keyEnd + 2) {
            // Keyword, compression flag and method, language tag, translated keyword, text.
            const bool compressed = data[keyEnd + 1] != 0;
            // The search starts after the flag and method bytes, because either may be zero and
            // would pass for the end of the language tag.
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

QByteArray pngWithTexts(const QImage &image, const QList<std::pair<QByteArray, QByteArray>> &texts)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image.convertToFormat(QImage::Format_ARGB32)))
        return {};
    buffer.close();
    // The texts go right after the header chunk, before the image data, where readers
    // that stop at the pixels still find them.
    constexpr qsizetype headerEnd = 8 + 12 + 13;
    // The header chunk ends at 8 + 12 + 13 = 33, and its type sits at 12, after the signature and
    // the length.
    if (png.size() < headerEnd || png.mid(12, 4) != "IHDR")
        return {};
    QByteArray chunks;
    for (const auto &[keyword, text] : texts)
        chunks.append(textChunk(keyword, text));
    png.insert(headerEnd, chunks);
    return png;
}

} // namespace qb
