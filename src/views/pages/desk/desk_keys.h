#pragma once

#include <QString>
#include <QStringList>

// Which sections the desk shows, in which order, and under which title and symbol.
namespace qb {

class QuickAccessStore;

namespace deskSetting {
// Every page in every window reads these and follows their changes at once.
inline const QString pinnedAsList = QStringLiteral("homeQuickAccessAsList");
inline const QString tabsMode = QStringLiteral("deskLayoutTabs");
inline const QString selectedTab = QStringLiteral("deskSelectedTab");
inline const QString showRecents = QStringLiteral("showRecents");
inline const QString onboardingDone = QStringLiteral("permissionsOnboardingDone");
} // namespace deskSetting

// The tab that shows every section; it names no section.
inline const QString allSectionsTab = QStringLiteral("all");

// The layout settings as stored: recents shown, the scrolling layout, "all" selected
// when absent or of another type.
struct DeskLayout {
    bool showRecents = true;
    bool tabsMode = false;
    QString selectedTab = allSectionsTab;

    static DeskLayout stored();
};

// The keys of `order` that have a place on the page: all of them but "recents" while
// recents are hidden.
QStringList visibleSectionKeys(const QStringList &order, bool showRecents);
// The sections drawn: in the tabbed layout the selected one alone when it is visible,
// else (and in the scrolling layout) every visible one in page order. A selection that
// names a deleted or hidden section thus shows everything, as "Tudo" does.
QStringList visibleKeys(const QStringList &order, const DeskLayout &layout);
// The tab drawn as selected: the stored selection when it names a visible section,
// else "Tudo" ("all").
QString highlightedTab(const QStringList &order, const DeskLayout &layout);

// A section's symbol, the same in its tab and its title line.
QString sectionSymbol(const QString &key);
// The title a section shows when the user gave it none: a built-in section's default,
// a custom section's own title, "Nova seção" for a key that names neither.
QString sectionDefaultTitle(const QuickAccessStore &store, const QString &key);

struct SectionLook {
    QString title;
    QString symbol;
    friend bool operator==(const SectionLook &, const SectionLook &) = default;
};
// What a section's tab shows: the title the store gives (the user's, else the default)
// and the section's symbol.
SectionLook sectionLook(const QuickAccessStore &store, const QString &key);

} // namespace qb
