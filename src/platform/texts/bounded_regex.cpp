// Wraps PCRE2's 16-bit library, whose code units match QString's, so texts and patterns pass
// without conversion and offsets count QChars. compile builds the pattern once; matchAll then
// walks a text from left to right under a match limit and a depth limit. Each call of matchAll
// makes its own match data and context, so the compiled pattern is the only state its calls share.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include "platform/texts/bounded_regex.h"

#include <atomic>

namespace qb {

namespace {

// Matching a file name takes a few hundred steps; a pattern that needs this many
// backtracks without end.
constexpr uint32_t matchLimit = 200000;
// Bounds how deeply backtracking may nest. Passing either limit makes pcre2_match return a
// negative code, which matchAll turns into none.
constexpr uint32_t depthLimit = 10000;

struct MatchDataFree {
    void operator()(pcre2_match_data *data) const { pcre2_match_data_free(data); }
};
struct MatchContextFree {
    void operator()(pcre2_match_context *context) const { pcre2_match_context_free(context); }
};

std::atomic<quint64> compilations{0};

// The pointer is borrowed from `text` and holds only while that string lives unchanged. It is
// zero-terminated, which the name lookup in groupNumber relies on.
PCRE2_SPTR textOf(const QString &text)
{
    return reinterpret_cast<PCRE2_SPTR>(text.utf16());
}

} // namespace

std::optional<BoundedRegex> BoundedRegex::compile(const QString &pattern, bool caseSensitive)
{
    // Counted before compiling, so patterns that fail to compile count too.
    compilations.fetch_add(1, std::memory_order_relaxed);
    // A QString may hold unpaired surrogates. With PCRE2_MATCH_INVALID_UTF they simply match
    // nothing, instead of failing the whole match with a UTF error.
    uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    if (!caseSensitive)
        options |= PCRE2_CASELESS;
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code *code =
        pcre2_compile(textOf(pattern), PCRE2_SIZE(pattern.size()), options, &error, &errorOffset, nullptr);
    if (!code)
        return std::nullopt;
    // Copies of a BoundedRegex share this code; the last one to go frees it.
    return BoundedRegex(std::shared_ptr<pcre2_code>(code, pcre2_code_free));
}

quint64 BoundedRegex::compileCount()
{
    return compilations.load(std::memory_order_relaxed);
}

int BoundedRegex::groupCount() const
{
    uint32_t count = 0;
    pcre2_pattern_info(m_code.get(), PCRE2_INFO_CAPTURECOUNT, &count);
    return int(count);
}

std::optional<int> BoundedRegex::groupNumber(const QString &name) const
{
    // Negative for an unknown name, and also for one that several groups share.
    const int number = pcre2_substring_number_from_name(m_code.get(), textOf(name));
    if (number < 0)
        return std::nullopt;
    return number;
}

std::optional<QList<BoundedRegex::Match>> BoundedRegex::matchAll(const QString &text) const
{
    if (text.size() > maxTextLength)
        return std::nullopt;
    const std::unique_ptr<pcre2_match_data, MatchDataFree> data(
        pcre2_match_data_create_from_pattern(m_code.get(), nullptr));
    const std::unique_ptr<pcre2_match_context, MatchContextFree> context(pcre2_match_context_create(nullptr));
    if (!data || !context)
        return std::nullopt;
    pcre2_set_match_limit(context.get(), matchLimit);
    pcre2_set_depth_limit(context.get(), depthLimit);

    const PCRE2_SIZE length = PCRE2_SIZE(text.size());
    const int groups = groupCount();
    QList<Match> matches;
    PCRE2_SIZE offset = 0;
    uint32_t options = 0;
    while (offset <= length) {
        const int result = pcre2_match(m_code.get(), textOf(text), length, offset, options, data.get(), context.get());
        if (result == PCRE2_ERROR_NOMATCH) {
            if (options == 0)
                break;
            // No non-empty match where the empty one was: step over one character.
            options = 0;
            // Steps over both halves of a surrogate pair, so that the next attempt does not start
            // inside a character.
            offset += (offset + 1 < length && text.at(qsizetype(offset)).isHighSurrogate()) ? 2 : 1;
            continue;
        }
        if (result < 0)
            return std::nullopt;
        const PCRE2_SIZE *vector = pcre2_get_ovector_pointer(data.get());
        const PCRE2_SIZE start = vector[0];
        const PCRE2_SIZE end = vector[1];
        if (end < start) // \K moved the start past the end: no text to stand for
            return std::nullopt;
        Match match;
        for (int i = 0; i <= groups; ++i) {
            // With (a)|(b) on "b" the spans are {0, 1}, {-1, 0} and {0, 1}: group 1 keeps its
            // place in the list though it took no part.
            if (vector[2 * i] == PCRE2_UNSET)
                match.append(Span{});
            else
                match.append(Span{qsizetype(vector[2 * i]), qsizetype(vector[2 * i + 1] - vector[2 * i])});
        }
        matches.append(std::move(match));
        // After an empty match, look for a non-empty one at the same place first.
        options = start == end ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0;
        // Nothing is left to try after an empty match at the end. For x* on "ab" the empty matches
        // at 0, 1 and 2 are recorded and the loop stops here.
        if (start == end && end == length)
            break;
        offset = end;
    }
    return matches;
}

} // namespace qb
