#include "platform/fs/file_name.h"

#include "platform/texts/texts.h"

#include <QUtf8StringView>

namespace qb {

NameParts NameParts::of(const QByteArray &name)
{
    const QByteArrayView extension = extensionOf(name);
    if (extension.isEmpty())
        return {name, {}};
    return {name.left(name.size() - extension.size() - 1), extension.toByteArray()};
}

QByteArrayView NameParts::extensionOf(QByteArrayView name)
{
    const qsizetype dot = name.lastIndexOf('.');
    if (dot <= 0 || dot == name.size() - 1)
        return {};
    return name.sliced(dot + 1);
}

QByteArray NameParts::withSuffix(const QByteArray &suffix, qsizetype maxBytes) const
{
    const qsizetype tail = suffix.size() + (extension.isEmpty() ? 0 : extension.size() + 1);
    if (maxBytes - tail < 1 && !extension.isEmpty())
        return NameParts{base + '.' + extension, {}}.withSuffix(suffix, maxBytes);
    QByteArray name = truncatedName(base, maxBytes - tail) + suffix;
    if (!extension.isEmpty())
        name += '.' + extension;
    return name;
}

QByteArray truncatedName(const QByteArray &text, qsizetype maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    qsizetype cut = qMax<qsizetype>(maxBytes, 0);
    // Step back over continuation bytes (10xxxxxx) to the start of the cut character.
    if (QUtf8StringView(text).isValidUtf8()) {
        while (cut > 0 && (uchar(text.at(cut)) & 0xC0) == 0x80)
            --cut;
    }
    return text.left(cut);
}

std::optional<NameProblem> fileNameProblem(const QByteArray &name)
{
    if (name.isEmpty())
        return NameProblem::empty;
    if (name.contains('/'))
        return NameProblem::slash;
    if (name == "." || name == "..")
        return NameProblem::dotName;
    if (name.contains('\0'))
        return NameProblem::nul;
    if (name.size() > fileNameMaxBytes)
        return NameProblem::tooLong;
    return std::nullopt;
}

QString fileNameProblemText(NameProblem problem, const QString &name)
{
    switch (problem) {
    case NameProblem::empty:
        return Quillbrook::tr("O nome do arquivo não pode ficar vazio.");
    case NameProblem::slash:
        return Quillbrook::tr("O nome do arquivo não pode conter o caractere /");
    case NameProblem::dotName:
        return Quillbrook::tr("“%1” não pode ser usado como nome de arquivo.").arg(name);
    case NameProblem::nul:
        return Quillbrook::tr("O nome do arquivo não pode conter o caractere nulo.");
    case NameProblem::tooLong:
        return Quillbrook::tr("O nome do arquivo é longo demais.");
    }
    return {};
}

} // namespace qb
