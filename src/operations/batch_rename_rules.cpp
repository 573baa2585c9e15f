/*
 * Computes the new name a set of rules gives one item, and ties the rule enums to their raw values
 * and picker texts. A name is split into stem and extension, numbered or run through
 * find-and-replace, changed in case, then joined again with the prefix and suffix. The text entry
 * and the raw-byte entry both end in BatchRenamer::newName, which works from the pattern compiled
 * in the constructor. A rule that cannot be applied gives none, not a half-changed name.
 */
#include "operations/batch_rename_rules.h"

#include "platform/fs/file_name.h"
#include "platform/texts/bounded_regex.h"
#include "platform/texts/raw_values.h"
#include "platform/texts/texts.h"

namespace qb {

namespace {

struct NameSplit {
    QString stem;
    QString extension;

    // The text after the last period; none when that period opens or ends the name.
    static NameSplit of(const QString &name, bool isDirectory)
    {
        // lastIndexOf gives -1 without a period and 0 for a leading one, so `dot <= 0` covers
        // both. "a.tar.gz" splits into "a.tar" and "gz".
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (isDirectory || dot <= 0 || dot == name.size() - 1)
            return {name, {}};
        return {name.left(dot), name.mid(dot + 1)};
    }
};

// Expands a replacement template for one match; none when it names a missing group.
std::optional<QString> expandTemplate(
    const QString &pattern, const QString &text, const BoundedRegex &regex, const BoundedRegex::Match &match)
{
    // A group whose span starts below zero expands to nothing; only a group the pattern does not
    // have makes the template fail.
    const auto groupText = [&](int group) {
        const BoundedRegex::Span span = match.value(group);
        return span.start < 0 ? QString() : text.mid(span.start, span.length);
    };
    const int groups = regex.groupCount();
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // The escaped character is taken here, before it can be read as "$": "\$1" gives the text
        // "$1". A backslash that ends the template has nothing to escape and is kept as itself.
        if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            out += pattern.at(++i);
            continue;
        }
        if (c != QLatin1Char('$') || i + 1 >= pattern.size()) {
            out += c;
            continue;
        }
        const QChar next = pattern.at(i + 1);
        if (next == QLatin1Char('{')) {
            // For "${ano}" at i = 0, close is 5 and the name is the 3 characters from position 2.
            // A brace that never closes fails the template.
            const qsizetype close = pattern.indexOf(QLatin1Char('}'), i + 2);
            if (close < 0)
                return std::nullopt;
            const QString name = pattern.mid(i + 2, close - i - 2);
            bool isNumber = false;
            const int number = name.toInt(&isNumber);
            // A name that reads as a number is a group number, so "${1}0" puts a zero right after
            // group 1 even when the pattern has ten groups and "$10" would mean the tenth.
            const std::optional<int> group = isNumber ? std::optional<int>(number) : regex.groupNumber(name);
            if (!group || *group < 0 || *group > groups)
                return std::nullopt;
            out += groupText(*group);
            i = close;
            continue;
        }
        // A "$" before anything but a digit or a brace stands for itself: "$$1" gives a dollar
        // sign and then group 1.
        if (!next.isDigit()) {
            out += c;
            continue;
        }
        // The longest run of digits that still names a group.
        int group = next.digitValue();
        if (group > groups)
            return std::nullopt;
        qsizetype end = i + 2;
        // Digits are taken only while the number still names a group. With 12 groups "$123" is
        // group 12 followed by the text "3"; with 3 groups "$12" is group 1 followed by "2".
        while (
            end < pattern.size() && pattern.at(end).isDigit() && group * 10 + pattern.at(end).digitValue() <= groups) {
            group = group * 10 + pattern.at(end).digitValue();
            ++end;
        }
        out += groupText(group);
        // `end` is the first character not consumed, and the loop's own ++i steps onto it.
        i = end - 1;
    }
    return out;
}

// Every word (a run between white space) with a capital first letter, the rest lowered.
QString titleCased(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool wordStart = true;
    for (qsizetype i = 0; i < text.size();) {
        // A byte that is not UTF-8 (bytePreservingText) stays, inside its word.
        if (isLoneSurrogateAt(text, i)) {
            out += text.at(i++);
            wordStart = false;
            continue;
        }
        // Reading at(i + 1) relies on the check above having taken every unpaired surrogate, one
        // at the end of the text included.
        const char32_t point =
            text.at(i).isHighSurrogate() ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        const qsizetype width = QChar::requiresSurrogates(point) ? 2 : 1;
        const QString character = text.mid(i, width);
        if (QChar::isSpace(point)) {
            out += character;
            wordStart = true;
        } else if (wordStart) {
            // Title case differs from upper case for letters such as "ǆ", which becomes "ǅ" and
            // not "Ǆ". Any character that is not a space uses up the word's start, so "(NOVO"
            // becomes "(novo".
            const char32_t titled = QChar::toTitleCase(point);
            out += QString::fromUcs4(&titled, 1);
            wordStart = false;
        } else {
            out += character.toLower();
        }
        // The step is the width in the source, since changing the case may give a text of another
        // length.
        i += width;
    }
    return out;
}

