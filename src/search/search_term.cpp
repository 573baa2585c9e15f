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
      m_foldedText(foldCase(m_strippedText)),
      m_comparesFolded(std::none_of(m_strippedText.cbegin(), m_strippedText.cend(), [](QChar c) { return c.isSurrogate(); }))
{
    if (hasWildcard(text)) {
        m_regex = compiled(wildcardPattern(exact ? text : m_strippedText),
            exact ? QRegularExpression::NoPatternOption : QRegularExpression::CaseInsensitiveOption);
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
    if (m_regex)
        return m_regex->match(m_exact ? name.text() : name.stripped()).hasMatch();
    // The pattern holds the text as written: a name without it cannot match.
    if (m_exactRegex)
        return name.text().contains(m_text) && m_exactRegex->match(name.text()).hasMatch();
    if (m_strippedText.isEmpty())
        return false;
    if (m_comparesFolded)
        return name.folded().contains(m_foldedText);
    return name.stripped().contains(m_strippedText, Qt::CaseInsensitive);
}

} // namespace qb
