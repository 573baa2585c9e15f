// A published field notifies when its value changes and stays quiet when it is set to
// the value it holds, so that a view redrawing on every notice never works for nothing
// and a repeated set never runs its effects twice (a second listing, a second search).
#include "model/explorer_model.h"
#include "model/tabs_model.h"
#include "support/test_dir.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace qb;
using qb::test::TestDir;

namespace {

struct Setter {
    const char *name;
    void (ExplorerModel::*notify)();
    // Sets the field to `changed` (true) or to the value it holds now (false).
    std::function<void(ExplorerModel &, bool changed)> set;
};

} // namespace

TEST(SetterNotices, ExplorerModelFieldsNotifyOnlyWhenTheirValueChanges)
{
    TestDir dir;
    const std::vector<Setter> setters{
        {"showHidden", &ExplorerModel::showHiddenChanged,
            [](ExplorerModel &tab, bool changed) { tab.setShowHidden(changed != tab.showHidden()); }},
        {"searchText", &ExplorerModel::searchTextChanged,
            [](ExplorerModel &tab, bool changed) {
                tab.setSearchText(changed ? tab.searchText() + u'x' : tab.searchText());
            }},
        {"searchSubfolders", &ExplorerModel::searchSubfoldersChanged,
            [](ExplorerModel &tab, bool changed) { tab.setSearchSubfolders(changed != tab.searchSubfolders()); }},
        {"searchContents", &ExplorerModel::searchContentsChanged,
            [](ExplorerModel &tab, bool changed) { tab.setSearchContents(changed != tab.searchContents()); }},
        {"showMonitor", &ExplorerModel::pageChanged,
            [](ExplorerModel &tab, bool changed) { tab.setShowMonitor(changed != tab.showMonitor()); }},
    };
    for (const Setter &setter : setters) {
        SCOPED_TRACE(setter.name);
        ExplorerModel tab(dir.path());
        QSignalSpy notices(&tab, setter.notify);
        QSignalSpy displayed(&tab, &ExplorerModel::displayedItemsChanged);
        setter.set(tab, false);
        EXPECT_EQ(notices.count(), 0) << "set to the value it held";
        EXPECT_EQ(displayed.count(), 0);
        setter.set(tab, true);
        EXPECT_EQ(notices.count(), 1);
        setter.set(tab, false);
        EXPECT_EQ(notices.count(), 1) << "set again to its new value";
    }
}

TEST(SetterNotices, SelectingTheSelectedTabAgainIsNoChange)
{
    TabsModel tabs;
    ExplorerModel *first = tabs.selected();
    ExplorerModel *second = tabs.newTab();
    QSignalSpy selections(&tabs, &TabsModel::selectedIDChanged);
    tabs.setSelectedID(second->id());
    EXPECT_EQ(selections.count(), 0);
    tabs.setSelectedID(first->id());
    tabs.setSelectedID(first->id());
    EXPECT_EQ(selections.count(), 1);
}
