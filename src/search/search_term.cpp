#include "search/folded_text.h"
#include "search/query_text.h"
#include "search/search_query.h"

#include <algorithm>

namespace qb {

namespace {

bool hasWildcard(const QString &text)
{
    return text.contains(QLatin1Char('*')) || text.contains(QLatin1Char('?'));
}

// A pattern used from the search's worker threads: compiled here, on the thread
// that builds the term, so that matching never compiles and only reads it.
std::optional<QRegularExpression> compiled(const QString &pattern, QRegularExpression::PatternOptions options)
{
    QRegularExpression expression(pattern, options);
    if (!expression.isValid())
        return std::nullopt;
    expression.optimize();
    return expression;
}

// "^", the text with "*" as ".*", "?" as "." and everything else literal, "$".
QString wildcardPattern(const QString &text)
{
    QString pattern = QStringLiteral("^");
    QString literal;
    for (const QChar c : text) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?')) {
            pattern += QRegularExpression::escape(literal);
            literal.clear();
            pattern += c == QLatin1Char('*') ? QLatin1String(".*") : QLatin1String(".");
        } else {
            literal += c;
        }
    }
    pattern += QRegularExpression::escape(literal);
    pattern += QLatin1Char('$');
    return pattern;
}

} // namespace

SearchQuery::Term::Term(const QString &text, bool exact, Scope scope)
    : m_text(text), m_exact(exact), m_scope(scope), m_strippedText(stripDiacritics(text)),
      m_foldedText(foldCase(m_strippedText)), m_comparesFolded(std::none_of(m_strippedText.cbegin(),
                                                  m_strippedText.cend(), [](QChar c) { return c.isSurrogate(); }))
{
    if (hasWildcard(text)) {
        m_regex = compiled(wildcardPattern(exact ? text : m_strippedText),
            exact ? QRegularExpression::NoPatternOption : QRegularExpression::CaseInsensitiveOption);
        if (m_regex)
            m_glob = AsciiGlob::of(exact ? text : m_strippedText, !exact);
    }
    if (exact && !m_regex) {
        m_exactRegex = compiled(QLatin1String("(?<![\\p{L}\\p{N}])") + QRegularExpression::escape(text)
                + QLatin1String("(?![\\p{L}\\p{N}])"),
            QRegularExpression::NoPatternOption);
    }
    if (!m_regex) {
        // Unicode properties make \b see letters of every script, not only ASCII ones.
        m_wordPattern =
            compiled(QLatin1String("\\b") + QRegularExpression::escape(m_strippedText) + QLatin1String("\\b"),
                QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    }
    if (m_comparesFolded)
        m_foldedNeedle = AsciiNeedle::of(m_foldedText);
    m_textNeedle = AsciiNeedle::of(m_text);
    if (!m_textNeedle)
        m_textUnitsNeedle = AsciiNeedle::ofUnits(m_text);
    m_strippedIsAscii = AsciiNeedle::of(m_strippedText).has_value();
}

SearchQuery::Term SearchQuery::Term::nameOrAny(const QString &text, bool exact, Scope scope)
{
    if (!exact && text.size() >= 2 && text.startsWith(QLatin1Char('.'))) {
        const QStringView rest = QStringView(text).mid(1);
        if (!rest.contains(QLatin1Char('.')) && !rest.contains(QLatin1Char(' ')) && !rest.contains(QLatin1Char('*')))
            return Term(QLatin1Char('*') + text, false, Scope::name);
    }
    return Term(text, exact, scope);
}

bool SearchQuery::Term::matchesName(const QString &name) const
{
    return matchesName(FoldedText(name));
}

bool SearchQuery::Term::matchesName(const FoldedText &name) const
{
    if (m_regex) {
        // The pattern reads an exact term against the text, another against the
        // stripped form ignoring case, which the folded bytes are in lower case.
        if (m_glob && !name.hasControlCharacter()) {
            if (m_exact && name.isAscii())
                return m_glob->matches(name.textBytes().view());
            if (!m_exact && name.hasAsciiFold())
                return m_glob->matches(name.foldedBytes().view());
        }
        return m_regex->match(m_exact ? name.text() : name.stripped()).hasMatch();
    }
    if (m_exactRegex) {
        if (m_textNeedle && !m_textNeedle->isEmpty()) {
            if (const std::optional<bool> whole = holdsAsWholeWord(name))
                return *whole;
        } else if (!m_textNeedle && name.isAscii()) {
            return false; // the text holds a character that an ASCII name does not
        }
        // The pattern holds the text as written: a name without it cannot match.
        return holdsText(name) && m_exactRegex->match(name.text()).hasMatch();
    }
    if (m_strippedText.isEmpty())
        return false;
    if (m_comparesFolded && name.hasAsciiFold())
        return m_foldedNeedle && m_foldedNeedle->foundIn(name.foldedBytes());
    if (m_comparesFolded)
        return name.folded().contains(m_foldedText);
    return name.stripped().contains(m_strippedText, Qt::CaseInsensitive);
}

bool SearchQuery::Term::holdsText(const FoldedText &name) const
{
    if (m_textNeedle)
        return m_textNeedle->foundIn(name.textBytes());
    // Only a name with a unit outside ASCII can hold such a text, and the bytes tell
    // most names that do not without comparing the text itself.
    if (name.isAscii() || !m_textUnitsNeedle->foundIn(name.textBytes()))
        return false;
    return name.text().contains(m_text);
}

std::optional<bool> SearchQuery::Term::holdsAsWholeWord(const FoldedText &name) const
{
    // What exactRegex asks, on bytes: some place holding the text with no letter or
    // digit right before or after it. A neighbour outside ASCII would need Unicode's
    // letter and digit classes; the pattern is left to judge such a name.
    const PaddedBytes bytes = name.textBytes();
    const std::size_t length = m_textNeedle->view().size();
    bool unsure = false;
    const bool found = m_textNeedle->anyOccurrence(bytes, [&](std::size_t at) {
        const char before = at > 0 ? bytes.data()[at - 1] : ' ';
        const char after = at + length < bytes.size() ? bytes.data()[at + length] : ' ';
        if (before == char(0x80) || after == char(0x80)) {
            unsure = true;
            return true;
        }
        return !isAsciiLetterOrDigit(before) && !isAsciiLetterOrDigit(after);
    });
    if (unsure)
        return std::nullopt;
    return found;
}

} // namespace qb
