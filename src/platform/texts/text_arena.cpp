#include "platform/texts/text_arena.h"

#include <algorithm>

namespace qb {

// Small enough that a text kept on its own holds little memory, large enough that
// the block's own header is nothing beside the texts in it.
constexpr qsizetype blockBytes = 16 * 1024;

template <typename T> T *TextArena::Block<T>::reserve(qsizetype count)
{
    if (count + 1 <= m_left)
        return m_next;
    release();
    auto [header, data] = QTypedArrayData<T>::allocate(std::max(blockBytes / qsizetype(sizeof(T)), count + 1));
    Q_CHECK_PTR(header);
    m_header = header;
    m_next = data;
    m_left = header->allocatedCapacity();
    return m_next;
}

template <typename T> QArrayDataPointer<T> TextArena::Block<T>::take(qsizetype count)
{
    m_next[count] = T(0);
    // Every text holds one reference to the block, as a text of its own would hold
    // one to its own block: the block goes with the last of them. A text left alone
    // in its block may then grow in place, over the room the others had.
    m_header->ref();
    QArrayDataPointer<T> text(m_header, m_next, count);
    m_next += count + 1;
    m_left -= count + 1;
    return text;
}

template <typename T> void TextArena::Block<T>::release()
{
    if (m_header && !m_header->deref())
        QTypedArrayData<T>::deallocate(m_header);
    m_header = nullptr;
    m_next = nullptr;
    m_left = 0;
}

TextArena::~TextArena() = default;

QByteArray TextArena::bytes(std::initializer_list<QByteArrayView> parts)
{
    qsizetype size = 0;
    for (QByteArrayView part : parts)
        size += part.size();
    if (size == 0)
        return QByteArray("", 0);
    char *out = m_bytes.reserve(size);
    for (QByteArrayView part : parts)
        out = std::copy_n(part.data(), part.size(), out);
    return QByteArray(m_bytes.take(size));
}

QString TextArena::text(QByteArrayView utf8)
{
    if (utf8.isEmpty())
        return QString::fromUtf8(utf8);
    // Most names are ASCII, one UTF-16 unit per byte; the others take Qt's own
    // decoding, so that invalid bytes read exactly as they do everywhere else.
    const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return uchar(c) < 0x80; });
    if (!ascii) {
        const QString decoded = QString::fromUtf8(utf8);
        char16_t *out = m_texts.reserve(decoded.size());
        std::copy_n(decoded.utf16(), decoded.size(), out);
        return QString(m_texts.take(decoded.size()));
    }
    char16_t *out = m_texts.reserve(utf8.size());
    std::transform(utf8.begin(), utf8.end(), out, [](char c) { return char16_t(uchar(c)); });
    return QString(m_texts.take(utf8.size()));
}

} // namespace qb
