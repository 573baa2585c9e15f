/*
 * Checks where the tabs of a window open, how they are ordered, duplicated and closed, and which
 * one is selected afterwards. Most tests build a ThreeTabs window on temporary folders, operate on
 * its TabsModel and compare the folders in strip order with the selection. The start page is kept
 * in the shared settings, so tests that depend on where a first tab opens set it before they
 * construct a TabsModel. The last test runs a transfer through the shared FileOperations, to see
 * that closing a tab settles the question asked on its behalf.
 */
#include "model/tabs_model.h"

#include "model/explorer_model.h"
#include "model/folder_tree.h"
#include "operations/file_operations.h"
#include "platform/desktop/user_folders.h"
#include "platform/settings/user_defaults.h"
#include "support/listing_wait.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace qb;
using qb::test::TestDir;

// Writes to settings shared by the whole process, so the value stays in force for later tests
// until one of them sets it again.
static void setStartPage(const char *page)
{
    UserDefaults::shared().setString("startPage", page);
}

// The tabs' folders in strip order.
static QList<FilePath> folders(const TabsModel &tabs)
{
    QList<FilePath> list;
    // A tab showing the desk or the monitor is listed with the folder beneath that page.
    for (const ExplorerModel *tab : tabs.tabs())
        list.append(tab->currentURL());
    return list;
}

// A window with tabs on the folders a, b, c; b selected.
struct ThreeTabs {
    ThreeTabs()
    {
        setStartPage("homeFolder");
        a = dir.createDir("a");
        b = dir.createDir("b");
        c = dir.createDir("c");
        // The model already has one tab when this body runs, so that tab is moved to a. Each new
        // tab then goes after the selected one and is selected itself: a, then a b, then a b c
        // with c selected. One step back selects b.
        tabs.tabs().first()->navigate(a);
        tabs.newTab(b);
        tabs.newTab(c);
        tabs.selectRelative(-1);
    }
    // The index is a place in the strip as it is now: once a is closed, id(0) belongs to b.
    QUuid id(int index) const { return tabs.tabs()[index]->id(); }

    // Declared before the tabs and so destroyed after them: the folders outlive the models that
    // show them.
    TestDir dir;
    FilePath a, b, c;
    TabsModel tabs;
};

TEST(TabsModel, TheDeskStartPageOpensTheDeskOverHomeAndSoDoNewTabs)
{
    setStartPage("home");
    TabsModel tabs;
    ASSERT_EQ(tabs.tabs().size(), 1);
    EXPECT_TRUE(tabs.selected()->showHome());
    EXPECT_EQ(tabs.selected()->currentURL(), homeFolder());
    EXPECT_TRUE(tabs.newTab()->showHome());
    TestDir dir;
    // A tab given a folder shows that folder, even when the start page is the desk.
    EXPECT_FALSE(tabs.newTab(dir.path())->showHome());
}

TEST(TabsModel, LastFolderAppliesToTheFirstTabOnlyAndFallsBackToHome)
{
    TestDir dir;
    const FilePath last = dir.createDir("last");
    setStartPage("lastFolder");
    UserDefaults::shared().setString("lastFolder", last.toString());
    TabsModel tabs;
    EXPECT_EQ(tabs.selected()->currentURL(), last);
    EXPECT_FALSE(tabs.selected()->showHome());
    // A new tab without a folder opens home although the last folder still exists: that setting
    // serves the first tab alone.
    EXPECT_EQ(tabs.newTab()->currentURL(), homeFolder());

    // This folder was never created, so it stands for one deleted since. A second model is needed
    // because the first tab opens during construction.
    UserDefaults::shared().setString("lastFolder", (dir / "deleted").toString());
    TabsModel again;
    EXPECT_EQ(again.selected()->currentURL(), homeFolder());
}

TEST(TabsModel, NewTabsGoRightAfterTheSelectedTabAndAreSelected)
{
    ThreeTabs window;
    ASSERT_EQ(window.tabs.selected()->currentURL(), window.b);
    // With b selected at index 1 the new tab takes index 2 and pushes c to index 3.
    ExplorerModel *added = window.tabs.newTab(window.dir.path());
    EXPECT_TRUE(qb::test::waitForListing(*added));
    EXPECT_EQ(folders(window.tabs), (QList<FilePath>{window.a, window.b, window.dir.path(), window.c}));
    EXPECT_EQ(window.tabs.selectedID(), added->id());
}

