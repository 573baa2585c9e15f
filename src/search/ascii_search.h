#pragma once

#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

class FoldedText;

// A view of one of a FoldedText's byte forms, or of a part of one. At least `padding`
// readable bytes follow its end, so a search may read whole 16-byte blocks past it
// without looking at the length first. Only FoldedText makes them.
class PaddedBytes {
public:
    static constexpr std::size_t padding = 32;

    std::string_view view() const { return {m_data, m_size}; }
    std::size_t size() const { return m_size; }
    const char *data() const { return m_data; }
    // The first `count` bytes (no more than size()): the rest still follows them.
    PaddedBytes first(std::size_t count) const { return {m_data, count}; }

private:
    friend class FoldedText;
    PaddedBytes(const char *data, std::size_t size) : m_data(data), m_size(size) { }

    const char *m_data;
    std::size_t m_size;
};

// A text of ASCII characters, searched for byte by byte. Made once per search term
// and then read from any thread.
class AsciiNeedle {
public:
    // Nothing when the text holds a character outside ASCII.
    static std::optional<AsciiNeedle> of(QStringView text);
    // Any text, one byte per UTF-16 unit as FoldedText::textBytes writes a name (a unit
    // outside ASCII as 0x80): found in a name's bytes wherever the name may hold the
    // text, so a name whose bytes lack it cannot.
    static AsciiNeedle ofUnits(QStringView text);

    std::string_view view() const { return m_bytes; }
    bool isEmpty() const { return m_bytes.empty(); }

    // Whether the bytes hold this text; an empty needle is in every text.
    bool foundIn(PaddedBytes haystack) const;

    // Calls `accept(position)` for each place, in order, where the bytes hold this
    // text, until it returns true; true then, false when no place was accepted.
    template <typename Accept> bool anyOccurrence(PaddedBytes haystack, Accept accept) const
    {
        std::size_t from = 0;
        while (true) {
            const std::size_t at = find(haystack, from);
            if (at == std::string_view::npos)
                return false;
            if (accept(at))
                return true;
            from = at + 1;
        }
    }

private:
    explicit AsciiNeedle(std::string bytes);
    // The first place at or after `from` where the text is held, or npos.
    std::size_t find(PaddedBytes haystack, std::size_t from) const;

    std::string m_bytes;
    // Sixteen copies of the first and of the last byte, made once: every name of a
    // search is tested against them.
    alignas(16) std::array<char, 16> m_firstBytes{};
    alignas(16) std::array<char, 16> m_lastBytes{};
};

// A wildcard pattern of ASCII characters matched against a whole ASCII text: "*"
// stands for any run of characters, "?" for one, and every other byte for itself.
// This is what the wildcard terms' regular expressions do on such a text, as long as
// the text holds no control character (which "." and "$" read as line ends).
class AsciiGlob {
public:
    // Nothing when the pattern holds a character outside ASCII or a control character.
    // `lowered`: the pattern's letters are taken in lower case, for texts folded the same way.
    static std::optional<AsciiGlob> of(QStringView pattern, bool lowered);

    bool matches(std::string_view text) const;

private:
    explicit AsciiGlob(std::string pattern) : m_pattern(std::move(pattern)) { }

    std::string m_pattern;
};

// The byte in lower case when it is an ASCII capital, else as it is.
inline char asciiLowerCase(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

// The same for a UTF-16 unit.
inline char16_t asciiLowerCase(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// ASCII letters and digits: what a whole-word test sees around a match in ASCII text.
inline bool isAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The same with "_", the word characters of a regular expression's "\b".
inline bool isAsciiWordCharacter(char c)
{
    return isAsciiLetterOrDigit(c) || c == '_';
}

} // namespace qb
