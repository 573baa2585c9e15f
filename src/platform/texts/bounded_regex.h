#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct pcre2_real_code_16;

namespace qb {

// A regular expression typed by the user (Perl syntax, read by PCRE2: the engine Qt's
// own expressions use), run with bounded work. A pattern written so that it
// backtracks without end is stopped by PCRE2's match limit and reported, instead of
// freezing the program or silently matching nothing.
class BoundedRegex final {
public:
    // Texts longer than this are refused outright (file names are far shorter).
    static constexpr qsizetype maxTextLength = 1024;

    struct Span {
        qsizetype start = -1; // -1 when the group took no part in the match
        qsizetype length = 0;
    };
    // One match: the whole match first, then every capture group by number.
    using Match = QList<Span>;

    // None when the pattern does not compile. Unicode-aware (\w, \d and case folding
    // know every script); case is ignored unless `caseSensitive`.
    static std::optional<BoundedRegex> compile(const QString &pattern, bool caseSensitive);
    // How many times this process has asked to compile a pattern: lets tests see that a
    // pattern applied to many texts is compiled once, not once per text.
    static quint64 compileCount();

    // Every match in `text`, left to right, not overlapping; an empty match right after
    // another match counts, as in Perl. None when `text` is longer than maxTextLength
    // or a match attempt ran past the work limit.
    std::optional<QList<Match>> matchAll(const QString &text) const;

    int groupCount() const;
    // The number of the capture group of that name; none when there is none.
    std::optional<int> groupNumber(const QString &name) const;

private:
    explicit BoundedRegex(std::shared_ptr<pcre2_real_code_16> code) : m_code(std::move(code)) { }

    std::shared_ptr<pcre2_real_code_16> m_code;
};

} // namespace qb
