#pragma once

#include <QByteArray>

namespace qb {

// A file name split at its extension: the text after the final period. A name whose
// only period is its first character (".bashrc") or its last ("nota.") has none.
struct NameParts
{
    QByteArray base;
    QByteArray extension; // without the period; empty when there is none

    static NameParts of(const QByteArray &name);
    // base + suffix, then "." and the extension when there is one.
    QByteArray withSuffix(const QByteArray &suffix) const;
};

// `text` cut to at most `maxBytes` bytes, never inside a UTF-8 sequence.
QByteArray truncatedName(const QByteArray &text, qsizetype maxBytes);

} // namespace qb
