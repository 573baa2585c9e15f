#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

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
class FoldedText final {
public:
    // The text must outlive this object, which refers to it.
    explicit FoldedText(QStringView text);
    // From raw name bytes, decoded as FilePath::displayText decodes them.
    static FoldedText fromUtf8(QByteArrayView bytes);

    QStringView text() const;
    QStringView stripped() const;
    QStringView folded() const { return {m_folded.constData(), m_folded.size()}; }

private:
    FoldedText() = default;
    void strip();
    void fold();

    using Buffer = QVarLengthArray<char16_t, 256>;
    enum class Held { elsewhere, inString, inBuffer };
    Held m_textIn = Held::elsewhere;
    QStringView m_givenText;
    QString m_decodedText; // a name given as bytes that are not ASCII
    Buffer m_asciiText; // a name given as ASCII bytes
    Held m_strippedIn = Held::elsewhere; // elsewhere: the stripped form is the text
    QString m_strippedString;
    Buffer m_strippedBuffer;
    Buffer m_folded;
};

// The text folded in case code point by code point (see FoldedText).
QString foldCase(QStringView text);

} // namespace qb
