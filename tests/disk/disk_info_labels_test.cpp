// The label tables of the disk details: raw values of lsblk and SMART to display texts.
#include "disk/disk_info_loader.h"

#include <gtest/gtest.h>

using namespace qb;

namespace {

// Lets a table row write an absent value as nullptr. An empty string stays a present value, so the
// two cases remain apart.
std::optional<QString> raw(const char *text)
{
    return text ? std::optional<QString>(QString::fromUtf8(text)) : std::nullopt;
}

} // namespace

TEST(DiskInfoLabels, BrandFromTheModelsPrefixElseItsFirstWord)
{
    // The prefix has to win over the first word: "ST2000DM008-2FR102" is a single word and would
    // otherwise be its own brand. Without a known prefix, leading spaces are skipped and the word
    // ends at the next space, so "  Disco vda" gives "Disco". A model of nothing but spaces counts
    // as empty and gives the dash.
    const struct {
        const char *model;
        const char *brand;
    } cases[] = {
        {"Samsung SSD 990 PRO 2TB", "Samsung"},
        {"ST2000DM008-2FR102", "Seagate"},
        {"WDC WD10EZEX-08WN4A0", "Western Digital"},
        {"WD Blue SN570 1TB", "Western Digital"},
        {"CT1000MX500SSD1", "Crucial"},
        {"SK hynix PC801", "SK hynix"},
        {"hynix hfs512", "SK hynix"},
        // Any model beginning with the two letters, as the table has it.
        {"Storage Device", "Seagate"},
        {"Generic  Flash Disk", "Generic"},
        {"  Disco vda", "Disco"},
        {"", "—"},
        {"   ", "—"},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(DiskInfoLoader::brandName(QString::fromUtf8(entry.model)), QString::fromUtf8(entry.brand))
            << entry.model;
}

// The four label functions share one signature, so a single table of function pointers can drive
// them all.
TEST(DiskInfoLabels, TablesOfTransportHealthSchemeAndRole)
{
    const struct {
        QString (*label)(const std::optional<QString> &);
        // A null pointer stands for a value that was not reported; raw() turns it into
        // std::nullopt.
        const char *raw;
        // A value outside the table comes back unchanged, as "iscsi" does. The comparison is by
        // case: "gpt" becomes "GUID (GPT)", but "GPT" stays "GPT". An absent value has a text for
        // each function: a dash for bus and scheme, a sentence for SMART and "Volume" for the
        // role.
        const char *text;
    } cases[] = {
        {DiskInfoLoader::busLabel, "nvme", "PCI Express (NVMe)"},
        {DiskInfoLoader::busLabel, "sata", "SATA"},
        {DiskInfoLoader::busLabel, "ata", "ATA"},
        {DiskInfoLoader::busLabel, "usb", "USB"},
        {DiskInfoLoader::busLabel, "mmc", "Cartão de memória (SD/MMC)"},
        {DiskInfoLoader::busLabel, "virtio", "Virtio (máquina virtual)"},
        {DiskInfoLoader::busLabel, "loop", "Imagem de disco"},
        {DiskInfoLoader::busLabel, "iscsi", "iscsi"},
        {DiskInfoLoader::busLabel, "USB", "USB"},
        {DiskInfoLoader::busLabel, nullptr, "—"},
        {DiskInfoLoader::smartLabel, "Verified", "OK — verificado"},
        {DiskInfoLoader::smartLabel, "Failing", "⚠️ Falhando — faça backup agora"},
        {DiskInfoLoader::smartLabel, nullptr, "Não informado por este disco"},
        {DiskInfoLoader::schemeLabel, "gpt", "GUID (GPT)"},
        {DiskInfoLoader::schemeLabel, "dos", "MBR"},
        {DiskInfoLoader::schemeLabel, "GPT", "GPT"},
        {DiskInfoLoader::schemeLabel, nullptr, "—"},
        {DiskInfoLoader::apfsRoleLabel, "System", "Sistema (Linux)"},
        {DiskInfoLoader::apfsRoleLabel, "Data", "Dados (seus arquivos e apps)"},
        {DiskInfoLoader::apfsRoleLabel, "Preboot", "Pré-inicialização"},
        {DiskInfoLoader::apfsRoleLabel, "VM", "Memória virtual (swap)"},
        {DiskInfoLoader::apfsRoleLabel, nullptr, "Volume"},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(entry.label(raw(entry.raw)), QString::fromUtf8(entry.text)) << (entry.raw ? entry.raw : "(absent)");
}

// The same type name goes to both functions, which differ on empty input: the name stays empty,
// while the type becomes a dash.
TEST(DiskInfoLabels, PartitionNameAndTypeFromTheTypeName)
{
    // "Microsoft basic data" shows the two answers parting: the name passes through, but the type
    // is translated.
    const struct {
        const char *typeName;
        const char *name;
        const char *type;
    } cases[] = {
        {"EFI System", "EFI", "EFI (inicialização)"},
        {"Microsoft basic data", "Microsoft basic data", "Windows (NTFS/exFAT/FAT)"},
        {"Linux filesystem", "Linux filesystem", "Linux"},
        // Exact comparisons: another spelling passes through.
        {"efi system", "efi system", "efi system"},
        {"Linux swap", "Linux swap", "Linux swap"},
        {"", "", "—"},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(DiskInfoLoader::partitionName(QString::fromUtf8(entry.typeName)), QString::fromUtf8(entry.name));
        EXPECT_EQ(DiskInfoLoader::partitionTypeLabel(QString::fromUtf8(entry.typeName)), QString::fromUtf8(entry.type));
    }
}
