#include "search/folded_text.h"

#include "search/query_text.h"

#include <QChar>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qb {

namespace {

// Below U+00C0 stripDiacritics changes nothing; U+0300 is the first combining mark,
// and from there on the general way (normalization) is taken.
constexpr char16_t latinStart = 0xC0;
constexpr char16_t latinEnd = 0x300;

// The stripped form of every character of [U+00C0, U+0300), as stripDiacritics gives
// it for the character alone. No character there decomposes into something that
// joins its neighbours again (every mark it sheds is a non-spacing one), so a text of
// these characters strips character by character.
struct LatinForms {
    static constexpr int longest = 4;
    struct Form {
        std::array<char16_t, longest> units{};
        quint8 length = 0;
        bool fits = false;
    };
    std::array<Form, latinEnd - latinStart> forms;

    static const LatinForms &instance()
    {
        static const LatinForms table = [] {
            LatinForms t;
            for (char16_t c = latinStart; c < latinEnd; ++c) {
                const QString stripped = stripDiacritics(QString(QChar(c)));
                Form &form = t.forms[c - latinStart];
                form.fits = stripped.size() <= longest;
                if (!form.fits)
                    continue;
                form.length = quint8(stripped.size());
                std::copy(stripped.utf16(), stripped.utf16() + stripped.size(), form.units.begin());
            }
            return t;
        }();
        return table;
    }
};

template <typename Out> void appendFolded(QStringView text, Out &out)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            out.push_back(asciiLowerCase(c));
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode())) {
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            if (QChar::requiresSurrogates(folded)) {
                out.push_back(QChar::highSurrogate(folded));
                out.push_back(QChar::lowSurrogate(folded));
            } else {
                out.push_back(char16_t(folded));
            }
            ++i;
        } else {
            out.push_back(char16_t(QChar::toCaseFolded(char32_t(c))));
        }
    }
}

// What a pass over a text's units, or its bytes, found.
struct UnitBlocks {
    bool ascii = true; // every unit (byte) below 0x80
    bool control = false; // some unit (byte) below 0x20
};

// Writes one byte per unit to `bytes` (the unit when ASCII, else 0x80) and the same in
// ASCII lower case to `lowered`.
UnitBlocks readUnits(const char16_t *units, qsizetype size, char *bytes, char *lowered)
{
    UnitBlocks result;
#if defined(__SSE2__)
    // Eight units at a time; a text of eight or more ends with a block that overlaps
    // the one before it, rewriting the same bytes, so no unit past the end is read.
    if (size >= 8) {
        const __m128i highBits = _mm_set1_epi16(qint16(0xFF80));
        const __m128i marker = _mm_set1_epi16(0x80);
        const __m128i beforeUpper = _mm_set1_epi16('A' - 1);
        const __m128i afterUpper = _mm_set1_epi16('Z' + 1);
        const __m128i caseBit = _mm_set1_epi16(0x20);
        const __m128i lastControl = _mm_set1_epi16(0x1F);
        const __m128i zero = _mm_setzero_si128();
        __m128i seen = zero;
        __m128i controls = zero;
        for (qsizetype at = 0; at < size; at += 8) {
            const qsizetype from = std::min(at, size - 8);
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + from));
            seen = _mm_or_si128(seen, block);
            controls = _mm_or_si128(controls, _mm_cmpeq_epi16(_mm_subs_epu16(block, lastControl), zero));
            const __m128i isAscii = _mm_cmpeq_epi16(_mm_and_si128(block, highBits), zero);
            const __m128i wide = _mm_or_si128(_mm_and_si128(isAscii, block), _mm_andnot_si128(isAscii, marker));
            const __m128i isUpper =
                _mm_and_si128(_mm_cmpgt_epi16(wide, beforeUpper), _mm_cmplt_epi16(wide, afterUpper));
            const __m128i lower = _mm_or_si128(wide, _mm_and_si128(isUpper, caseBit));
            _mm_storel_epi64(reinterpret_cast<__m128i *>(bytes + from), _mm_packus_epi16(wide, wide));
            _mm_storel_epi64(reinterpret_cast<__m128i *>(lowered + from), _mm_packus_epi16(lower, lower));
        }
        result.ascii = _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(seen, highBits), zero)) == 0xFFFF;
        result.control = _mm_movemask_epi8(controls) != 0;
        return result;
    }
