#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace qb {

// The longest name a folder entry may have on Linux file systems, in bytes.
constexpr qsizetype fileNameMaxBytes = 255;

// A file name split at its extension: the text after the final period. A name whose
// only period is its first character (".bashrc") or its last ("nota.") has none.
struct NameParts {
    QByteArray base;
    QByteArray extension; // without the period; empty when there is none

    static NameParts of(const QByteArray &name);
    // The extension alone, without copying: a view into `name`.
    static QByteArrayView extensionOf(QByteArrayView name);
    // base + suffix, then "." and the extension when there is one, in at most
    // `maxBytes` bytes: when longer, the base is shortened (see truncatedName) so that
    // the suffix and the extension stay whole. When they leave no room for even one
    // byte of the base, the whole name is taken as the base instead and shortened
    // before the suffix. Names made from names near the limit (a copy's " - Cópia",
    // a numbered " (2)", an archive's ".zip") then still fit.
    QByteArray withSuffix(const QByteArray &suffix, qsizetype maxBytes = fileNameMaxBytes) const;
};

// `text` cut to at most `maxBytes` bytes; never inside a character when the text is
// valid UTF-8 (other names are bytes, cut where the limit falls).
QByteArray truncatedName(const QByteArray &text, qsizetype maxBytes);

// A name's bytes as text that gives back the very same bytes: valid UTF-8 reads as
// usual, and every other byte (always 0x80 or above) becomes the lone surrogate
// U+DC00 + byte, which no valid text holds. Text rules applied to it (find and
// replace, case changes) therefore leave those bytes as they are, unless a rule
// matches them itself, and two names that only look alike stay apart.
QString bytePreservingText(const QByteArray &name);
// The bytes of such a text: UTF-8, with each of those surrogates turned back into its
// byte (any other lone surrogate, which no name holds, becomes U+FFFD).
QByteArray bytesOfBytePreservingText(const QString &text);
// Whether the unit at `i` is a lone surrogate: in such a text, a byte that is not UTF-8.
bool isLoneSurrogateAt(const QString &text, qsizetype i);
// Such a text lowered or raised stretch by stretch between those bytes, which stay as
// they are (Qt's own case changes make every lone surrogate U+FFFD).
enum class LetterCase { lower, upper };
QString caseChangedKeepingBytes(const QString &text, LetterCase letterCase);

// Why a name the user gave (a rename, a batch rename, a new item) cannot name an entry.
enum class NameProblem {
    empty,
    slash, // contains "/"
    dotName, // is "." or ".."
    nul, // contains a NUL byte
    tooLong, // more than 255 bytes
};

// None when `name` can be given to an entry of a folder.
std::optional<NameProblem> fileNameProblem(const QByteArray &name);
// The alert text for the problem of `name`.
QString fileNameProblemText(NameProblem problem, const QString &name);

} // namespace qb
