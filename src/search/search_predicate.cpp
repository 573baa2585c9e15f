#include "search/search_query.h"

namespace qb {

namespace {

// A text inside a double-quoted value of the index's query syntax: backslashes
// doubled first, then every double quote preceded by a backslash.
QString escapedValue(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return text;
}

QString joinedInParentheses(const QStringList &parts)
{
    return QLatin1Char('(') + parts.join(QLatin1String(" || ")) + QLatin1Char(')');
}

QString kindPart(SearchQuery::Kind kind)
{
    switch (kind) {
    case SearchQuery::Kind::folder:
        return QStringLiteral("kMDItemContentType == \"public.folder\"");
    case SearchQuery::Kind::image:
        return QStringLiteral("kMDItemContentTypeTree == \"public.image\"");
    case SearchQuery::Kind::video:
        return QStringLiteral("kMDItemContentTypeTree == \"public.movie\"");
    case SearchQuery::Kind::audio:
        return QStringLiteral("kMDItemContentTypeTree == \"public.audio\"");
    case SearchQuery::Kind::pdf:
        return QStringLiteral("kMDItemContentType == \"com.adobe.pdf\"");
    case SearchQuery::Kind::app:
        // No content type names them all: the index is asked for their names.
        return QStringLiteral("(kMDItemFSName == \"*.desktop\"c || kMDItemFSName == \"*.AppImage\"c)");
    case SearchQuery::Kind::document:
    case SearchQuery::Kind::archive:
    case SearchQuery::Kind::code:
        break;
    }
    return {};
}

} // namespace

QString SearchQuery::Term::spotlightFragment(bool includeContents) const
{
    const QString value = escapedValue(m_text);
    // A wildcard term brings its own "*" and "?"; any other is looked for anywhere in
    // the name, and as the beginning of a word of the contents unless it is exact.
    const QString namePart = m_regex
        ? QLatin1String("kMDItemFSName == \"") + value + QLatin1String(m_exact ? "\"" : "\"cd")
        : QLatin1String("kMDItemFSName == \"*") + value + QLatin1String(m_exact ? "*\"" : "*\"cd");
    const QString contentPart = m_exact ? QLatin1String("kMDItemTextContent == \"") + value + QLatin1String("\"w")
                                        : QLatin1String("kMDItemTextContent == \"") + value + QLatin1String("*\"cdw");
    switch (m_scope) {
    case Scope::name:
        return namePart;
    case Scope::content:
        return contentPart;
    case Scope::any:
        break;
    }
    // A wildcard describes a name, never contents.
    if (includeContents && !m_regex)
        return QLatin1Char('(') + namePart + QLatin1String(" || ") + contentPart + QLatin1Char(')');
    return namePart;
}

QString SearchQuery::spotlightPredicate(bool includeContents) const
{
    QStringList parts;
    for (const QList<Term> &clause : clauses) {
        QStringList fragments;
        for (const Term &term : clause)
            fragments.append(term.spotlightFragment(includeContents));
        parts.append(fragments.size() == 1 ? fragments.first() : joinedInParentheses(fragments));
    }
    if (!extensions.isEmpty()) {
        QStringList comparisons;
        for (const QString &extension : extensions)
            comparisons.append(QLatin1String("kMDItemFSName == \"*.") + escapedValue(extension) + QLatin1String("\"c"));
        parts.append(joinedInParentheses(comparisons));
    }
    if (kind) {
        if (const QString part = kindPart(*kind); !part.isEmpty())
            parts.append(part);
    }
    if (parts.isEmpty())
        parts.append(QStringLiteral("kMDItemFSName == \"*\""));
    return parts.join(QLatin1String(" && "));
}

} // namespace qb