#endif
    char16_t seen = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t u = units[i];
        seen |= u;
        result.control |= u < 0x20;
        bytes[i] = u < 0x80 ? char(u) : char(0x80);
        lowered[i] = asciiLowerCase(bytes[i]);
    }
    result.ascii = seen < 0x80;
    return result;
}

#if defined(__SSE2__)
// The bytes of a text shorter than 16 as one block, zeros after them. Read in a few
// loads that stay inside the text and overlap where they must, as a copy of a short
// length does: a block written byte by byte to memory and loaded whole would wait for
// the stores to land first.
__m128i shortBlock(const char *text, qsizetype size)
{
    quint64 low = 0;
    quint64 high = 0;
    if (size >= 8) {
        std::memcpy(&low, text, 8);
        if (size > 8) {
            std::memcpy(&high, text + size - 8, 8);
            high >>= 8 * (16 - size); // drops the bytes that low holds
        }
    } else if (size >= 4) {
        quint32 first = 0;
        quint32 last = 0;
        std::memcpy(&first, text, 4);
        std::memcpy(&last, text + size - 4, 4);
        low = first | (quint64(last) << (8 * (size - 4)));
    } else if (size > 0) {
        const auto at = [&](qsizetype i) { return quint64(static_cast<unsigned char>(text[i])) << (8 * i); };
        low = at(0) | at(size / 2) | at(size - 1);
    }
    return _mm_set_epi64x(qint64(high), qint64(low));
}
#endif

// Decodes UTF-8 made of ASCII and two-byte sequences only (U+0080 to U+07FF: the
// accented letters of the Latin, Greek and Cyrillic scripts) into `out`, sized to hold
// one unit per byte; false, `out` unspecified, at the first byte of anything else.
// Such text has one reading, so this gives what any decoder gives.
template <typename Units> bool decodeTwoByteUtf8(QByteArrayView bytes, Units &out)
{
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = in + bytes.size();
    char16_t *written = out.data();
    while (in < end) {
        const unsigned char lead = *in;
        if (lead < 0x80) {
            *written++ = lead;
            ++in;
        } else if (lead >= 0xC2 && lead <= 0xDF && end - in >= 2 && (in[1] & 0xC0) == 0x80) {
            *written++ = char16_t(((lead & 0x1F) << 6) | (in[1] & 0x3F));
            in += 2;
        } else {
            return false;
        }
    }
    out.resize(written - out.data());
    return true;
}

// Copies `size` bytes to `bytes` and the same in ASCII lower case to `lowered` (each
// with room for 16 bytes at least), as long as they are ASCII; stops at the first
// block that is not.
UnitBlocks readAscii(const char *text, qsizetype size, char *bytes, char *lowered)
{
    UnitBlocks result;
#if defined(__SSE2__)
    const __m128i beforeUpper = _mm_set1_epi8('A' - 1);
    const __m128i afterUpper = _mm_set1_epi8('Z' + 1);
    const __m128i caseBit = _mm_set1_epi8(0x20);
    const __m128i firstPrintable = _mm_set1_epi8(0x20);
    // Returns the mask of the block's bytes that are not ASCII; writes its forms.
    const auto readBlock = [&](__m128i block, qsizetype at, unsigned inside) {
        const unsigned high = unsigned(_mm_movemask_epi8(block)) & inside;
        // As signed bytes, ASCII controls are the ones in [0, 0x20); bytes from 0x80
        // are negative and already told apart above.
        const __m128i control =
            _mm_andnot_si128(_mm_cmplt_epi8(block, _mm_setzero_si128()), _mm_cmplt_epi8(block, firstPrintable));
        result.control |= (unsigned(_mm_movemask_epi8(control)) & inside) != 0;
        const __m128i isUpper = _mm_and_si128(_mm_cmpgt_epi8(block, beforeUpper), _mm_cmplt_epi8(block, afterUpper));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(bytes + at), block);
        _mm_storeu_si128(
            reinterpret_cast<__m128i *>(lowered + at), _mm_or_si128(block, _mm_and_si128(isUpper, caseBit)));
        return high;
    };
    if (size < 16) {
        const unsigned inside = (1u << size) - 1;
        result.ascii = readBlock(shortBlock(text, size), 0, inside) == 0;
        return result;
    }
    // The last block overlaps the one before it, so that no byte past the end is read.
    for (qsizetype at = 0; at < size; at += 16) {
        const qsizetype from = std::min(at, size - 16);
        if (readBlock(_mm_loadu_si128(reinterpret_cast<const __m128i *>(text + from)), from, 0xFFFF) != 0) {
            result.ascii = false;
            return result;
        }
    }
    return result;
