#pragma once

#include "search/ascii_search.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <algorithm>

namespace qb {

// A text in the forms a search compares, each worked out once per name instead of
// once per term: as written, without its diacritics (stripDiacritics), and that folded
// in case code point by code point with QChar::toCaseFolded, as Qt's case-insensitive
// comparisons fold. So for a text t without surrogates,
// `folded().contains(foldCase(t))` tells `stripped().contains(t, Qt::CaseInsensitive)`.
//
// ASCII and Latin texts, most names, get every form without allocating and without
// Unicode normalization (a table of the Latin letters' stripped forms, worked out by
// stripDiacritics itself, stands in for it); other texts take the general way.
//
// Byte forms serve the byte-level matchers (ascii_search.h): the text with one byte per
// UTF-16 unit, and, when the stripped form is ASCII (every ASCII name, and most Latin
// ones), the folded form as bytes. An object is used by one thread.
class FoldedText final {
public:
    // The text must outlive this object, which refers to it.
    explicit FoldedText(QStringView text);
    // From raw name bytes, decoded as FilePath::displayText decodes them.
    static FoldedText fromUtf8(QByteArrayView bytes);

    QStringView text() const;
    QStringView stripped() const;
    QStringView folded() const;

    // The text, one byte per UTF-16 unit: an ASCII unit as itself, any other as 0x80,
    // so that an ASCII needle is found in it exactly where the text holds it.
    PaddedBytes textBytes() const { return {m_textBytes.constData(), std::size_t(m_textSize)}; }
    // Every unit of the text is ASCII (textBytes() is the text).
    bool isAscii() const { return m_isAscii; }
    // The text holds a character below U+0020 (a line end among them).
    bool hasControlCharacter() const { return m_hasControl; }
    // The stripped form is ASCII: foldedBytes() is it in lower case, which is the folded
    // form. Otherwise foldedBytes() is empty and means nothing.
    bool hasAsciiFold() const { return m_foldedSize >= 0; }
    PaddedBytes foldedBytes() const
    {
        return {m_foldedBytes.constData(), std::size_t(std::max<qsizetype>(m_foldedSize, 0))};
    }

private:
    FoldedText() = default;
    // True, with every form set, when the bytes are ASCII.
    bool readAsciiBytes(QByteArrayView bytes);
    void readText();
    void strip();
    void fold();

    using Buffer = QVarLengthArray<char16_t, 256>;
    // Where the text is: given, decoded from bytes into m_textBuffer, or only in
    // m_textBytes (ASCII bytes, widened into m_textBuffer when first asked for).
    enum class Held { elsewhere, inBuffer, asAsciiBytes };
    mutable Held m_textIn = Held::elsewhere;
    QStringView m_givenText;
    mutable Buffer m_textBuffer;
    enum class Stripped { asText, inString, inBuffer };
    Stripped m_strippedIn = Stripped::asText; // asText: nothing to strip
    QString m_strippedString;
    Buffer m_strippedBuffer;
    // Filled when first asked for where the byte form holds it.
    mutable Buffer m_folded;
    mutable bool m_foldedWidened = false;

    using Bytes = QVarLengthArray<char, 256 + PaddedBytes::padding>;
    Bytes m_textBytes;
    qsizetype m_textSize = 0;
    bool m_isAscii = true;
    bool m_hasControl = false;
    Bytes m_foldedBytes;
    qsizetype m_foldedSize = -1;
};

// The text folded in case code point by code point (see FoldedText).
QString foldCase(QStringView text);

} // namespace qb