QString caseChanged(const QString &text, BatchRenameRules::CaseMode mode, bool isExtension)
{
    switch (mode) {
    case BatchRenameRules::CaseMode::keep:
        return text;
    case BatchRenameRules::CaseMode::lower:
        return caseChangedKeepingBytes(text, LetterCase::lower);
    case BatchRenameRules::CaseMode::upper:
        return caseChangedKeepingBytes(text, LetterCase::upper);
    // An extension is never title-cased: "TXT" becomes "txt".
    case BatchRenameRules::CaseMode::title:
        return isExtension ? caseChangedKeepingBytes(text, LetterCase::lower) : titleCased(text);
    }
    return text;
}

// The number in decimal, padded with zeros after any sign to `width` characters.
QString paddedNumber(qint64 number, qint64 width)
{
    // No name is longer than this; a larger width only builds a huge string.
    constexpr qint64 maxWidth = 255;
    // Negating the lowest qint64 would overflow. Adding 1 first keeps the negation in range, and
    // the unsigned 1 puts the magnitude back: -9223372036854775808 gives 9223372036854775808.
    const QString digits = QString::number(number < 0 ? -(number + 1) + 1ULL : quint64(number));
    const QString sign = number < 0 ? QStringLiteral("-") : QString();
    // The sign counts towards the width: -5 at width 4 leaves 4 - 1 - 1 = 2 zeros and gives
    // "-005". A number longer than the width gives a negative count, raised to 0 below, and is
    // written whole.
    const qint64 zeros = std::min(width, maxWidth) - sign.size() - digits.size();
    return sign + QString(qsizetype(std::max<qint64>(zeros, 0)), QLatin1Char('0')) + digits;
}

} // namespace

std::optional<QString> BatchRenameRules::newName(const QString &name, qint64 index, bool isDirectory) const
{
    return BatchRenamer(*this).newName(name, index, isDirectory);
}

BatchRenamer::BatchRenamer(BatchRenameRules rules) : m_rules(std::move(rules))
{
    // Numbering never looks at `find`, so a broken pattern left in the rules cannot fail a
    // numbered rename.
    if (m_rules.useRegex && !m_rules.find.isEmpty() && !m_rules.numbering)
        m_regex = BoundedRegex::compile(m_rules.find, m_rules.caseSensitive);
}