#else
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            result.ascii = false;
            return result;
        }
        result.control |= c < 0x20;
        bytes[i] = char(c);
        lowered[i] = asciiLowerCase(char(c));
    }
    return result;
#endif
}

} // namespace

FoldedText::FoldedText(QStringView text) : m_givenText(text)
{
    readText();
    strip();
    fold();
}

FoldedText FoldedText::fromUtf8(QByteArrayView bytes)
{
    FoldedText name;
    // Most names are ASCII: their byte forms are the bytes themselves, and the text is
    // widened only if something asks for it.
    if (name.readAsciiBytes(bytes)) {
        name.m_textIn = Held::asAsciiBytes;
        return name;
    }
    // Decoded into the buffer as QString::fromUtf8 decodes (a leading byte order mark
    // dropped, a bad or cut sequence as U+FFFD), without a string of its own.
    name.m_textBuffer.resize(bytes.size());
    if (!decodeTwoByteUtf8(bytes, name.m_textBuffer)) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        name.m_textBuffer.resize(decoder.requiredSpace(bytes.size()));
        QChar *const begin = reinterpret_cast<QChar *>(name.m_textBuffer.data());
        name.m_textBuffer.resize(decoder.appendToBuffer(begin, bytes) - begin);
    }
    name.m_textIn = Held::inBuffer;
    name.readText();
    name.strip();
    name.fold();
    return name;
}

bool FoldedText::readAsciiBytes(QByteArrayView bytes)
{
    const qsizetype size = bytes.size();
    m_textBytes.resize(size + qsizetype(PaddedBytes::padding));
    m_foldedBytes.resize(size + qsizetype(PaddedBytes::padding));
    const UnitBlocks blocks = readAscii(bytes.data(), size, m_textBytes.data(), m_foldedBytes.data());
    if (!blocks.ascii)
        return false;
    std::fill_n(m_textBytes.data() + size, PaddedBytes::padding, '\0');
    std::fill_n(m_foldedBytes.data() + size, PaddedBytes::padding, '\0');
    m_textSize = size;
    m_isAscii = true;
    m_hasControl = blocks.control;
    m_foldedSize = size;
    return true;
}

QStringView FoldedText::text() const
{
    switch (m_textIn) {
    case Held::elsewhere:
        break;
    case Held::asAsciiBytes:
        m_textBuffer.resize(m_textSize);
        std::transform(m_textBytes.constData(), m_textBytes.constData() + m_textSize, m_textBuffer.begin(),
            [](char byte) { return char16_t(byte); });
        m_textIn = Held::inBuffer;
        [[fallthrough]];
    case Held::inBuffer:
        return {m_textBuffer.constData(), m_textBuffer.size()};
    }
    return m_givenText;
}

QStringView FoldedText::stripped() const
{
    switch (m_strippedIn) {
    case Stripped::asText:
        break;
    case Stripped::inString:
        return m_strippedString;
    case Stripped::inBuffer:
        return {m_strippedBuffer.constData(), m_strippedBuffer.size()};
    }
    return text();
}

