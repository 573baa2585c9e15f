#include "search/search_query.h"

#include "items/file_item.h"
#include "items/type_family.h"
#include "search/folded_text.h"
#include "search/query_text.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace qb {

namespace {

// A leading dot (a hidden file's) does not begin an extension.
qsizetype extensionDot(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? dot : -1;
}

constexpr std::string_view documentWords[] = {"doc", "docx", "xls", "xlsx", "ppt", "pptx", "pages", "numbers", "key",
    "txt", "rtf", "md", "odt", "ods", "odp", "csv", "pdf", "epub"};
constexpr std::string_view codeWords[] = {"swift", "js", "ts", "tsx", "jsx", "py", "rb", "go", "rs", "java", "kt", "c",
    "cpp", "h", "m", "cs", "php", "html", "css", "json", "yml", "yaml", "xml", "sh", "sql", "dart"};
// Applications on Linux: desktop launchers and AppImages (lower case, as extensions
// are compared).
constexpr std::string_view applicationWords[] = {"desktop", "appimage"};

template <std::size_t count> QStringList wordList(const std::string_view (&words)[count])
{
    QStringList list;
    list.reserve(qsizetype(count));
    for (const std::string_view word : words)
        list.append(QLatin1String(word.data(), qsizetype(word.size())));
    return list;
}

// An ASCII word of up to eight characters as one number, its first character in the
// lowest byte; nothing for a longer word or one with another character.
std::optional<quint64> packedWord(QStringView text)
{
    if (text.size() > 8)
        return std::nullopt;
    quint64 packed = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == 0 || c >= 0x80)
            return std::nullopt;
        packed |= quint64(c) << (8 * i);
    }
    return packed;
}

// The words packed once, so that testing an entry's extension compares numbers: every
// entry of a search tests its kind.
template <std::size_t count> class PackedWords {
public:
    explicit PackedWords(const std::string_view (&words)[count])
    {
        for (std::size_t i = 0; i < count; ++i)
            m_packed[i] = packedWord(QString::fromLatin1(words[i].data(), qsizetype(words[i].size()))).value();
    }
    bool contains(QStringView text) const
    {
        const std::optional<quint64> packed = packedWord(text);
        return packed && std::find(m_packed.begin(), m_packed.end(), *packed) != m_packed.end();
    }

private:
    std::array<quint64, count> m_packed{};
};

bool isDocumentWord(QStringView text)
{
    static const PackedWords words(documentWords);
    return words.contains(text);
}

bool isCodeWord(QStringView text)
{
    static const PackedWords words(codeWords);
    return words.contains(text);
}

bool isApplicationWord(QStringView text)
{
    static const PackedWords words(applicationWords);
    return words.contains(text);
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
    static const QStringList extensions = wordList(documentWords);
    return extensions;
}

const QStringList &SearchQuery::codeExtensions()
{
    static const QStringList extensions = wordList(codeWords);
    return extensions;
}

bool SearchQuery::kindMatches(Kind kind, const FileItem &item, QStringView extension)
{
    if (kind == Kind::folder)
        return item.isDirectory;
    if (item.isDirectory)
        return false;
    switch (kind) {
    case Kind::code:
        return isCodeWord(extension);
    case Kind::document:
        return isDocumentWord(extension);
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
        return isApplicationWord(extension);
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
    explicit Extension(const FoldedText &name)
    {
        const std::string_view bytes = name.textBytes().view();
        const std::size_t dot = bytes.rfind('.');
        const std::string_view raw =
            dot != std::string_view::npos && dot > 0 ? bytes.substr(dot + 1) : std::string_view();
        m_ascii.resize(qsizetype(raw.size()));
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == char(0x80)) { // a unit outside ASCII
                m_isAscii = false;
                m_lowered = name.text().sliced(qsizetype(dot) + 1).toString().toLower();
                return;
            }
            m_ascii[qsizetype(i)] = char16_t(asciiLowerCase(raw[i]));
        }
    }
    QStringView view() const { return m_isAscii ? QStringView(m_ascii.constData(), m_ascii.size()) : m_lowered; }

private:
    bool m_isAscii = true;
    QVarLengthArray<char16_t, 32> m_ascii;
    QString m_lowered;
};

// What the whole-word pattern \b text \b finds in ASCII text, ignoring case, given
// the text and the stem in lower case: a place holding the text where each end is a
// word boundary (a word character, "_" among them, on one side only).
bool isWholeWordOf(const AsciiNeedle &text, PaddedBytes stem)
{
    const std::string_view bytes = stem.view();
    const std::size_t length = text.view().size();
    const auto isWord = [&](std::size_t at) { return at < bytes.size() && isAsciiWordCharacter(bytes[at]); };
    const auto boundaryAt = [&](std::size_t at) { return (at > 0 && isWord(at - 1)) != isWord(at); };
    return text.anyOccurrence(stem, [&](std::size_t at) { return boundaryAt(at) && boundaryAt(at + length); });
}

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
        const Extension extension(name);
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
    const std::string_view textBytes = name.textBytes().view();
    const std::size_t dot = textBytes.rfind('.');
    const bool cut = dot != std::string_view::npos && dot > 0; // as stemOf cuts it
    const QStringView stemText = cut ? name.text().first(qsizetype(dot)) : name.text();

    // The stem without diacritics against a term's text, ignoring case: compared in
    // folded forms, which is the same comparison, where the text allows it.
    const auto wordScoreOf = [](const Term &term, const FoldedText &stem) -> qint64 {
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
    const auto scoreOfTerms = [&](const auto &wordScore) -> qint64 {
        qint64 score = 0;
        // Every matching term counts, not only the first of its clause.
        for (const QList<Term> &clause : clauses) {
            for (const Term &term : clause) {
                if (term.scope() == Term::Scope::content || !term.matchesName(name))
                    continue;
                score += term.regex() ? 50 : wordScore(term);
                if (term.exact() || term.holdsText(name))
                    score += 5;
            }
        }
        // A result found only through its contents or its filters still ranks above none.
        return score > 0 ? score : 1;
    };

    // Stripping and folding keep every dot and join nothing across one, so the stem's
    // folded bytes are the name's up to its last dot.
    const std::size_t foldedDot = name.hasAsciiFold() ? name.foldedBytes().view().rfind('.') : std::string_view::npos;
    if (name.hasAsciiFold() && (!cut || foldedDot != std::string_view::npos)) {
        const PaddedBytes stem = cut ? name.foldedBytes().first(foldedDot) : name.foldedBytes();
        return scoreOfTerms([&](const Term &term) -> qint64 {
            if (!term.m_comparesFolded)
                return wordScoreOf(term, FoldedText(stemText));
            // An ASCII stem holds no text that folds to something else.
            if (!term.m_foldedNeedle)
                return 20;
            const std::string_view folded = stem.view();
            const std::string_view text = term.m_foldedNeedle->view();
            if (folded == text)
                return 100;
            if (folded.starts_with(text))
                return 60;
            if (!term.m_wordPattern)
                return 20;
            if (term.m_strippedIsAscii)
                return isWholeWordOf(*term.m_foldedNeedle, stem) ? 40 : 20;
            if (!term.m_foldedNeedle->foundIn(stem))
                return 20;
            return wordScoreOf(term, FoldedText(stemText));
        });
    }
    const FoldedText stem(stemText);
    return scoreOfTerms([&](const Term &term) { return wordScoreOf(term, stem); });
}

} // namespace qb