TEST(TabsModel, ClosingATabSelectsTheOneTakingItsPlace)
{
    {
        ThreeTabs window; // close the selected B: C is selected
        // Index 1 is closed, c moves into it and becomes the selection.
        window.tabs.closeTab(window.id(1));
        EXPECT_EQ(folders(window.tabs), (QList<FilePath>{window.a, window.c}));
        EXPECT_EQ(window.tabs.selected()->currentURL(), window.c);
    }
    {
        ThreeTabs window; // close the selected last tab C: B is selected
        window.tabs.selectRelative(1);
        // Nothing follows index 2, so the selection falls back to the tab before it.
        window.tabs.closeTab(window.id(2));
        EXPECT_EQ(window.tabs.selected()->currentURL(), window.b);
    }
    {
        ThreeTabs window; // close A while B is selected: B stays
        const QUuid selected = window.tabs.selectedID();
        QSignalSpy selection(&window.tabs, &TabsModel::selectedIDChanged);
        // The selected tab b moves from index 1 to 0. The selection is held by id, so the shift is
        // no change and gives no notice.
        window.tabs.closeTab(window.id(0));
        EXPECT_EQ(window.tabs.selectedID(), selected);
        EXPECT_EQ(selection.count(), 0);
    }
}

TEST(TabsModel, TheStripIsAnnouncedWithItsSelectionAlreadyInPlace)
{
    const std::vector<std::pair<const char *, std::function<void(ThreeTabs &)>>> operations{
        {"new tab", [](ThreeTabs &w) { w.tabs.newTab(w.dir.path()); }},
        {"close the selected tab", [](ThreeTabs &w) { w.tabs.closeTab(w.id(1)); }},
        {"close the others", [](ThreeTabs &w) { w.tabs.closeOtherTabs(w.id(2)); }},
    };
    for (const auto &[name, operate] : operations) {
        ThreeTabs window;
        QList<const ExplorerModel *> selectedWhenAnnounced;
        // The slot runs during the signal and records what a listener would find at that moment. A
        // selection settled only after the announcement would differ from the final one compared
        // below.
        QObject::connect(&window.tabs, &TabsModel::tabsChanged,
            [&] { selectedWhenAnnounced.append(window.tabs.tab(window.tabs.selectedID())); });
        QSignalSpy selectionChanges(&window.tabs, &TabsModel::selectedIDChanged);
        operate(window);
        // Closing the others removes both a and b, and still the strip is announced once.
        ASSERT_EQ(selectedWhenAnnounced.size(), 1) << name;
        EXPECT_EQ(selectedWhenAnnounced[0], window.tabs.selected()) << name;
        EXPECT_EQ(selectionChanges.count(), 1) << name;
    }
}

TEST(TabsModel, AClosedTabIsReleased)
{
    ThreeTabs window;
    QPointer<ExplorerModel> closed = window.tabs.tabs()[0];
    window.tabs.closeTab(closed->id());
    // No event loop runs in this test, so the deferred deletion of the closed tab has to be
    // carried out by hand before the pointer can become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
}

TEST(TabsModel, ClosingTheLastTabAsksItsOwnWindowToClose)
{
    setStartPage("homeFolder");
    TabsModel mine;
    TabsModel other;
    QSignalSpy mineClosing(&mine, &TabsModel::closeWindowRequested);
    QSignalSpy otherClosing(&other, &TabsModel::closeWindowRequested);
    mine.closeTab(mine.selectedID());
    EXPECT_EQ(mineClosing.count(), 1);
    EXPECT_EQ(otherClosing.count(), 0);
    // The model only asks for the window to be closed and keeps its tab, so there is still a
    // selected tab until the window goes.
    EXPECT_EQ(mine.tabs().size(), 1);
}

TEST(TabsModel, CloseOtherTabsKeepsTheGivenTabAndIgnoresUnknownOnes)
{
    ThreeTabs window;
    // Every tab is another one to an unknown id, so without a check for it the whole strip would
    // be closed.
    window.tabs.closeOtherTabs(QUuid::createUuid());
    EXPECT_EQ(window.tabs.tabs().size(), 3);
    window.tabs.closeTab(QUuid::createUuid());
    EXPECT_EQ(window.tabs.tabs().size(), 3);

    const QUuid a = window.id(0);
    window.tabs.closeOtherTabs(a);
    EXPECT_EQ(folders(window.tabs), QList<FilePath>{window.a});
    // The selection was on b, which is gone, so it has to move to the tab that was kept.
    EXPECT_EQ(window.tabs.selectedID(), a);
}

// From b at index 1 the steps lead to c at 2, past the end to a at 0, and back before the start to
// c.
TEST(TabsModel, SelectRelativeWrapsAround)
{
    ThreeTabs window;
    window.tabs.selectRelative(1);
    EXPECT_EQ(window.tabs.selected()->currentURL(), window.c);
    window.tabs.selectRelative(1);
    EXPECT_EQ(window.tabs.selected()->currentURL(), window.a);
    window.tabs.selectRelative(-1);
    EXPECT_EQ(window.tabs.selected()->currentURL(), window.c);
}

