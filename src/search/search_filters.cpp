/*
 * Turns filter tokens such as size:>10mb into the restrictions a SearchQuery keeps. applyFilter
 * folds the value, picks a reader by key and returns false when the parser should keep the token
 * as a search term. Filters add up in the same query: extensions collect in a list, a later kind
 * replaces an earlier one, and a size token replaces only the bounds it sets. Byte counts go
 * through parseByteCount, which refuses a text rather than reading part of it.
 */
#include "search/query_text.h"
#include "search/search_query.h"

#include <charconv>
#include <cmath>

namespace qb {

namespace {

// Both bounds are inclusive when matched, so a file of exactly 16 KiB is tiny and also small. No
// maximum means no upper limit.
struct SizeClass {
    const char *portuguese;
    const char *english;
    qint64 minimum;
    std::optional<qint64> maximum;
};

constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1024 * KiB;
constexpr qint64 GiB = 1024 * MiB;

// The words are compared exactly with an already folded value, so they must stay in lower case and
// without accents.
const SizeClass sizeClasses[] = {
    {"vazio", "empty", 0, 0},
    {"minusculo", "tiny", 1, 16 * KiB},
    {"pequeno", "small", 16 * KiB, MiB},
    {"medio", "medium", MiB, 128 * MiB},
    {"grande", "large", 128 * MiB, GiB},
    {"enorme", "huge", GiB, 4 * GiB},
    {"gigantesco", "gigantic", 4 * GiB, std::nullopt},
};

} // namespace

std::optional<SearchQuery::Kind> SearchQuery::kindFromWord(const QString &word)
{
    const QString folded = foldedWord(word);
    // These words win over extensions in applyFilter: type:zip selects the archive kind, not just
    // names ending in .zip.
    const struct {
        Kind kind;
        std::initializer_list<const char *> words;
    } kinds[] = {
        {Kind::folder, {"pasta", "pastas", "folder", "folders", "diretorio"}},
        {Kind::document, {"documento", "documentos", "document", "documents", "doc"}},
        {Kind::image, {"imagem", "imagens", "foto", "fotos", "picture", "pictures", "image", "images"}},
        {Kind::video, {"video", "videos", "filme", "filmes", "movie", "movies"}},
        {Kind::audio, {"musica", "musicas", "audio", "audios", "music", "som"}},
        {Kind::pdf, {"pdf"}},
        {Kind::app, {"app", "apps", "aplicativo", "aplicativos", "programa", "application"}},
        {Kind::archive, {"compactado", "compactados", "zip", "archive"}},
        {Kind::code, {"codigo", "code", "source"}},
    };
    for (const auto &entry : kinds) {
        if (isOneOf(folded, entry.words))
            return entry.kind;
    }
    return std::nullopt;
}

bool SearchQuery::applyFilter(const QString &key, const QString &value, const QDate &today)
{
    const QString v = foldedWord(value);
    if (isOneOf(key, {"ext", "extensao", "extension", "fileext", "filetype"})) {
        // Empty pieces are skipped because an empty entry would select names without an extension;
        // ext:jpg,,png adds just two entries.
        for (const QString &piece : v.split(QLatin1Char(','), Qt::SkipEmptyParts))
            extensions.append(trimmedOf(piece, u"*. "));
        return true;
    }
    if (isOneOf(key, {"tipo", "kind", "type"})) {
        // A word that names no kind is taken as an extension: tipo:mp3 is ext:mp3.
        if (const std::optional<Kind> k = kindFromWord(v))
            kind = k;
        else
            extensions.append(trimmedOf(v, u"*."));
        return true;
    }
    if (isOneOf(key, {"data", "date", "modificado", "datemodified", "modified"}))
        return applyDate(v, today);
    if (isOneOf(key, {"tamanho", "size"}))
        return applySize(v);
    return false;
}

bool SearchQuery::applySize(const QString &value)
{
    for (const SizeClass &sizeClass : sizeClasses) {
        if (value == QLatin1String(sizeClass.portuguese) || value == QLatin1String(sizeClass.english)) {
            // Both bounds are assigned, so an open-ended class also clears a maximum left by an
            // earlier size token.
            minSize = sizeClass.minimum;
            maxSize = sizeClass.maximum;
            return true;
        }
    }

    QString rest = QString(value).remove(QLatin1Char(' '));
    // Without a sign both bounds get the same count: size:10kb asks for exactly 10240 bytes.
    QChar op = u'=';
    if (rest.startsWith(QLatin1Char('>')) || rest.startsWith(QLatin1Char('<'))) {
        op = rest.at(0);
        rest.remove(0, 1);
        if (rest.startsWith(QLatin1Char('=')))
            rest.remove(0, 1);
    }
    const std::optional<qint64> bytes = parseByteCount(rest);
    if (!bytes)
        return false;
    // A sign leaves the opposite bound alone, which lets size:>1mb size:<5mb form a range.
    if (op != u'<')
        minSize = bytes;
    if (op != u'>')
        maxSize = bytes;
    return true;
}

std::optional<qint64> SearchQuery::parseByteCount(const QString &text)
{
    // The bare "b" must come last, since the other suffixes end in it too: tried first, it would
    // cut "10kb" to "10k", which is no number.
    static const struct {
        const char *suffix;
        qint64 multiplier;
    } units[] = {{"gb", GiB}, {"mb", MiB}, {"kb", KiB}, {"b", 1}};
    QString number = text;
    qint64 multiplier = 1;
    for (const auto &unit : units) {
        if (text.endsWith(QLatin1String(unit.suffix))) {
            number.chop(qsizetype(qstrlen(unit.suffix)));
            multiplier = unit.multiplier;
            break;
        }
    }
    // A decimal comma becomes a dot, so "1,5" reads as 1.5, while "1.234,5" ends up with two dots
    // and is refused.
    number.replace(QLatin1Char(','), QLatin1Char('.'));

    // Only the plain form is a number here: digits with an optional fraction and an
    // optional exponent. That leaves out what the C conversion would also accept:
    // signs, "inf", "nan", hexadecimal and other digits than 0 to 9.
    static const QRegularExpression plainNumber = [] {
        QRegularExpression expression(QStringLiteral("^(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?$"));
        expression.optimize(); // compiled before any second thread can reach it
        return expression;
    }();
    if (!plainNumber.match(number).hasMatch())
        return std::nullopt;
    const QByteArray latin = number.toLatin1();
    double parsed = 0;
    const auto [end, error] = std::from_chars(latin.constData(), latin.constData() + latin.size(), parsed);
    // The pattern's "$" also matches before a final newline, so the conversion must be seen to
    // reach the end. A number out of double's range, such as 1e999, stops here as well.
    if (error != std::errc() || end != latin.constData() + latin.size())
        return std::nullopt;
    // "0.3kb" gives 307.2 and is cut to 307 bytes.
    const double bytes = std::trunc(parsed * double(multiplier));
    // 2^63 itself does not fit; every double below it does.
    if (!std::isfinite(bytes) || bytes >= 9223372036854775808.0)
        return std::nullopt;
    return qint64(bytes);
}

} // namespace qb
