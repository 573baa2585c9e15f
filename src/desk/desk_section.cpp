/*
 * Translates built-in sections to keys and back, and supplies their default titles. Keys are fixed
 * text, while titles pass through tr() and follow the language.
 */
#include "desk/desk_section.h"

#include "platform/texts/raw_values.h"
#include "platform/texts/texts.h"

namespace qb {

// Both directions read this one table, so a key and its section cannot drift apart. A new section
// needs a row and a larger count.
static constexpr std::array<RawValue<DeskSection>, 5> deskSectionKeys = {{
    {DeskSection::quickAccess, "quickAccess"},
    {DeskSection::apps, "apps"},
    {DeskSection::disks, "disks"},
    {DeskSection::favorites, "favorites"},
    {DeskSection::recents, "recents"},
}};

QString deskSectionKey(DeskSection section)
{
    return rawValueIn(deskSectionKeys, section);
}

std::optional<DeskSection> deskSectionFromKey(const QString &key)
{
    return valueOfRaw(deskSectionKeys, key);
}

QString deskSectionDefaultTitle(DeskSection section)
{
    // Without a default case, compilers can warn about a section left out.
    switch (section) {
    case DeskSection::quickAccess:
        return Quillbrook::tr("Acesso rápido");
    case DeskSection::apps:
        return Quillbrook::tr("Apps");
    case DeskSection::disks:
        return Quillbrook::tr("Discos");
    case DeskSection::favorites:
        return Quillbrook::tr("Favoritos");
    case DeskSection::recents:
        return Quillbrook::tr("Recentes");
    }
    return {};
}

} // namespace qb
