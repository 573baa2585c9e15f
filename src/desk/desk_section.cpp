#include "desk/desk_section.h"

#include "platform/texts/texts.h"

namespace qb {

QString deskSectionKey(DeskSection section)
{
    switch (section) {
    case DeskSection::quickAccess:
        return QStringLiteral("quickAccess");
    case DeskSection::apps:
        return QStringLiteral("apps");
    case DeskSection::disks:
        return QStringLiteral("disks");
    case DeskSection::favorites:
        return QStringLiteral("favorites");
    case DeskSection::recents:
        return QStringLiteral("recents");
    }
    return {};
}

std::optional<DeskSection> deskSectionFromKey(QStringView key)
{
    for (const DeskSection section : allDeskSections) {
        if (key == deskSectionKey(section))
            return section;
    }
    return std::nullopt;
}

QString deskSectionDefaultTitle(DeskSection section)
{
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
