#include "search/query_text.h"
#include "search/search_query.h"

namespace qb {

namespace {

constexpr QChar quote = u'"';

bool isQuoteCharacter(QChar c)
{
    return c == quote || c == QChar(0x201C) || c == QChar(0x201D);
}

// More than one character, a double quote at both ends.
bool isQuoted(const QString &token)
{
    return token.size() > 1 && token.startsWith(quote) && token.endsWith(quote);
}

bool isNameKey(const QString &key)
{
    return isOneOf(key, {"nome", "name", "intitle", "arquivo"});
}

bool isContentKey(const QString &key)
{
    return isOneOf(key, {"conteudo", "content", "intext", "texto"});
}

// One parse in progress: the query being filled and whether the last word was "OR".
class Parser {
public:
    Parser(SearchQuery &query, const QDate &today) : m_query(query), m_today(today) { }

    void read(QString token)
    {
        // Connectives count only in capitals: "or", "ou" and "e" are ordinary words.
        if (isOneOf(token, {"OR", "OU", "|"})) {
            m_pendingOr = true;
            return;
        }
        if (isOneOf(token, {"AND", "E", "&"}))
            return;

        const bool negated = token.size() > 1 && token.startsWith(QLatin1Char('-'));
        if (negated)
            token.remove(0, 1);
        if (isQuoted(token)) {
            addPlainTerm(token, negated);
            return;
        }
        const qsizetype colon = token.indexOf(QLatin1Char(':'));
        if (colon <= 0) {
            addPlainTerm(token, negated);
            return;
        }

        const QString key = foldedWord(token.left(colon));
        QString value = token.mid(colon + 1);
        const bool valueQuoted = isQuoted(value);
        value = valueQuoted ? value.mid(1, value.size() - 2) : value.remove(quote);

        if (isNameKey(key)) {
            SearchQuery::Term term = SearchQuery::Term::nameOrAny(value, valueQuoted, SearchQuery::Term::Scope::name);
            if (negated)
                m_query.excluded.append(term);
            else
                addTerm(term);
        } else if (isContentKey(key)) {
            // Contents cannot be excluded: the folder scan never reads them.
            if (!negated)
                addTerm(SearchQuery::Term(value, valueQuoted, SearchQuery::Term::Scope::content));
        } else if (negated) {
            // A filter cannot be negated: "-tipo:pdf" excludes names holding "tipo:pdf".
            addPlainTerm(token, true);
        } else if (m_query.applyFilter(key, value, m_today)) {
            m_pendingOr = false;
        } else {
            addPlainTerm(token, false);
        }
    }

private:
    void addPlainTerm(const QString &token, bool negated)
    {
        const bool exact = isQuoted(token);
        const QString text = exact ? token.mid(1, token.size() - 2) : QString(token).remove(quote);
        if (text.isEmpty())
            return;
        SearchQuery::Term term = SearchQuery::Term::nameOrAny(text, exact, SearchQuery::Term::Scope::any);
        if (negated)
            m_query.excluded.append(term);
        else
            addTerm(term);
    }

    // After "OR" a term joins the clause of the term added last, even across an
    // exclusion or an ignored "AND"; a filter in between ends the alternative.
    void addTerm(const SearchQuery::Term &term)
    {
        if (m_pendingOr && !m_query.clauses.isEmpty())
            m_query.clauses.last().append(term);
        else
            m_query.clauses.append(QList<SearchQuery::Term>{term});
        m_pendingOr = false;
    }

    SearchQuery &m_query;
    const QDate m_today;
    bool m_pendingOr = false;
};

} // namespace

QStringList SearchQuery::tokenize(const QString &text)
{
    QStringList tokens;
    QString current;
    bool inQuotes = false;
    // UTF-16 units are enough here: no quote or whitespace character lies outside the
    // Basic Multilingual Plane, and surrogate pairs are copied through unit by unit.
    for (const QChar c : text) {
        if (isQuoteCharacter(c)) {
            inQuotes = !inQuotes;
            current += quote;
        } else if (c.isSpace() && !inQuotes) {
            if (!current.isEmpty())
                tokens.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        tokens.append(current);
    return tokens;
}

SearchQuery SearchQuery::parse(const QString &text)
{
    return parse(text, QDate::currentDate());
}

SearchQuery SearchQuery::parse(const QString &text, const QDate &today)
{
    SearchQuery query;
    Parser parser(query, today);
    for (const QString &token : tokenize(text))
        parser.read(token);
    return query;
}

bool SearchQuery::isEmpty() const
{
    return clauses.isEmpty() && excluded.isEmpty() && extensions.isEmpty() && !kind && !modifiedAfter && !modifiedBefore
        && !minSize && !maxSize;
}

} // namespace qb
