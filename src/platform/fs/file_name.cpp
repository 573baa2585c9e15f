#include "platform/fs/file_name.h"

#include "platform/texts/texts.h"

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

std::optional<NameProblem> fileNameProblem(const QByteArray &name)
{
    if (name.isEmpty())
        return NameProblem::Empty;
    if (name.contains('/'))
        return NameProblem::Slash;
    if (name == "." || name == "..")
        return NameProblem::DotName;
    if (name.contains('\0'))
        return NameProblem::Nul;
    if (name.size() > 255)
        return NameProblem::TooLong;
    return std::nullopt;
}

QString fileNameProblemText(NameProblem problem, const QString &name)
{
    switch (problem) {
    case NameProblem::Empty:
        return Quillbrook::tr("O nome do arquivo não pode ficar vazio.");
    case NameProblem::Slash:
        return Quillbrook::tr("O nome do arquivo não pode conter o caractere /");
    case NameProblem::DotName:
        return Quillbrook::tr("“%1” não pode ser usado como nome de arquivo.").arg(name);
    case NameProblem::Nul:
        return Quillbrook::tr("O nome do arquivo não pode conter o caractere nulo.");
    case NameProblem::TooLong:
        return Quillbrook::tr("O nome do arquivo é longo demais.");
    }
    return {};
}

} // namespace qb
