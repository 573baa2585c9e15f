/*
 * Turns raw disk facts, such as the transport, the SMART verdict or the partition type, into the
 * texts the user sees. Most functions take one path: a missing value gives a fixed text, a value
 * in the function's constant table gives its label, and an unknown value comes back unchanged, so
 * unusual hardware still shows something. The brand lookup differs: it tries prefixes of the
 * upper-cased model. No state is kept between calls.
 */
#include "disk/disk_info_loader.h"

#include "platform/texts/texts.h"

#include <array>
#include <utility>

namespace qb {

namespace {

// A raw value beside its display text; `translated` texts are looked up when shown.
struct Label {
    const char *raw;
    const char *text;
    bool translated;
};

// Exact, case-sensitive search. The empty result for an unknown value lets callers fall back to
// the raw text with value_or: "sata" gives "SATA", while "sas" stays "sas".
template <std::size_t N> std::optional<QString> lookUp(const std::array<Label, N> &table, const QString &raw)
{
    for (const Label &label : table) {
        // Raw keys are compared as Latin-1, so they must be plain ASCII; display texts are read as
        // UTF-8 and may hold accents.
        if (raw == QLatin1StringView(label.raw))
            return label.translated ? Quillbrook::tr(label.text) : QString::fromUtf8(label.text);
    }
    return std::nullopt;
}

} // namespace

QString DiskInfoLoader::brandName(const QString &model)
{
    // Longer names before the two-letter prefixes that begin them the same way.
    static constexpr std::array<std::pair<const char *, const char *>, 20> brands{{
        {"APPLE", "Apple"},
        {"SAMSUNG", "Samsung"},
        {"WDC", "Western Digital"},
        {"WD", "Western Digital"},
        {"SANDISK", "SanDisk"},
        {"SEAGATE", "Seagate"},
        {"ST", "Seagate"},
        {"CRUCIAL", "Crucial"},
        {"CT", "Crucial"},
        {"KINGSTON", "Kingston"},
        {"TOSHIBA", "Toshiba"},
        {"KIOXIA", "Kioxia"},
        {"INTEL", "Intel"},
        {"LEXAR", "Lexar"},
        {"SK HYNIX", "SK hynix"},
        {"HYNIX", "SK hynix"},
        {"MICRON", "Micron"},
        {"TRANSCEND", "Transcend"},
        {"LACIE", "LaCie"},
        {"SABRENT", "Sabrent"},
    }};
    // Upper-casing serves the comparison only; the fallback below returns the model's first word
    // in its own spelling.
    const QString upper = model.toUpper();
    // The first matching prefix wins: "ST1000DM010" fails the names above "ST", stops there and
    // gives "Seagate".
    for (const auto &[prefix, brand] : brands) {
        if (upper.startsWith(QLatin1StringView(prefix)))
            return QString::fromLatin1(brand);
    }
    // Skipping empty parts keeps leading or doubled spaces from yielding an empty brand; a blank
    // model has no words and gives the dash.
    const QStringList words = model.split(u' ', Qt::SkipEmptyParts);
    return words.isEmpty() ? QStringLiteral("—") : words.first();
}

QString DiskInfoLoader::busLabel(const std::optional<QString> &transport)
{
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the literal as it
    // is, which is why it can stand in a constexpr table.
    static constexpr std::array<Label, 7> buses{{
        {"nvme", "PCI Express (NVMe)", false},
        {"sata", "SATA", false},
        {"ata", "ATA", false},
        {"usb", "USB", false},
        {"mmc", QT_TRANSLATE_NOOP("Quillbrook", "Cartão de memória (SD/MMC)"), true},
        {"virtio", QT_TRANSLATE_NOOP("Quillbrook", "Virtio (máquina virtual)"), true},
        {"loop", QT_TRANSLATE_NOOP("Quillbrook", "Imagem de disco"), true},
    }};
    if (!transport)
        return QStringLiteral("—");
    return lookUp(buses, *transport).value_or(*transport);
}

QString DiskInfoLoader::smartLabel(const std::optional<QString> &status)
{
    static constexpr std::array<Label, 2> verdicts{{
        {"Verified", QT_TRANSLATE_NOOP("Quillbrook", "OK — verificado"), true},
        {"Failing", QT_TRANSLATE_NOOP("Quillbrook", "⚠️ Falhando — faça backup agora"), true},
    }};
    // An absent verdict gets its own text, so that it is read neither as healthy nor as failing.
    if (!status)
        return Quillbrook::tr("Não informado por este disco");
    return lookUp(verdicts, *status).value_or(*status);
}

QString DiskInfoLoader::partitionName(const QString &typeName)
{
    static constexpr std::array<Label, 1> names{{{"EFI System", "EFI", false}}};
    // An empty type name matches nothing and comes back empty; only partitionTypeLabel turns it
    // into a dash.
    return lookUp(names, typeName).value_or(typeName);
}

QString DiskInfoLoader::partitionTypeLabel(const QString &typeName)
{
    static constexpr std::array<Label, 3> types{{
        {"EFI System", QT_TRANSLATE_NOOP("Quillbrook", "EFI (inicialização)"), true},
        {"Microsoft basic data", QT_TRANSLATE_NOOP("Quillbrook", "Windows (NTFS/exFAT/FAT)"), true},
        {"Linux filesystem", "Linux", false},
    }};
    // The type is a plain string, so "none" arrives as empty text; without this test the fallback
    // would show a blank value.
    if (typeName.isEmpty())
        return QStringLiteral("—");
    return lookUp(types, typeName).value_or(typeName);
}

QString DiskInfoLoader::schemeLabel(const std::optional<QString> &tableType)
{
    static constexpr std::array<Label, 2> schemes{{{"gpt", "GUID (GPT)", false}, {"dos", "MBR", false}}};
    if (!tableType)
        return QStringLiteral("—");
    return lookUp(schemes, *tableType).value_or(*tableType);
}

QString DiskInfoLoader::apfsRoleLabel(const std::optional<QString> &role)
{
    static constexpr std::array<Label, 4> roles{{
        {"System", QT_TRANSLATE_NOOP("Quillbrook", "Sistema (Linux)"), true},
        {"Data", QT_TRANSLATE_NOOP("Quillbrook", "Dados (seus arquivos e apps)"), true},
        {"Preboot", QT_TRANSLATE_NOOP("Quillbrook", "Pré-inicialização"), true},
        {"VM", QT_TRANSLATE_NOOP("Quillbrook", "Memória virtual (swap)"), true},
    }};
    if (!role)
        return Quillbrook::tr("Volume");
    return lookUp(roles, *role).value_or(*role);
}

} // namespace qb
