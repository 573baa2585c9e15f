#include "search/folded_text.h"

#include "search/query_text.h"

#include <QChar>

#include <algorithm>
#include <array>

namespace qb {

namespace {

// Below U+00C0 stripDiacritics changes nothing; U+0300 is the first combining mark,
// and from there on the general way (normalization) is taken.
constexpr char16_t latinStart = 0xC0;
constexpr char16_t latinEnd = 0x300;

// The stripped form of every character of [U+00C0, U+0300), as stripDiacritics gives
// it for the character alone. No character there decomposes into something that
// joins its neighbours again (every mark it sheds is a non-spacing one), so a text of
// these characters strips character by character.
struct LatinForms {
    static constexpr int longest = 4;
    struct Form {
        std::array<char16_t, longest> units{};
        quint8 length = 0;
        bool fits = false;
    };
    std::array<Form, latinEnd - latinStart> forms;

    static const LatinForms &instance()
    {
        static const LatinForms table = [] {
            LatinForms t;
            for (char16_t c = latinStart; c < latinEnd; ++c) {
                const QString stripped = stripDiacritics(QString(QChar(c)));
                Form &form = t.forms[c - latinStart];
                form.fits = stripped.size() <= longest;
                if (!form.fits)
                    continue;
                form.length = quint8(stripped.size());
                std::copy(stripped.utf16(), stripped.utf16() + stripped.size(), form.units.begin());
            }
            return t;
        }();
        return table;
    }
};

char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

template <typename Out> void appendFolded(QStringView text, Out &out)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            out.push_back(asciiLower(c));
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode())) {
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            if (QChar::requiresSurrogates(folded)) {
                out.push_back(QChar::highSurrogate(folded));
                out.push_back(QChar::lowSurrogate(folded));
            } else {
                out.push_back(char16_t(folded));
            }
            ++i;
        } else {
            out.push_back(char16_t(QChar::toCaseFolded(char32_t(c))));
        }
    }
}

} // namespace

FoldedText::FoldedText(QStringView text) : m_givenText(text)
{
    strip();
    fold();
}

FoldedText FoldedText::fromUtf8(QByteArrayView bytes)
{
    FoldedText name;
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
    if (ascii) {
        name.m_textIn = Held::inBuffer;
        name.m_asciiText.resize(bytes.size());
        std::transform(bytes.begin(), bytes.end(), name.m_asciiText.begin(),
            [](char byte) { return char16_t(static_cast<unsigned char>(byte)); });
    } else {
        name.m_textIn = Held::inString;
        name.m_decodedText = QString::fromUtf8(bytes);
    }
    name.strip();
    name.fold();
    return name;
}

QStringView FoldedText::text() const
{
    switch (m_textIn) {
    case Held::elsewhere:
        break;
    case Held::inString:
        return m_decodedText;
    case Held::inBuffer:
        return {m_asciiText.constData(), m_asciiText.size()};
    }
    return m_givenText;
}

QStringView FoldedText::stripped() const
{
    switch (m_strippedIn) {
    case Held::elsewhere:
        break;
    case Held::inString:
        return m_strippedString;
    case Held::inBuffer:
        return {m_strippedBuffer.constData(), m_strippedBuffer.size()};
    }
    return text();
}

void FoldedText::strip()
{
    const QStringView given = text();
    char16_t highest = 0;
    for (const QChar c : given)
        highest = std::max(highest, c.unicode());
    if (highest < latinStart)
        return;
    if (highest < latinEnd) {
        const LatinForms &latin = LatinForms::instance();
        m_strippedIn = Held::inBuffer;
        for (const QChar c : given) {
            const char16_t u = c.unicode();
            if (u < latinStart) {
                m_strippedBuffer.push_back(u);
                continue;
            }
            const LatinForms::Form &form = latin.forms[u - latinStart];
            if (!form.fits) {
                m_strippedIn = Held::elsewhere;
                m_strippedBuffer.clear();
                break;
            }
            m_strippedBuffer.append(form.units.data(), form.length);
        }
        if (m_strippedIn == Held::inBuffer)
            return;
    }
    m_strippedIn = Held::inString;
    m_strippedString = stripDiacritics(given.toString());
}

void FoldedText::fold()
{
    m_folded.clear();
    appendFolded(stripped(), m_folded);
}

QString foldCase(QStringView text)
{
    QString folded;
    folded.reserve(text.size());
    appendFolded(text, folded);
    return folded;
}

} // namespace qb
