#include "search/search_query.h"

#include "items/file_item.h"
#include "items/type_family.h"
#include "search/folded_text.h"
#include "search/query_text.h"

#include <QVarLengthArray>

#include <algorithm>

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

bool SearchQuery::kindMatches(Kind kind, const FileItem &item, QStringView extension)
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
        return extensionBelongsTo(extension.toString(), TypeFamily::image);
    case Kind::video:
        return extensionBelongsTo(extension.toString(), TypeFamily::video);
    case Kind::audio:
        return extensionBelongsTo(extension.toString(), TypeFamily::audio);
    case Kind::pdf:
        return extensionBelongsTo(extension.toString(), TypeFamily::pdf);
    case Kind::archive:
        return extensionBelongsTo(extension.toString(), TypeFamily::archive);
    case Kind::app:
    case Kind::folder:
        break;
    }
    return false;
}

bool SearchQuery::matches(const FileItem &item) const
{
    return matches(item, FoldedText(item.name));
}

namespace {

// The lower-case extension of a name for the extension and kind filters. An ASCII one,
// the usual case, is lowered into the buffer; another is lowered by QString::toLower
// (which maps some other letters to ASCII ones).
class Extension {
public:
    explicit Extension(QStringView name)
    {
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        const QStringView raw = dot > 0 ? name.sliced(dot + 1) : QStringView();
        if (std::all_of(raw.begin(), raw.end(), [](QChar c) { return c.unicode() < 0x80; })) {
            m_isAscii = true;
            for (const QChar c : raw)
                m_ascii.push_back(char16_t(c.toLower().unicode()));
        } else {
            m_lowered = raw.toString().toLower();
        }
    }
    QStringView view() const { return m_isAscii ? QStringView(m_ascii.constData(), m_ascii.size()) : m_lowered; }

private:
    bool m_isAscii = false;
    QVarLengthArray<char16_t, 32> m_ascii;
    QString m_lowered;
};

} // namespace

bool SearchQuery::matches(const FileItem &item, const FoldedText &name) const
{
    for (const Term &term : excluded) {
        if (term.scope() != Term::Scope::content && term.matchesName(name))
            return false;
    }

    // Worked out only when a filter needs it: a query of dates or sizes alone tests
    // every entry of the walk.
    if (!extensions.isEmpty() || kind) {
        const Extension extension(name.text());
        if (!extensions.isEmpty() && (item.isDirectory || !extensions.contains(extension.view())))
            return false;
        if (kind && !kindMatches(*kind, item, extension.view()))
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
    return relevance(FoldedText(name));
}

qint64 SearchQuery::relevance(const FoldedText &name) const
{
    if (clauses.isEmpty())
        return 0;
    const QStringView text = name.text();
    const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
    const FoldedText stem(dot > 0 ? text.first(dot) : text); // as stemOf cuts it
    // The stem without diacritics against a term's text, ignoring case: compared in
    // folded forms, which is the same comparison, where the text allows it.
    const auto wordScore = [&](const Term &term) -> qint64 {
        const QStringView stripped = stem.stripped();
        if (term.m_comparesFolded) {
            const QStringView folded = stem.folded();
            if (folded == term.m_foldedText)
                return 100;
            if (folded.startsWith(term.m_foldedText))
                return 60;
            // The whole-word pattern matches only where the text occurs.
            if (term.m_wordPattern && folded.contains(term.m_foldedText)
                && term.m_wordPattern->match(stripped).hasMatch())
                return 40;
            return 20;
        }
        if (stripped.compare(term.m_strippedText, Qt::CaseInsensitive) == 0)
            return 100;
        if (stripped.startsWith(term.m_strippedText, Qt::CaseInsensitive))
            return 60;
        if (term.m_wordPattern && term.m_wordPattern->match(stripped).hasMatch())
            return 40;
        return 20;
    };
    qint64 score = 0;
    // Every matching term counts, not only the first of its clause.
    for (const QList<Term> &clause : clauses) {
        for (const Term &term : clause) {
            if (term.scope() == Term::Scope::content || !term.matchesName(name))
                continue;
            score += term.regex() ? 50 : wordScore(term);
            if (term.exact() || name.text().contains(term.text()))
                score += 5;
        }
    }
    // A result found only through its contents or its filters still ranks above none.
    return score > 0 ? score : 1;
}

} // namespace qb
