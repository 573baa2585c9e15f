#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>

#include <utility>

// The PNG files of the shared thumbnail cache carry their keys as text chunks.
// QImageReader cannot give these back: it splits keys at their first colon, and the
// keys are "Thumb::URI", "Thumb::MTime"... QImageWriter compresses long texts, which
// some readers skip. So the chunks are read and written here, byte by byte.
namespace qb {

// The text chunks of a PNG file (tEXt, zTXt and iTXt) by keyword, up to the image data.
QHash<QByteArray, QByteArray> pngTexts(const QByteArray &png);

// `image` as an 8-bit RGBA PNG carrying `texts` as plain tEXt chunks, in the order
// given. Keywords and texts are Latin-1 as PNG wants them; empty on failure.
QByteArray pngWithTexts(const QImage &image, const QList<std::pair<QByteArray, QByteArray>> &texts);

} // namespace qb
