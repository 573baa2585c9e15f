#include "search/ascii_search.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qb {

namespace {

// ASCII bytes of the text, optionally in lower case; nothing when one is not ASCII, or
// with `refuseControls` a control character.
std::optional<std::string> asciiBytes(QStringView text, bool lowered, bool refuseControls)
{
    std::string bytes;
    bytes.reserve(std::size_t(text.size()));
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80 || (refuseControls && u < 0x20))
            return std::nullopt;
        bytes.push_back(lowered ? asciiLowerCase(char(u)) : char(u));
    }
    return bytes;
}

// Whether the bytes between the first and the last equal the needle's. A loop of our
// own: the needles are short, and a call to memcmp costs more than comparing them.
[[maybe_unused]] bool middleEquals(const char *place, const char *needle, std::size_t length)
{
    for (std::size_t i = 1; i + 1 < length; ++i) {
        if (place[i] != needle[i])
            return false;
    }
    return true;
}

} // namespace

AsciiNeedle::AsciiNeedle(std::string bytes) : m_bytes(std::move(bytes))
{
    if (!m_bytes.empty()) {
        m_firstBytes.fill(m_bytes.front());
        m_lastBytes.fill(m_bytes.back());
    }
}

std::optional<AsciiNeedle> AsciiNeedle::of(QStringView text)
{
    std::optional<std::string> bytes = asciiBytes(text, false, false);
    if (!bytes)
        return std::nullopt;
    return AsciiNeedle(std::move(*bytes));
}

AsciiNeedle AsciiNeedle::ofUnits(QStringView text)
{
    std::string bytes;
    bytes.reserve(std::size_t(text.size()));
    for (const QChar c : text)
        bytes.push_back(c.unicode() < 0x80 ? char(c.unicode()) : char(0x80));
    return AsciiNeedle(std::move(bytes));
}

bool AsciiNeedle::foundIn(PaddedBytes haystack) const
{
    return find(haystack, 0) != std::string_view::npos;
}

std::size_t AsciiNeedle::find(PaddedBytes haystack, std::size_t from) const
{
    const std::size_t length = m_bytes.size();
    const std::size_t size = haystack.size();
    if (length == 0)
        return from <= size ? from : std::string_view::npos;
    if (length > size || from > size - length)
        return std::string_view::npos;
#if defined(__SSE2__)
    // Sixteen places at a time: those whose first and last bytes both fit are compared
    // in full. Blocks may reach up to 15 bytes past the end, into the padding; places
    // past the last possible one are masked off.
    const char *bytes = haystack.data();
    const char *needle = m_bytes.data();
    const __m128i first = _mm_load_si128(reinterpret_cast<const __m128i *>(m_firstBytes.data()));
    const __m128i last = _mm_load_si128(reinterpret_cast<const __m128i *>(m_lastBytes.data()));
    const std::size_t lastPlace = size - length;
    for (std::size_t at = from; at <= lastPlace; at += 16) {
        const __m128i firstBlock = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + at));
        const __m128i lastBlock = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + at + length - 1));
        unsigned candidates = unsigned(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(first, firstBlock), _mm_cmpeq_epi8(last, lastBlock))));
        const std::size_t places = lastPlace - at + 1;
        if (places < 16)
            candidates &= (1u << places) - 1;
        while (candidates != 0) {
            const std::size_t place = at + std::size_t(__builtin_ctz(candidates));
            if (middleEquals(bytes + place, needle, length))
                return place;
            candidates &= candidates - 1;
        }
    }
    return std::string_view::npos;
#else
    return haystack.view().find(m_bytes, from);
#endif
}

std::optional<AsciiGlob> AsciiGlob::of(QStringView pattern, bool lowered)
{
    std::optional<std::string> bytes = asciiBytes(pattern, lowered, true);
    if (!bytes)
        return std::nullopt;
    return AsciiGlob(std::move(*bytes));
}

bool AsciiGlob::matches(std::string_view text) const
{
    // The classic walk: on a mismatch after a "*", that star takes one more character.
    // Any earlier star can then take no more than it has, so only the last one returns.
    const std::string_view pattern = m_pattern;
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t star = std::string_view::npos;
    std::size_t starText = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && pattern[p] == text[t]))) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            starText = t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace qb
