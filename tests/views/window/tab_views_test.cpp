// Each tab of a window keeps its own view: switching tabs builds nothing, and a tab
// comes back scrolled, sized and asking as it was left.
#include "model/explorer_model.h"
#include "model/tabs_model.h"
#include "operations/file_operations.h"
#include "operations/operations_helpers.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/files/details_view.h"
#include "views/files/file_browser_view.h"
#include "views/files/properties_sheet.h"
#include "views/window/address_bar.h"
#include "views/window/application_shell.h"
#include "views/window/browser_window.h"
#include "views/window/explorer_view.h"
#include "views/window/sheet_presenter.h"
#include "views/window/tab_dialogs.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>

#include "views/qt_printers.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

// Drives real browser windows through their tabs and checks that a view belongs to its tab and
// keeps its state while another tab covers it. Each test opens a window through the fixture's
// shell, waiting until it is exposed and active, and reduces it to two tabs on one folder. It then
// selects tabs by id through TabsModel and compares view pointers, table offsets, sidebar widths
// or dialogs before and after. Where a widget follows its model only from the event loop, the test
// waits for the state before checking it.
class TabViews : public ::testing::Test {
protected:
    BrowserWindow &open()
    {
        BrowserWindow *window = shell.openBrowserWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return *window;
    }
    // Leaves `window` with two new tabs on `folder` and no other.
    static std::pair<ExplorerModel *, ExplorerModel *> twoTabsOn(BrowserWindow &window, const FilePath &folder)
    {
        // The first new tab is opened before the others are closed, so the window is never without
        // a tab. The second comes after the close, or it would be closed with the rest.
        TabsModel &tabs = window.tabs();
        ExplorerModel *first = tabs.newTab(folder);
        tabs.closeOtherTabs(first->id());
        return {first, tabs.newTab(folder)};
    }
    // Counts the pages a view builds from now on.
    static std::shared_ptr<int> countPagesBuilt(ExplorerView &view)
    {
        // The counter is shared because the connection's lambda keeps a copy: it stays valid for
        // the view even when the caller has dropped its own pointer.
        auto count = std::make_shared<int>(0);
        QObject::connect(&view, &ExplorerView::pageBuilt, &view, [count] { ++*count; });
        return count;
    }
    // Reads the row at the viewport's top edge, so it follows the scroll position; it is -1 when
    // no row lies there.
    static int topRow(const DetailsView &table) { return table.rowAt(0); }

    ApplicationShell shell{{}};
};

TEST_F(TabViews, SwitchingTabsBuildsNothingAndAPageSwitchAnnouncesOnce)
{
    TestDir dir;
    dir.createFile("a.txt", "a");
    BrowserWindow &window = open();
    TabsModel &tabs = window.tabs();
    auto [folderTab, deskTab] = twoTabsOn(window, dir.path());
    // Done before the counters and spies are attached, so the page and the change this causes are
    // not counted.
    deskTab->showHomePage();
    ExplorerView *folderView = window.viewOf(*folderTab);
    ExplorerView *deskView = window.viewOf(*deskTab);
    ASSERT_NE(folderView, nullptr);
    ASSERT_NE(deskView, nullptr);
    FileBrowserView *browser = folderView->browser();
    ASSERT_NE(browser, nullptr);
    const std::shared_ptr<int> folderPages = countPagesBuilt(*folderView);
    const std::shared_ptr<int> deskPages = countPagesBuilt(*deskView);
    QSignalSpy folderPageChanges(folderTab, &ExplorerModel::pageChanged);
    QSignalSpy deskPageChanges(deskTab, &ExplorerModel::pageChanged);

    // A path half typed in the folder tab is abandoned when another tab covers it.
    folderView->addressBar()->beginPathEditing();
    // Goes over the folder tab and away from it again, and ends on it, because the steps after the
    // loop work in that tab.
    for (ExplorerModel *tab : {deskTab, folderTab, deskTab, folderTab}) {
        tabs.setSelectedID(tab->id());
        EXPECT_EQ(window.tabView(), window.viewOf(*tab));
    }
    EXPECT_FALSE(folderView->addressBar()->isEditingPath());
    EXPECT_EQ(window.viewOf(*folderTab), folderView);
    EXPECT_EQ(window.viewOf(*deskTab), deskView);
    // The pointers are compared, not the contents: a browser rebuilt on the same folder would look
    // alike but have lost its state.
    EXPECT_EQ(folderView->browser(), browser);
    EXPECT_EQ(folderView->page(), browser);
    EXPECT_EQ(*folderPages + *deskPages, 0) << "a tab switch built a page";
    EXPECT_EQ(folderPageChanges.count() + deskPageChanges.count(), 0) << "a tab switch is no page change";

    // In the folder tab, to the desk and back: one change each way, and the browser
    // that was there shows again.
    folderTab->showHomePage();
    // The spy's count adds up: 0 after the tab switches, 1 after the desk, 2 after the return to
    // the folder.
    EXPECT_EQ(folderPageChanges.count(), 1);
    EXPECT_NE(folderView->page(), browser);
    folderTab->navigate(dir.path());
    EXPECT_EQ(folderPageChanges.count(), 2);
    EXPECT_EQ(folderView->page(), browser);
    EXPECT_EQ(*folderPages, 1) << "only the desk's page is new";
    // A replaced browser that was only hidden would still be a child of the view and make this 2.
    EXPECT_EQ(folderView->findChildren<FileBrowserView *>().size(), 1);
}

