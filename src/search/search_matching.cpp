#include "search/search_query.h"

#include "items/file_item.h"
#include "items/type_family.h"
#include "search/query_text.h"

namespace qb {

namespace {

// A leading dot (a hidden file's) does not begin an extension.
qsizetype extensionDot(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? dot : -1;
}

QStringList wordList(std::initializer_list<const char *> words)
{
    QStringList list;
    list.reserve(qsizetype(words.size()));
    for (const char *word : words)
        list.append(QLatin1String(word));
    return list;
}

} // namespace

QString SearchQuery::extensionOf(const QString &name)
{
    const qsizetype dot = extensionDot(name);
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

QString SearchQuery::stemOf(const QString &name)
{
    const qsizetype dot = extensionDot(name);
    return dot < 0 ? name : name.left(dot);
}

const QStringList &SearchQuery::documentExtensions()
{
    static const QStringList extensions = wordList({"doc", "docx", "xls", "xlsx", "ppt", "pptx", "pages", "numbers",
        "key", "txt", "rtf", "md", "odt", "ods", "odp", "csv", "pdf", "epub"});
    return extensions;
}

const QStringList &SearchQuery::codeExtensions()
{
    static const QStringList extensions = wordList({"swift", "js", "ts", "tsx", "jsx", "py", "rb", "go", "rs", "java",
        "kt", "c", "cpp", "h", "m", "cs", "php", "html", "css", "json", "yml", "yaml", "xml", "sh", "sql", "dart"});
    return extensions;
}

bool SearchQuery::kindMatches(Kind kind, const FileItem &item, const QString &extension)
{
    if (kind == Kind::app)
        return extension == QLatin1String("app");
    if (kind == Kind::folder)
        return item.isDirectory;
    if (item.isDirectory)
        return false;
    switch (kind) {
    case Kind::code:
        return codeExtensions().contains(extension);
    case Kind::document:
        return documentExtensions().contains(extension);
    case Kind::image:
        return extensionBelongsTo(extension, TypeFamily::image);
    case Kind::video:
        return extensionBelongsTo(extension, TypeFamily::video);
    case Kind::audio:
        return extensionBelongsTo(extension, TypeFamily::audio);
    case Kind::pdf:
        return extensionBelongsTo(extension, TypeFamily::pdf);
    case Kind::archive:
        return extensionBelongsTo(extension, TypeFamily::archive);
    case Kind::app:
    case Kind::folder:
        break;
    }
    return false;
}

bool SearchQuery::matches(const FileItem &item) const
{
    for (const Term &term : excluded) {
        if (term.scope() != Term::Scope::content && term.matchesName(item.name))
            return false;
    }

    // Worked out only when a filter needs it: a query of dates or sizes alone tests
    // every entry of the walk.
    if (!extensions.isEmpty() || kind) {
        const QString extension = extensionOf(item.name);
        if (!extensions.isEmpty() && (item.isDirectory || !extensions.contains(extension)))
            return false;
        if (kind && !kindMatches(*kind, item, extension))
            return false;
    }

    if (modifiedAfter && (!item.modified || *item.modified < *modifiedAfter))
        return false;
    if (modifiedBefore && (!item.modified || !(*item.modified < *modifiedBefore)))
        return false;

    if (!minSize && !maxSize)
        return true;
    // Real folders have no size, and so pass no size filter.
    if (!item.size)
        return false;
    if (minSize && *item.size < *minSize)
        return false;
    if (maxSize && *item.size > *maxSize)
        return false;
    return true;
}

qint64 SearchQuery::relevance(const QString &name) const
{
    if (clauses.isEmpty())
        return 0;
    const QString strippedStem = stripDiacritics(stemOf(name));
    qint64 score = 0;
    // Every matching term counts, not only the first of its clause.
    for (const QList<Term> &clause : clauses) {
        for (const Term &term : clause) {
            if (term.scope() == Term::Scope::content || !term.matchesName(name))
                continue;
            if (term.regex()) {
                score += 50;
            } else {
                const QString &text = term.m_strippedText;
                if (strippedStem.compare(text, Qt::CaseInsensitive) == 0)
                    score += 100;
                else if (strippedStem.startsWith(text, Qt::CaseInsensitive))
                    score += 60;
                else if (term.m_wordPattern && term.m_wordPattern->match(strippedStem).hasMatch())
                    score += 40;
                else
                    score += 20;
            }
            if (term.exact() || name.contains(term.text()))
                score += 5;
        }
    }
    // A result found only through its contents or its filters still ranks above none.
    return score > 0 ? score : 1;
}

} // namespace qb
