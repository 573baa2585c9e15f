/*
 * Chooses a tab's icon from its page, and for the files page from its address and search state;
 * the colour is decided separately, after the symbol.
 */
#include "views/adapters/tab_badge.h"

#include "model/explorer_model.h"

namespace qb {

TabBadge tabBadge(const ExplorerModel &tab)
{
    const bool inTrash = tab.currentURL() == tab.trashURL();
    TabBadge badge;
    switch (tab.page()) {
    case ExplorerModel::Page::desk:
        badge.symbol = QStringLiteral("rectangle.3.group.fill");
        break;
    case ExplorerModel::Page::monitor:
        badge.symbol = QStringLiteral("gauge.with.dots.needle.67percent");
        break;
    case ExplorerModel::Page::diskUsage:
        badge.symbol = QStringLiteral("chart.pie.fill");
        break;
    case ExplorerModel::Page::files:
        if (inTrash)
            badge.symbol = QStringLiteral("trash.fill");
        else if (tab.isSearchActive())
            badge.symbol = QStringLiteral("magnifyingglass");
        else
            badge.symbol = QStringLiteral("folder.fill");
        break;
    }

    // A special page is tested first, so it stays accented even if the tab's address is the Trash.
    // When neither test holds, the yellow default of TabBadge remains.
    if (tab.isShowingSpecialPage())
        badge.colour = TabBadge::Colour::accent;
    else if (tab.isSearchActive() || inTrash)
        badge.colour = TabBadge::Colour::secondary;
    return badge;
}

} // namespace qb
