#include "search/query_text.h"

#include "search/ascii_search.h"

namespace qb {

// Below U+00C0 no character decomposes and none is a combining mark.
static bool mayHaveDiacritics(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0xC0)
            return true;
    }
    return false;
}

QString stripDiacritics(const QString &text)
{
    if (!mayHaveDiacritics(text))
        return text;
    // Canonical decomposition splits "ó" into "o" and a combining accent; dropping the
    // non-spacing marks and composing again keeps every other character as it was
    // (Hangul syllables, for one, decompose into letters that must join again).
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString stripped;
    stripped.reserve(decomposed.size());
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        const QChar c = decomposed.at(i);
        if (c.isHighSurrogate() && i + 1 < decomposed.size() && decomposed.at(i + 1).isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(c, decomposed.at(i + 1));
            if (QChar::category(code) != QChar::Mark_NonSpacing)
                stripped.append(c).append(decomposed.at(i + 1));
            ++i;
        } else if (c.category() != QChar::Mark_NonSpacing) {
            stripped.append(c);
        }
    }
    return stripped.normalized(QString::NormalizationForm_C);
}

QString foldedWord(const QString &text)
{
    // Most names are plain ASCII, where lower case is a fixed offset and nothing
    // carries a diacritic: a folder of many thousands is folded in one quick pass.
    bool hasUpper = false;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return stripDiacritics(text.toLower());
        hasUpper = hasUpper || (c >= u'A' && c <= u'Z');
    }
    if (!hasUpper)
        return text;
    QString lowered = text;
    for (QChar &c : lowered)
        c = QChar(asciiLowerCase(c.unicode()));
    return lowered;
}

QString trimmedOf(const QString &text, QStringView characters)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && characters.contains(text.at(begin)))
        ++begin;
    while (end > begin && characters.contains(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

bool isOneOf(const QString &word, std::initializer_list<const char *> words)
{
    for (const char *candidate : words) {
        if (word == QLatin1String(candidate))
            return true;
    }
    return false;
}

} // namespace qb
