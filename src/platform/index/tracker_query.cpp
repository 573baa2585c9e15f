/*
 * Turns a predicate tree into SPARQL text and the list of values bound to it. The root prefix is
 * bound first, then the tree is walked depth first: a comparison that needs a value appends it to
 * the shared bindings and returns a text fragment naming its parameter, and groups join the
 * fragments of their operands. Parameter names come from positions in that list, so text and
 * bindings must be built together by one writer.
 */
#include "platform/index/tracker_query.h"

#include "platform/index/index_predicate.h"

#include <QStringList>

namespace qb {

namespace {

// The name pattern as a whole-name regular expression: "*" any run, "?" one
// character, every other ASCII sign escaped so that it stands for itself (a backslash
// before a letter or digit could mean something, so those are left bare).
QString nameRegex(const QString &value)
{
    QString pattern = QStringLiteral("^");
    for (const QChar c : value) {
        if (c == u'*') {
            pattern += QLatin1String(".*");
        } else if (c == u'?') {
            pattern += QLatin1Char('.');
        } else {
            // For example "report*.txt" becomes "^report.*\.txt$": the dot is escaped, the star is
            // not. Signs outside ASCII are copied as they are.
            if (c.unicode() < 128 && !c.isLetterOrNumber())
                pattern += QLatin1Char('\\');
            pattern += c;
        }
    }
    pattern += QLatin1Char('$');
    return pattern;
}

// The full-text search's own syntax has operators (OR, NOT, NEAR, column filters …):
// the words are always written as one quoted phrase (quotes inside doubled), so a
// typed word is only ever looked for. A trailing "*" in the value makes the last word
// a prefix.
QString fullTextPhrase(QString value, bool *empty)
{
    bool prefix = false;
    // Strips the whole run of trailing stars, so "foo**" gives the same prefix phrase as "foo*".
    // This comes before the emptiness test, so a value of stars alone counts as empty.
    while (value.endsWith(u'*')) {
        value.chop(1);
        prefix = true;
    }
    *empty = value.trimmed().isEmpty();
    // With the outer quotes added below, say "hi" becomes "say ""hi""".
    value.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + value + QLatin1Char('"') + (prefix ? QLatin1String("*") : QLatin1String(""));
}

class QueryWriter {
public:
    explicit QueryWriter(TrackerQuery &query) : m_query(query) { }

    QString bind(const QString &value)
    {
        // The size is read before the value is appended, which keeps names unique: the root prefix
        // gets "v0", the first compared value "v1", written "~v1" in the query.
        const QString name = QLatin1Char('v') + QString::number(m_query.bindings.size());
        m_query.bindings.emplace_back(name, value);
        return QLatin1Char('~') + name;
    }

    QString expression(const IndexPredicate &predicate)
    {
        switch (predicate.node) {
        case IndexPredicate::Node::allOf:
            return joined(predicate, QLatin1String(" && "));
        case IndexPredicate::Node::anyOf:
            return joined(predicate, QLatin1String(" || "));
        case IndexPredicate::Node::comparison:
            break;
        }
        switch (predicate.attribute) {
        case IndexPredicate::Attribute::fileName:
            return nameComparison(predicate);
        case IndexPredicate::Attribute::textContent:
            return contentComparison(predicate);
        case IndexPredicate::Attribute::contentType:
        case IndexPredicate::Attribute::contentTypeTree:
            break;
        }
        // A type test must not drop a file the caller would accept. Within " && " this leaves the
        // other operands to decide; within " || " it lets every file through to the caller's own
        // test.
        return QStringLiteral("true");
    }

private:
    QString joined(const IndexPredicate &predicate, QLatin1String joiner)
    {
        QStringList parts;
        for (const IndexPredicate &operand : predicate.operands)
            parts.append(expression(operand));
        // The parentheses keep the tree's grouping: in SPARQL "&&" binds tighter than "||", so an
        // anyOf inside an allOf would otherwise be split apart.
        return QLatin1Char('(') + parts.join(joiner) + QLatin1Char(')');
    }

    QString nameComparison(const IndexPredicate &comparison)
    {
        const QString parameter = bind(nameRegex(comparison.value));
        const QString subject =
            comparison.ignoreDiacritics ? QStringLiteral("tracker:unaccent(?name)") : QStringLiteral("?name");
        // The pattern is unaccented as well as the name; with only one side changed, an accented
        // pattern could not match its own name.
        const QString pattern =
            comparison.ignoreDiacritics ? QLatin1String("tracker:unaccent(") + parameter + QLatin1Char(')') : parameter;
        const QString flags = comparison.ignoreCase ? QStringLiteral(", \"i\"") : QString();
        return QLatin1String("REGEX(") + subject + QLatin1String(", ") + pattern + flags + QLatin1Char(')');
    }

    QString contentComparison(const IndexPredicate &comparison)
    {
        bool empty = false;
        const QString phrase = fullTextPhrase(comparison.value, &empty);
        // Returned before anything is bound, so no unused parameter is left behind. Inside " || "
        // the other operands can still match.
        if (empty)
            return QStringLiteral("false");
        // Numbered, so that each content comparison has a variable of its own: ?content0,
        // ?content1 and so on.
        const QString content = QLatin1String("?content") + QString::number(m_contents++);
        return QLatin1String("EXISTS { ") + content + QLatin1String(" nie:isStoredAs ?file . ") + content
            + QLatin1String(" fts:match ") + bind(phrase) + QLatin1String(" }");
    }

    TrackerQuery &m_query;
    int m_contents = 0;
};

} // namespace

TrackerQuery trackerQueryFor(const IndexPredicate &predicate, const QString &rootPrefix, int limit)
{
    TrackerQuery query;
    QueryWriter writer(query);
    const QString root = writer.bind(rootPrefix);
    const QString filter = writer.expression(predicate);
    query.sparql = QLatin1String("SELECT DISTINCT ?url WHERE { "
                                 "?file a nfo:FileDataObject ; nie:url ?url ; nfo:fileName ?name . "
                                 "FILTER (STRSTARTS(?url, ")
        + root + QLatin1String(")) FILTER (") + filter + QLatin1String(") }");
    // The limit counts index results, before callers test the paths again, so fewer may remain in
    // the end.
    if (limit > 0)
        query.sparql += QLatin1String(" LIMIT ") + QString::number(limit);
    return query;
}

} // namespace qb
