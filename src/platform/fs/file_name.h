#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace qb {

// A file name split at its extension: the text after the final period. A name whose
// only period is its first character (".bashrc") or its last ("nota.") has none.
struct NameParts {
    QByteArray base;
    QByteArray extension; // without the period; empty when there is none

    static NameParts of(const QByteArray &name);
    // The extension alone, without copying: a view into `name`.
    static QByteArrayView extensionOf(QByteArrayView name);
    // base + suffix, then "." and the extension when there is one.
    QByteArray withSuffix(const QByteArray &suffix) const;
};

// `text` cut to at most `maxBytes` bytes, never inside a UTF-8 sequence.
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
