#include "platform/file_name.h"

namespace qb {

NameParts NameParts::of(const QByteArray &name)
{
    const qsizetype dot = name.lastIndexOf('.');
    if (dot <= 0 || dot == name.size() - 1)
        return {name, {}};
    return {name.left(dot), name.mid(dot + 1)};
}

QByteArray NameParts::withSuffix(const QByteArray &suffix) const
{
    QByteArray name = base + suffix;
    if (!extension.isEmpty())
        name += '.' + extension;
    return name;
}

QByteArray truncatedName(const QByteArray &text, qsizetype maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    qsizetype cut = qMax<qsizetype>(maxBytes, 0);
    // Step back over continuation bytes (10xxxxxx) to the start of the cut sequence.
    while (cut > 0 && (uchar(text.at(cut)) & 0xC0) == 0x80)
        --cut;
    return text.left(cut);
}

} // namespace qb