TEST(TabsModel, DuplicatingOpensTheFolderItselfRightAfterTheTab)
{
    ThreeTabs window;
    // This tab is not the selected one, which shows that the copy goes after its original and not
    // after the selection.
    ExplorerModel *first = window.tabs.tabs()[0];
    first->showMonitorPage();
    window.tabs.duplicateTab(first->id());
    EXPECT_EQ(folders(window.tabs), (QList<FilePath>{window.a, window.a, window.b, window.c}));
    ExplorerModel *copy = window.tabs.tabs()[1];
    EXPECT_EQ(window.tabs.selectedID(), copy->id());
    EXPECT_FALSE(copy->isShowingSpecialPage());
    // The original came to a by navigating; the copy starts with no history.
    EXPECT_TRUE(copy->backStack().isEmpty());
    window.tabs.duplicateTab(QUuid::createUuid());
    EXPECT_EQ(window.tabs.tabs().size(), 4);
}

TEST(TabsModel, DuplicatingATabThatShowsASearchOpensThePlainFolder)
{
    ThreeTabs window;
    window.dir.createFile("a/nota.txt");
    window.dir.createFile("a/outro.txt");
    ExplorerModel *first = window.tabs.tabs()[0];
    first->setSearchText(QStringLiteral("nota"));
    first->runSearch();
    // Both conditions are needed: a search still running is active too, but its results may be
    // incomplete.
    ASSERT_TRUE(qb::test::waitUntil([&] { return first->isSearchActive() && !first->isSearching(); }));
    ASSERT_EQ(first->searchResults().size(), 1);

    window.tabs.duplicateTab(first->id());
    ExplorerModel *copy = window.tabs.tabs()[1];
    ASSERT_TRUE(qb::test::waitForListing(*copy));
    EXPECT_EQ(copy->currentURL(), window.a);
    EXPECT_FALSE(copy->isSearchActive());
    EXPECT_TRUE(copy->searchText().isEmpty());
    // Two items prove that the folder is listed: the search alone would show one.
    EXPECT_EQ(copy->displayedItems().size(), 2);
    EXPECT_TRUE(first->isSearchActive()) << "the original keeps its search";
}

TEST(TabsModel, ATabOpensFoldersInNewTabsOfItsWindow)
{
    ThreeTabs window;
    ExplorerModel *first = window.tabs.tabs()[0];
    ASSERT_TRUE(first->openInNewTab());
    // Moves the selection from b to a, so the folder opened next lands between a and b.
    window.tabs.selectRelative(-1);
    first->openInNewTab()(window.c);
    EXPECT_EQ(folders(window.tabs), (QList<FilePath>{window.a, window.c, window.b, window.c}));
}

TEST(TabsModel, TheFolderTreeStartsWithTheRootVolume)
{
    setStartPage("homeFolder");
    TabsModel tabs;
    ASSERT_FALSE(tabs.tree()->roots().isEmpty());
    EXPECT_EQ(tabs.tree()->roots().first()->url(), FilePath("/"));
}

TEST(TabsModel, AClosedTabsNameQuestionIsAnsweredWithCancel)
{
    setStartPage("homeFolder");
    TestDir dir;
    const FilePath from = dir.createDir("from");
    const FilePath to = dir.createDir("to");
    dir.createFile("from/a.txt", "new");
    dir.createFile("to/a.txt", "old");
    TabsModel tabs;
    // The transfer below carries this tab's id, which ties its question to the tab.
    ExplorerModel *asking = tabs.newTab(to);
    EXPECT_TRUE(qb::test::waitForListing(*asking));
    FileOperations &operations = FileOperations::shared();
    std::optional<TransferResult> result;
    operations.transfer({from.child(QByteArray("a.txt"))}, to, false, asking->id(), nullptr,
        [&](const TransferResult &done) { result = done; });
    ASSERT_TRUE(qb::test::waitUntil([&] { return operations.hasConflict(); }));

    tabs.closeTab(asking->id());
    // The callback writes to a local variable, so the test waits for the result before it goes on
    // to leave the scope.
    ASSERT_TRUE(qb::test::waitUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(operations.hasConflict());
    EXPECT_TRUE(result->destinations.isEmpty());
    EXPECT_TRUE(result->errors.isEmpty());
    // Cancel leaves the file that was there untouched, and the result reports neither a
    // destination nor an error.
    EXPECT_EQ(TestDir::readFile(to.child(QByteArray("a.txt"))), "old");
}