TEST_F(TabViews, ATabComesBackScrolledAndSizedAsItWasLeft)
{
    TestDir dir;
    constexpr int entries = 100'000;
    for (int i = 0; i < entries; ++i) {
        const QByteArray name = dir.path().bytes() + "/f" + QByteArray::number(i).rightJustified(6, '0');
        // O_EXCL makes the call fail on a name that exists, so each success is one more entry. The
        // descriptor is closed in the same round, or the loop would run out of them long before
        // the last file.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    BrowserWindow &window = open();
    TabsModel &tabs = window.tabs();
    auto [first, second] = twoTabsOn(window, dir.path());
    // Both listings must be complete before any scrolling, since row 50,000 has to exist. The
    // longer limit is for the number of entries.
    for (ExplorerModel *tab : {first, second})
        ASSERT_TRUE(waitUntil([&] { return tab->currentItems().size() == entries; }, 60'000));

    tabs.setSelectedID(first->id());
    DetailsView *table = window.viewOf(*first)->browser()->detailsView();
    ASSERT_NE(table, nullptr);
    // The table is checked apart from the tab's items: it must be on screen and its own model
    // filled before a scroll can hold.
    ASSERT_TRUE(waitUntil([&] { return table->isVisible() && table->model()->rowCount() == entries; }));
    // A row in the middle has enough rows below it to reach the top edge; one near the end would
    // stop further down.
    table->scrollTo(table->model()->index(50'000, 0), QAbstractItemView::PositionAtTop);
    ASSERT_EQ(topRow(*table), 50'000);
    // A column beside the name: the name column is the one that gives way to fit.
    const int width = table->horizontalHeader()->sectionSize(1) + 80;
    table->horizontalHeader()->resizeSection(1, width);

    tabs.setSelectedID(second->id());
    DetailsView *otherTable = window.viewOf(*second)->browser()->detailsView();
    ASSERT_TRUE(waitUntil([&] { return otherTable->isVisible(); }));
    EXPECT_EQ(topRow(*otherTable), 0) << "the other tab scrolls on its own";
    // The first table's column was made 80 pixels wider than it stood; an equal width here would
    // mean the resize had spread to this tab.
    EXPECT_NE(otherTable->horizontalHeader()->sectionSize(1), width);

    tabs.setSelectedID(first->id());
    ASSERT_TRUE(waitUntil([&] { return table->isVisible(); }));
    // Lets work queued by the switch run first, so a late reset of the scroll position or the
    // widths would still be seen.
    QCoreApplication::processEvents();
    EXPECT_EQ(topRow(*table), 50'000);
    EXPECT_EQ(table->horizontalHeader()->sectionSize(1), width);
}

TEST_F(TabViews, TheSidebarWidthDraggedInOneTabIsEveryTabs)
{
    TestDir dir;
    BrowserWindow &window = open();
    TabsModel &tabs = window.tabs();
    auto [first, second] = twoTabsOn(window, dir.path());
    tabs.setSelectedID(first->id());
    ExplorerView *view = window.tabView();
    // The drag is measured from this width, so the sidebar must have settled at it first.
    ASSERT_TRUE(waitUntil([&] { return view->sidebar()->width() == ExplorerView::sidebarIdealWidth; }));

    // A drag of the handle between the sidebar and the page, as the user makes it.
    QSplitterHandle *handle = view->splitter()->handle(1);
    const QPoint grab = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grab);
    QTest::mouseMove(handle, grab + QPoint(70, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grab + QPoint(70, 0));
    const int dragged = view->sidebarWidth();
    // The pointer moved 70 pixels; asking for more than 50 leaves room for what the handle takes
    // up without accepting a drag that did nothing.
    ASSERT_GT(dragged, ExplorerView::sidebarIdealWidth + 50);

    tabs.setSelectedID(second->id());
    ASSERT_TRUE(waitUntil([&] { return window.tabView()->sidebar()->width() == dragged; }))
        << "a tab built before the drag";
    ExplorerModel *third = tabs.newTab(dir.path());
    ASSERT_EQ(window.tabView(), window.viewOf(*third));
    EXPECT_TRUE(waitUntil([&] { return window.tabView()->sidebar()->width() == dragged; })) << "a new tab";
}

TEST_F(TabViews, TheQuestionsOfACoveredTabWaitForItsReturn)
{
    TestDir source;
    TestDir destination;
    source.createFile("a.txt", "new");
    destination.createFile("a.txt", "old");
    BrowserWindow &window = open();
    TabsModel &tabs = window.tabs();
    auto [owner, other] = twoTabsOn(window, destination.path());
    tabs.setSelectedID(owner->id());
    ExplorerView *ownerView = window.tabView();

    int answers = 0;
    // The owner's id ties the question to that tab, whichever tab is selected when it comes up.
    FileOperations::shared().transfer({source / "a.txt"}, destination.path(), false, owner->id(), nullptr,
        [&answers](const TransferResult &) { ++answers; });
    owner->showProperties({destination / "a.txt"});
    ASSERT_TRUE(waitUntil(
        [&] { return ownerView->dialogs().conflictDialog() && ownerView->sheets().shown<PropertiesSheet>(); }));

    // Covered by the other tab: nothing of the owner's shows, nothing is answered.
    tabs.setSelectedID(other->id());
    // A call posted now arrives after what the switch has queued, so the null checks below see the
    // settled state and not one that is about to change.
    ASSERT_TRUE(test::waitForPostedCall());
    EXPECT_EQ(ownerView->dialogs().conflictDialog(), nullptr);
    EXPECT_EQ(ownerView->sheets().shown<PropertiesSheet>(), nullptr);
    EXPECT_EQ(window.tabView()->dialogs().conflictDialog(), nullptr);
    // Only the widgets went away. The question is still held by the shared operations and the
    // sheet's target by the tab's model, which is what lets both come back.
    EXPECT_TRUE(FileOperations::shared().hasConflict());
    EXPECT_TRUE(owner->propertiesTarget().has_value());
    EXPECT_EQ(answers, 0);

    // Back on the owner's tab, both are asked again, and the question is answered once.
    tabs.setSelectedID(owner->id());
    ASSERT_TRUE(waitUntil(
        [&] { return ownerView->dialogs().conflictDialog() && ownerView->sheets().shown<PropertiesSheet>(); }));
    // Rejecting the question cancels the transfer, so the destination keeps its "old" content.
    ownerView->dialogs().conflictDialog()->reject();
    ASSERT_TRUE(waitUntil([&] { return answers == 1; }));
    // Once the workers are done no further answer can arrive, so the count after this would show a
    // second one.
    ASSERT_TRUE(test::waitForFileOperations());
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(TestDir::readFile(destination / "a.txt"), "old");
}

} // namespace
