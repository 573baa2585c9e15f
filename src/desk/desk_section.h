#pragma once

#include <QString>

#include <optional>

namespace qb {

// The desk's built-in sections. Custom sections are not values of this type.
enum class DeskSection { quickAccess, apps, disks, favorites, recents };

// Every built-in section, in the default order of the desk.
inline constexpr DeskSection allDeskSections[] = {
    DeskSection::quickAccess, DeskSection::apps, DeskSection::disks, DeskSection::favorites, DeskSection::recents};

// A built-in section's key: its name ("quickAccess", "apps", "disks", "favorites",
// "recents"). Custom sections have keys of their own ("custom:" + identifier).
QString deskSectionKey(DeskSection section);
// The built-in section of a key, compared exactly; none for any other key.
std::optional<DeskSection> deskSectionFromKey(const QString &key);
// The title shown when the user gave none, in the current language.
QString deskSectionDefaultTitle(DeskSection section);

} // namespace qb