std::optional<QString> BatchRenamer::replaced(const QString &text) const
{
    const BatchRenameRules &rules = m_rules;
    if (rules.find.isEmpty())
        return text;
    if (!rules.useRegex) {
        QString out = text;
        // The plain replacement is taken literally, so "$1" has no special meaning here.
        return out.replace(rules.find, rules.replace, rules.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    }
    // Empty and plain searches have returned by now, so a missing regex means that the pattern did
    // not compile.
    if (!m_regex)
        return std::nullopt;
    const std::optional<QList<BoundedRegex::Match>> matches = m_regex->matchAll(text);
    if (!matches)
        return std::nullopt;
    QString out;
    // The end of the last match in `text`; what lies between matches is copied from there, which
    // needs the matches in order and without overlap. Replacing "o" by "0" in "foto" copies "f",
    // adds "0", moves to 2, copies "t", adds "0" and ends at 4: "f0t0".
    qsizetype copied = 0;
    for (const BoundedRegex::Match &match : *matches) {
        const BoundedRegex::Span whole = match.first();
        out += QStringView(text).mid(copied, whole.start - copied);
        const std::optional<QString> replacement = expandTemplate(rules.replace, text, *m_regex, match);
        if (!replacement)
            return std::nullopt;
        out += *replacement;
        copied = whole.start + whole.length;
    }
    out += QStringView(text).mid(copied);
    return out;
}

std::optional<QByteArray> BatchRenamer::newRawName(const QByteArray &name, qint64 index, bool isDirectory) const
{
    // Bytes that are not UTF-8 travel through the rules as lone surrogates and are turned back
    // into the same bytes at the end.
    const std::optional<QString> renamed = newName(bytePreservingText(name), index, isDirectory);
    if (!renamed)
        return std::nullopt;
    return bytesOfBytePreservingText(*renamed);
}

std::optional<QString> BatchRenamer::newName(const QString &name, qint64 index, bool isDirectory) const
{
    const BatchRenameRules &rules = m_rules;
    NameSplit parts = NameSplit::of(name, isDirectory);
    bool stemInScope = true;
    bool extensionInScope = false;
    // With numbering, `target` and `find` have no effect. The scope stays at the stem, so the case
    // change reaches `baseName` but not the extension.
    if (rules.numbering) {
        qint64 number = 0;
        // A start of 9223372036854775807 still names the item at index 0, and gives none for index
        // 1.
        if (__builtin_add_overflow(rules.start, index, &number))
            return std::nullopt;
        // Fewer than 2 digits, zero and negatives included, means no padding. With baseName
        // "Foto", start 1 and digits 3, "a.jpg" at index 4 becomes "Foto 005.jpg".
        const QString numberText = paddedNumber(number, rules.digits >= 2 ? rules.digits : 1);
        parts.stem = rules.baseName.isEmpty() ? numberText : rules.baseName + QLatin1Char(' ') + numberText;
    } else {
        switch (rules.target) {
        case BatchRenameRules::Target::name: {
            const std::optional<QString> stem = replaced(parts.stem);
            if (!stem)
                return std::nullopt;
            parts.stem = *stem;
            break;
        }
        case BatchRenameRules::Target::ext: {
            const std::optional<QString> extension = replaced(parts.extension);
            if (!extension)
                return std::nullopt;
            parts.extension = *extension;
            stemInScope = false;
            extensionInScope = true;
            break;
        }
        case BatchRenameRules::Target::both: {
            const std::optional<QString> whole = replaced(name);
            if (!whole)
                return std::nullopt;
            // The replacement may add, move or remove the period, so the result is split afresh.
            // Replacing "." by "_" in "a.txt" leaves "a_txt" with no extension, and a suffix then
            // goes at its very end.
            parts = NameSplit::of(*whole, isDirectory);
            extensionInScope = true;
            break;
        }
        }
    }
    if (stemInScope)
        parts.stem = caseChanged(parts.stem, rules.caseMode, false);
    if (extensionInScope)
        parts.extension = caseChanged(parts.extension, rules.caseMode, true);
    // With the suffix "-b" a file "v1.2" becomes "v1-b.2", while a folder "v1.2", all stem,
    // becomes "v1.2-b".
    QString result = rules.prefix + parts.stem + rules.suffix;
    // An extension replaced by nothing takes its period with it.
    if (!parts.extension.isEmpty())
        result += QLatin1Char('.') + parts.extension;
    return result;
}

// Both directions of the conversion read this one table, so they cannot disagree. The raw words
// are separate from the translated titles below.
static constexpr std::array<RawValue<BatchRenameRules::Target>, 3> batchRenameTargetRawValues = {{
    {BatchRenameRules::Target::name, "name"},
    {BatchRenameRules::Target::ext, "ext"},
    {BatchRenameRules::Target::both, "both"},
}};

QString rawValue(BatchRenameRules::Target target)
{
    return rawValueIn(batchRenameTargetRawValues, target);
}

std::optional<BatchRenameRules::Target> batchRenameTargetFromRaw(const QString &raw)
{
    return valueOfRaw(batchRenameTargetRawValues, raw);
}

QString title(BatchRenameRules::Target target)
{
    switch (target) {
    case BatchRenameRules::Target::name:
        return Quillbrook::tr("Só o nome");
    case BatchRenameRules::Target::ext:
        return Quillbrook::tr("Só a extensão");
    case BatchRenameRules::Target::both:
        return Quillbrook::tr("Nome e extensão");
    }
    return {};
}

static constexpr std::array<RawValue<BatchRenameRules::CaseMode>, 4> batchRenameCaseModeRawValues = {{
    {BatchRenameRules::CaseMode::keep, "keep"},
    {BatchRenameRules::CaseMode::lower, "lower"},
    {BatchRenameRules::CaseMode::upper, "upper"},
    {BatchRenameRules::CaseMode::title, "title"},
}};

QString rawValue(BatchRenameRules::CaseMode mode)
{
    return rawValueIn(batchRenameCaseModeRawValues, mode);
}

std::optional<BatchRenameRules::CaseMode> batchRenameCaseModeFromRaw(const QString &raw)
{
    return valueOfRaw(batchRenameCaseModeRawValues, raw);
}

// The texts for lower, upper and title are themselves written in the case they name, which a
// translation has to keep.
QString title(BatchRenameRules::CaseMode mode)
{
    switch (mode) {
    case BatchRenameRules::CaseMode::keep:
        return Quillbrook::tr("Manter");
    case BatchRenameRules::CaseMode::lower:
        return Quillbrook::tr("minúsculas");
    case BatchRenameRules::CaseMode::upper:
        return Quillbrook::tr("MAIÚSCULAS");
    case BatchRenameRules::CaseMode::title:
        return Quillbrook::tr("Primeira Letra Maiúscula");
    }
    return {};
}

} // namespace qb
