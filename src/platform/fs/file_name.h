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