QStringView FoldedText::folded() const
{
    if (!m_foldedWidened) {
        m_folded.resize(m_foldedSize);
        std::transform(m_foldedBytes.constData(), m_foldedBytes.constData() + m_foldedSize, m_folded.begin(),
            [](char byte) { return char16_t(byte); });
        m_foldedWidened = true;
    }
    return {m_folded.constData(), m_folded.size()};
}

void FoldedText::readText()
{
    // The text's bytes, and its folded bytes on the guess that it is ASCII, which most
    // names are, in one pass.
    const QStringView given = text();
    const qsizetype size = given.size();
    m_textSize = size;
    m_textBytes.resize(size + qsizetype(PaddedBytes::padding));
    m_foldedBytes.resize(size + qsizetype(PaddedBytes::padding));
    const UnitBlocks blocks = readUnits(given.utf16(), size, m_textBytes.data(), m_foldedBytes.data());
    std::fill_n(m_textBytes.data() + size, PaddedBytes::padding, '\0');
    std::fill_n(m_foldedBytes.data() + size, PaddedBytes::padding, '\0');
    m_isAscii = blocks.ascii;
    m_hasControl = blocks.control;
    if (m_isAscii)
        m_foldedSize = size;
}

void FoldedText::strip()
{
    if (m_isAscii)
        return;
    const QStringView given = text();
    // Latin texts, most names that are not ASCII, are stripped character by character
    // from the table, written in place (no character's form is longer than `longest`),
    // and folded in the same pass when what comes out is ASCII.
    const LatinForms &latin = LatinForms::instance();
    m_strippedBuffer.resize(given.size() * LatinForms::longest);
    m_foldedBytes.resize(given.size() * LatinForms::longest + qsizetype(PaddedBytes::padding));
    char16_t *const begin = m_strippedBuffer.data();
    char16_t *out = begin;
    char *folded = m_foldedBytes.data();
    char16_t seen = 0; // every unit written, or-ed: below 0x80 when all are ASCII
    bool changed = false;
    bool latinOnly = true;
    for (const QChar c : given) {
        const char16_t u = c.unicode();
        if (u < latinStart) {
            seen |= u;
            *out++ = u;
            *folded++ = asciiLowerCase(char(u));
            continue;
        }
        if (u >= latinEnd || !latin.forms[u - latinStart].fits) {
            latinOnly = false;
            break;
        }
        const LatinForms::Form &form = latin.forms[u - latinStart];
        changed = true;
        for (quint8 i = 0; i < form.length; ++i) {
            seen |= form.units[i];
            *out++ = form.units[i];
            *folded++ = asciiLowerCase(char(form.units[i]));
        }
    }
    if (latinOnly) {
        if (seen < 0x80) {
            std::fill_n(folded, PaddedBytes::padding, '\0');
            m_foldedSize = folded - m_foldedBytes.data();
        }
        if (changed) {
            m_strippedBuffer.resize(out - begin);
            m_strippedIn = Stripped::inBuffer;
        } else {
            m_strippedBuffer.clear(); // nothing to strip: the stripped form is the text
        }
        return;
    }
    m_strippedBuffer.clear();
    m_strippedIn = Stripped::inString;
    m_strippedString = stripDiacritics(given.toString());
}

void FoldedText::fold()
{
    if (hasAsciiFold())
        return;
    const QStringView stripped = this->stripped();
    if (std::all_of(stripped.begin(), stripped.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        const qsizetype size = stripped.size();
        m_foldedBytes.resize(size + qsizetype(PaddedBytes::padding));
        char *folded = m_foldedBytes.data();
        for (qsizetype i = 0; i < size; ++i)
            folded[i] = asciiLowerCase(char(stripped[i].unicode()));
        std::fill_n(folded + size, PaddedBytes::padding, '\0');
        m_foldedSize = size;
        return;
    }
    appendFolded(stripped, m_folded);
    m_foldedWidened = true;
}

QString foldCase(QStringView text)
{
    QString folded;
    folded.reserve(text.size());
    appendFolded(text, folded);
    return folded;
}

} // namespace qb
