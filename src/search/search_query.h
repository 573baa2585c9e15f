#pragma once

#include "search/ascii_search.h"

#include <QDateTime>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

namespace qb {

struct FileItem;
class FoldedText;

// The parsed form of the text typed in a tab's search field.
//
// The language, in short: words separate terms and every term must match (each is a
// clause of its own); "OR", "OU" or "|" between two terms makes them alternatives of
// one clause; "AND", "E" and "&" are ignored; a leading "-" excludes; double quotes
// (straight or typographic) group words and make a term exact; "nome:" / "name:"
// looks in the name only, "conteudo:" / "content:" in the contents only; ".pdf"
// alone means names ending in .pdf; "*" and "?" are wildcards. Filter tokens narrow
// by extension (ext:jpg,png), kind (tipo:imagem), modification date (data:ontem,
// data:01/03/2024..15/03/2024) and size (tamanho:>10mb, tamanho:pequeno); every key
// and word exists in Portuguese and English and is read ignoring case and accents.
//
// A value type: copies are cheap (the compiled patterns are shared) and a query may
// be read from any thread once built.
struct SearchQuery {
    enum class Kind { folder, document, image, video, audio, pdf, app, archive, code };

    // One search term. Its patterns are compiled once, when it is built, and reused
    // for every file it is tested against.
    class Term {
    public:
        enum class Scope {
            any, // the name, and the contents too when the search includes contents
            name, // the name only
            content, // the contents only
        };

        // Builds the term and compiles its patterns. A text holding "*" or "?" gets
        // `regex`: the whole name must match, "*" standing for any run and "?" for one
        // character; accents are ignored, and case too unless the term is exact. An
        // exact term without wildcards gets `exactRegex`: the text as a whole word
        // (no letter or digit of any script right before or after it), case and
        // accents as written. Other terms are compared as plain text.
        Term(const QString &text, bool exact, Scope scope);

        // The same, except that a non-exact text like ".pdf" (a dot, then at least one
        // character, none of them ".", " " or "*") becomes the name pattern "*.pdf".
        static Term nameOrAny(const QString &text, bool exact, Scope scope);

        // The term as written, without its enclosing quotes.
        const QString &text() const { return m_text; }
        // The term was quoted.
        bool exact() const { return m_exact; }
        Scope scope() const { return m_scope; }
        // Present when the text holds a wildcard and its pattern compiled.
        const std::optional<QRegularExpression> &regex() const { return m_regex; }
        // Present when the term is exact and has no `regex`.
        const std::optional<QRegularExpression> &exactRegex() const { return m_exactRegex; }

        // Whether the term matches a file name, by `regex`, else `exactRegex`, else
        // containment ignoring case and accents (an empty text is contained in no
        // name). The scope is not looked at: callers skip content terms themselves.
        bool matchesName(const QString &name) const;
        // The same for a name already folded, which a name tested against several
        // terms is once.
        bool matchesName(const FoldedText &name) const;

        // This term's part of the metadata-index query text (see spotlightPredicate).
        QString spotlightFragment(bool includeContents) const;

    private:
        friend struct SearchQuery;

        // Whether the ASCII m_textNeedle is a whole word of the name's text; nothing
        // when only exactRegex can tell.
        std::optional<bool> holdsAsWholeWord(const FoldedText &name) const;
        // Whether the name holds the text as written, case and accents as they are.
        bool holdsText(const FoldedText &name) const;

        QString m_text;
        bool m_exact = false;
        Scope m_scope = Scope::any;
        std::optional<QRegularExpression> m_regex;
        std::optional<QRegularExpression> m_exactRegex;
        // What relevance compares names with: the text without diacritics, and the
        // text as a whole word of the name (also without diacritics, any case).
        QString m_strippedText;
        std::optional<QRegularExpression> m_wordPattern;
        // m_strippedText folded in case, which a FoldedText's folded form contains
        // exactly where its stripped form contains m_strippedText ignoring case; not
        // used (the comparison ignoring case is made instead) when the text holds a
        // surrogate, which Qt's comparison folds unit by unit.
        QString m_foldedText;
        bool m_comparesFolded = false;

        // The byte-level forms of the above, for names whose forms are ASCII (see
        // FoldedText): m_foldedText when it compares folded and is ASCII (an ASCII form
        // never holds any other); m_text when ASCII, else its units; the wildcard pattern as `regex`
        // reads it when it is ASCII; and whether m_strippedText is, which lets the
        // whole-word test of relevance run on bytes.
        std::optional<AsciiNeedle> m_foldedNeedle;
        std::optional<AsciiNeedle> m_textNeedle;
        // m_text one byte per unit (AsciiNeedle::ofUnits) when it is not ASCII.
        std::optional<AsciiNeedle> m_textUnitsNeedle;
        std::optional<AsciiGlob> m_glob;
        bool m_strippedIsAscii = false;
    };

