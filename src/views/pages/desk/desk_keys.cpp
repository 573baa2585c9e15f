/*
 * Derives what the desk shows from the section order, the stored layout and the store.
 * visibleSectionKeys() filters the order first, and both the sections drawn and the highlighted
 * tab build on that result, so a hidden section cannot be selected in either. Titles and symbols
 * are looked up by key, built-in sections before custom ones.
 */
#include "views/pages/desk/desk_keys.h"

#include "desk/quick_access_store.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/texts.h"

namespace qb {

DeskLayout DeskLayout::stored()
{
    const UserDefaults &defaults = UserDefaults::shared();
    DeskLayout layout;
    // Each setting falls back on its own, so one missing value does not reset the others.
    layout.showRecents = defaults.boolean(deskSetting::showRecents).value_or(true);
    layout.tabsMode = defaults.boolean(deskSetting::tabsMode).value_or(false);
    layout.selectedTab = defaults.string(deskSetting::selectedTab).value_or(allSectionsTab);
    return layout;
}

QStringList visibleSectionKeys(const QStringList &order, bool showRecents)
{
    const QString recents = deskSectionKey(DeskSection::recents);
    QStringList keys;
    for (const QString &key : order) {
        // Only the recents key is ever dropped; unknown keys pass through in their place.
        if (showRecents || key != recents)
            keys.append(key);
    }
    return keys;
}

QStringList visibleKeys(const QStringList &order, const DeskLayout &layout)
{
    const QStringList keys = visibleSectionKeys(order, layout.showRecents);
    // With recents hidden and "recents" still selected, the filtered keys lack it, so all the
    // others are drawn instead of an empty page.
    if (layout.tabsMode && layout.selectedTab != allSectionsTab && keys.contains(layout.selectedTab))
        return {layout.selectedTab};
    return keys;
}

QString highlightedTab(const QStringList &order, const DeskLayout &layout)
{
    // Unlike visibleKeys() this does not look at tabsMode; the answer concerns the tab alone.
    return visibleSectionKeys(order, layout.showRecents).contains(layout.selectedTab) ? layout.selectedTab
                                                                                      : allSectionsTab;
}

QString sectionSymbol(const QString &key)
{
    const std::optional<DeskSection> section = deskSectionFromKey(key);
    // Keys of custom sections are not built-in ones, so they all share this symbol.
    if (!section)
        return QStringLiteral("square.stack.3d.up.fill");
    switch (*section) {
    case DeskSection::quickAccess:
        return QStringLiteral("pin.fill");
    case DeskSection::apps:
        return QStringLiteral("square.grid.3x3.fill");
    case DeskSection::disks:
        return QStringLiteral("internaldrive.fill");
    case DeskSection::favorites:
        return QStringLiteral("star.fill");
    case DeskSection::recents:
        return QStringLiteral("clock.fill");
    }
    // Reached only by a value outside the cases above. With no default label, the compiler can
    // warn when a new section lacks a symbol.
    return QStringLiteral("square.stack.3d.up.fill");
}

QString sectionDefaultTitle(const QuickAccessStore &store, const QString &key)
{
    if (const std::optional<DeskSection> section = deskSectionFromKey(key))
        return deskSectionDefaultTitle(*section);
    if (const std::optional<CustomSection> custom = store.customSection(key))
        return custom->title;
    // Also covers a custom section that the store no longer has.
    return Quillbrook::tr("Nova seção");
}

SectionLook sectionLook(const QuickAccessStore &store, const QString &key)
{
    const QString fallback = deskSectionFromKey(key) ? sectionDefaultTitle(store, key) : Quillbrook::tr("Nova seção");
    return {store.sectionTitle(key, fallback), sectionSymbol(key)};
}

} // namespace qb
