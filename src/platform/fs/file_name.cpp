/*
 * Splits, shortens, converts and checks file names, which are bytes that need not be valid UTF-8.
 * Numbered or suffixed names are built by withSuffix, which cuts the base through truncatedName.
 * For text rules, bytePreservingText turns each bad byte into a lone surrogate, the case change
 * steps around those, and bytesOfBytePreservingText turns them back into bytes.
 */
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
    // Covers no period (-1) as well as a leading one (0). "a.tar.gz" has its last period at 5 and
    // gives "gz".
    if (dot <= 0 || dot == name.size() - 1)
        return {};
    return name.sliced(dot + 1);
}

QByteArray NameParts::withSuffix(const QByteArray &suffix, qsizetype maxBytes) const
{
    const qsizetype tail = suffix.size() + (extension.isEmpty() ? 0 : extension.size() + 1);
    // The second call has no extension, so it cannot recurse again. With a limit of 10, " (2)" and
    // the extension "download" need 13 bytes, so "a.download" is cut to 6 and gives "a.down (2)".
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
    // The room left can be negative when the suffix alone is over the limit; the base is then
    // empty.
    qsizetype cut = qMax<qsizetype>(maxBytes, 0);
    // Step back over continuation bytes (10xxxxxx) to the start of the cut character.
    if (QUtf8StringView(text).isValidUtf8()) {
        // `cut` is the first byte dropped. In "aé" (61 C3 A9) cut to 2 bytes it falls on A9, so it
        // steps back to 1 and leaves "a".
        while (cut > 0 && (uchar(text.at(cut)) & 0xC0) == 0x80)
            --cut;
    }
    return text.left(cut);
}

// The length of the valid UTF-8 sequence that starts at `at`; 0 when none does
// (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, cut short).
static qsizetype utf8SequenceAt(const QByteArray &bytes, qsizetype at)
{
    const uchar lead = uchar(bytes.at(at));
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    // The range allowed for the second byte, narrowed for four leads: E0 and F0 would otherwise
    // admit overlong forms, ED surrogates, and F4 values beyond U+10FFFF. Leads C0 and C1 could
    // only start overlong forms and are refused outright.
    uchar low = 0x80;
    uchar high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    const uchar second = uchar(bytes.at(at + 1));
    if (second < low || second > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if ((uchar(bytes.at(at + i)) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

// Bytes 0x80 to 0xFF land on U+DC80 to U+DCFF, inside the low surrogates.
constexpr char16_t escapedByteBase = 0xDC00;

QString bytePreservingText(const QByteArray &name)
{
    QString text;
    text.reserve(name.size());
    qsizetype runStart = 0;
    qsizetype at = 0;
    // Valid sequences gather into a run that is decoded in one go when a bad byte or the end
    // comes. Only one byte is skipped at a time, so the next may start a valid sequence: 61 FF 62
    // becomes "a", U+DCFF, "b".
    while (at < name.size()) {
        const qsizetype length = utf8SequenceAt(name, at);
        if (length > 0) {
            at += length;
            continue;
        }
        text += QString::fromUtf8(name.constData() + runStart, at - runStart);
        text += QChar(char16_t(escapedByteBase + uchar(name.at(at))));
        runStart = ++at;
    }
    text += QString::fromUtf8(name.constData() + runStart, name.size() - runStart);
    return text;
}

QByteArray bytesOfBytePreservingText(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype runStart = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t unit = text.at(at).unicode();
        // A proper pair is one character beyond U+FFFF and must stay in the run, or its halves
        // would be taken for lone surrogates.
        if (QChar::isHighSurrogate(unit) && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
            ++at;
            continue;
        }
        if (!QChar::isSurrogate(unit))
            continue;
        bytes += QStringView(text).sliced(runStart, at - runStart).toUtf8();
        if (unit >= escapedByteBase + 0x80 && unit <= escapedByteBase + 0xFF)
            bytes += char(unit - escapedByteBase);
        else
            bytes += "\xEF\xBF\xBD";
        runStart = at + 1;
    }
    bytes += QStringView(text).sliced(runStart).toUtf8();
    return bytes;
}

bool isLoneSurrogateAt(const QString &text, qsizetype i)
{
    const QChar unit = text.at(i);
    if (unit.isHighSurrogate())
        return i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate();
    return unit.isLowSurrogate() && (i == 0 || !text.at(i - 1).isHighSurrogate());
}

QString caseChangedKeepingBytes(const QString &text, LetterCase letterCase)
{
    const auto changed = [letterCase](QStringView stretch) {
        return letterCase == LetterCase::lower ? stretch.toString().toLower() : stretch.toString().toUpper();
    };
    QString out;
    out.reserve(text.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isLoneSurrogateAt(text, i))
            continue;
        // Appended rather than changed in place, because a case change can alter the length: "ß"
        // raised becomes "SS".
        out += changed(QStringView(text).sliced(runStart, i - runStart));
        out += text.at(i);
        runStart = i + 1;
    }
    return out + changed(QStringView(text).sliced(runStart));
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
    // The limit counts bytes, not characters: 128 times "é" is 256 bytes and too long.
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