    // Every clause must hold; a clause holds when one of its terms matches.
    QList<QList<Term>> clauses;
    // An item whose name matches one of these is left out.
    QList<Term> excluded;
    // The item's extension must be one of these (lower case, no dot; "" means none).
    QStringList extensions;
    std::optional<Kind> kind;
    std::optional<QDateTime> modifiedAfter; // inclusive
    std::optional<QDateTime> modifiedBefore; // exclusive
    std::optional<qint64> minSize; // bytes, inclusive
    std::optional<qint64> maxSize; // bytes, inclusive

    // Reads a whole search text, unchanged (not trimmed). Never fails: whatever cannot
    // be read as something else is a plain search term. Date words and two-digit years
    // are read against `today`; weeks begin on the current locale's first day.
    static SearchQuery parse(const QString &text);
    static SearchQuery parse(const QString &text, const QDate &today);

    // The text cut into tokens at whitespace outside double quotes. Typographic double
    // quotes are turned into straight ones and every quote stays in its token.
    static QStringList tokenize(const QString &text);

    // True when the query asks for nothing: no clause, exclusion, extension, kind,
    // date or size bound.
    bool isEmpty() const;

    // ---- Matching (pure: no disk, no clock; any thread) ----

    // True when the item passes the exclusions, extensions, kind, dates and sizes.
    // The clauses are not looked at: the search engine tests them itself, because the
    // index and the folder scan treat content terms differently.
    bool matches(const FileItem &item) const;
    // The same with the item's name already folded.
    bool matches(const FileItem &item, const FoldedText &name) const;

    // The score results are ordered by, highest first: 0 for a query without clauses,
    // otherwise at least 1. Every name term that matches adds 50 for a wildcard, else
    // 100 when the name without its extension equals the text, 60 when it begins with
    // it, 40 when the text is a whole word of it, 20 otherwise (all ignoring case and
    // accents), plus 5 when the term is exact or the name holds the text as written.
    qint64 relevance(const QString &name) const;
    qint64 relevance(const FoldedText &name) const;

    // The kind test. `extension` is extensionOf(item.name). A real folder is only of
    // kind Folder. Kind App is a file ending in ".desktop" (a desktop launcher) or
    // ".AppImage", letter case aside.
    static bool kindMatches(Kind kind, const FileItem &item, QStringView extension);

    // The text after the last "." of the name, lower case; "" when there is none.
    // A name's leading dot (a hidden file's) does not begin an extension.
    static QString extensionOf(const QString &name);
    // The name without its last extension ("relatorio.final.pdf" → "relatorio.final").
    static QString stemOf(const QString &name);

    static const QStringList &documentExtensions();
    static const QStringList &codeExtensions();

    // ---- Metadata-index query text ----

    // The query as a text of the metadata index's query syntax: the clauses, the
    // extensions and, for the kinds the index knows, the kind, joined by " && ".
    // Exclusions, dates and sizes are left out; every result is tested again with
    // matches(). A query with none of these parts selects every file.
    QString spotlightPredicate(bool includeContents) const;

    // ---- Filters (what parse hands every key that is not a name or content key) ----

    // Reads the value of a filter key (lower case, without accents) into the query.
    // False when the key means nothing or the value cannot be read; the parser then
    // keeps the whole token as a search term.
    [[nodiscard]] bool applyFilter(const QString &key, const QString &value, const QDate &today);
    [[nodiscard]] bool applyDate(const QString &value, const QDate &today);
    [[nodiscard]] bool applySize(const QString &value);

    // The kind a word names ("imagem", "Vídeo", "code" …), compared ignoring case and
    // accents; none for any other word.
    static std::optional<Kind> kindFromWord(const QString &word);

    // A day written as dd/MM/yyyy, d/M/yyyy, yyyy-MM-dd or dd/MM/yy (spaces and tabs
    // around it allowed). A two-digit year falls within the hundred years that begin
    // 80 years before today's year (with 2025 as today: 45 is 1945, 44 is 2044).
    static std::optional<QDate> parseDate(const QString &text, const QDate &today);

    // A byte count: a plain decimal number (digits, optional fraction with "." or ",",
    // optional exponent) followed by an optional unit gb, mb, kb or b (powers of 1024),
    // truncated toward zero. Refuses signs, whitespace, hexadecimal, inf and nan, and
    // any count that does not fit a signed 64-bit integer.
    static std::optional<qint64> parseByteCount(const QString &text);
};

} // namespace qb
