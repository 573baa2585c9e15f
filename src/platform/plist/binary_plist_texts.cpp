#include "platform/plist/binary_plist_texts.h"

#include <QtEndian>

#include <optional>

namespace qb {

namespace {

// The big-endian unsigned number of `width` bytes (1 to 8) at `offset`; none when it runs
// past the end.
std::optional<quint64> numberAt(QByteArrayView bytes, quint64 offset, quint64 width)
{
    if (width < 1 || width > 8 || offset > quint64(bytes.size()) || width > quint64(bytes.size()) - offset)
        return std::nullopt;
    quint64 value = 0;
    for (quint64 i = 0; i < width; ++i)
        value = (value << 8) | uchar(bytes[qsizetype(offset + i)]);
    return value;
}

// Whether the string object at `offset` holds a NUL: a byte 0 of an ASCII string, a unit
// 0 of a UTF-16 one. Other objects hold no text.
bool stringHoldsNul(QByteArrayView bytes, quint64 offset)
{
    const uchar marker = uchar(bytes[qsizetype(offset)]);
    const int kind = marker >> 4;
    constexpr int ascii = 0x5;
    constexpr int utf16 = 0x6;
    if (kind != ascii && kind != utf16)
        return false;
    quint64 count = marker & 0xF;
    quint64 start = offset + 1;
    if (count == 0xF) {
        // The count follows as an integer object: marker 0x1N, then 2^N bytes.
        if (start >= quint64(bytes.size()) || (uchar(bytes[qsizetype(start)]) >> 4) != 0x1)
            return false;
        const quint64 width = quint64(1) << (uchar(bytes[qsizetype(start)]) & 0xF);
        const std::optional<quint64> stored = numberAt(bytes, start + 1, width);
        if (!stored)
            return false;
        count = *stored;
        start += 1 + width;
    }
    const quint64 unit = kind == utf16 ? 2 : 1;
    if (start > quint64(bytes.size()) || count > (quint64(bytes.size()) - start) / unit)
        return false;
    for (quint64 i = 0; i < count; ++i) {
        const quint64 at = start + i * unit;
        if (bytes[qsizetype(at)] == 0 && (unit == 1 || bytes[qsizetype(at + 1)] == 0))
            return true;
    }
    return false;
}

} // namespace

bool binaryPlistTextHoldsNul(QByteArrayView bytes)
{
    // The trailer: 6 unused bytes, the sort version, the width of an offset, the width of
    // an object reference, then the object count, the top object and the offset table's
    // place, 8 bytes each.
    constexpr qsizetype trailerSize = 32;
    if (bytes.size() < trailerSize)
        return false;
    const quint64 trailer = quint64(bytes.size() - trailerSize);
    const quint64 offsetWidth = uchar(bytes[qsizetype(trailer + 6)]);
    const std::optional<quint64> objects = numberAt(bytes, trailer + 8, 8);
    const std::optional<quint64> table = numberAt(bytes, trailer + 24, 8);
    if (offsetWidth < 1 || offsetWidth > 8 || !objects || !table || *table > trailer
        || *objects > (trailer - *table) / offsetWidth)
        return false;
    for (quint64 index = 0; index < *objects; ++index) {
        const std::optional<quint64> offset = numberAt(bytes, *table + index * offsetWidth, offsetWidth);
        if (offset && *offset < trailer && stringHoldsNul(bytes, *offset))
            return true;
    }
    return false;
}

} // namespace qb
