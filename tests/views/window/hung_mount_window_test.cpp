// The window over a share gone to sleep: moving a tab into a hung folder leaves the
// window answering (title, crumbs, tab strip and file view drawn from what is known),
// other tabs work meanwhile, and once the share answers the tab shows its folder.
#include "model/explorer_model.h"
#include "model/tabs_model.h"
#include "platform/settings/user_defaults.h"
#include "support/hanging_mount.h"
#include "support/listing_wait.h"
#include "support/event_loop_stalls.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/files/file_browser_view.h"
#include "views/files/notice_view.h"
#include "views/window/application_shell.h"
#include "views/window/browser_window.h"

#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::EventLoopStalls;
using qb::test::HangingMount;
using qb::test::TestDir;

TEST(HungMountWindow, AHungSubfolderOpenedInATabLeavesTheWindowAnswering)
{
    TestDir dir;
    HangingMount mount(dir.createDir("share"), {"Fotos", "Notas"}, {"Fotos/praia.jpg", "Fotos/serra.jpg"});
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    const FilePath folder = mount.path().child(QByteArrayLiteral("Fotos"));
    QList<FileItem> expected;
    {
        ExplorerModel answered(folder);
        ASSERT_TRUE(qb::test::waitForListing(answered));
        expected = answered.items();
    }
    UserDefaults::shared().setString(QStringLiteral("startPage"), QStringLiteral("homeFolder"));
    ApplicationShell shell{{}};
    BrowserWindow *window = shell.openBrowserWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ExplorerModel &tab = *window->tabs().selected();
    ASSERT_TRUE(qb::test::waitForListing(tab));
    // The sidebar renders a selected folder's symbol in the selection's colour once per
    // process (an SVG drawn anew: tens of milliseconds under the sanitizers). A folder
    // of the share visited while it answers has it drawn, so that the measure below
    // holds only what the window does for each navigation.
    tab.navigate(mount.path().child(QByteArrayLiteral("Notas")));
    ASSERT_TRUE(qb::test::waitForListing(tab));
    window->repaint();
    tab.goBack();
    ASSERT_TRUE(qb::test::waitForListing(tab));
    window->repaint();

    mount.hang();
    EventLoopStalls stalls;
    // What the sidebar's row does when clicked.
    tab.navigate(folder);
    ASSERT_TRUE(qb::test::waitUntil([&] { return mount.blockedCalls() > 0; }));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Fotos"));

    // The view says it is busy once the listing lasts.
    auto *notice = window->findChild<NoticeView *>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->content().kind, BrowserContent::Kind::listing);
    ASSERT_TRUE(qb::test::waitUntil([&] { return notice->findChild<QProgressBar *>()->isVisible(); }));
    qb::test::letTimePass(200);
    // The window's own work only: the test's forced paints and the building of a new
    // tab below take their time whatever the mount does.
    EXPECT_LT(stalls.longestMs(), 100);

    // Paint draws from what is known: a paint that asked the mount would hang here.
    window->repaint();
    // Another tab lists its folder meanwhile.
    ExplorerModel *other = window->tabs().newTab();
    ASSERT_TRUE(qb::test::waitForListing(*other));
    window->repaint();
    window->tabs().setSelectedID(tab.id());
    window->repaint();
    EXPECT_TRUE(tab.isListing());

    mount.release();
    ASSERT_TRUE(qb::test::waitForListing(tab));
    EXPECT_EQ(tab.items(), expected);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Fotos"));

    // The share goes to sleep again with its rows on screen: every view of them paints
    // from what the listing read (icons, kinds, names), and the window still answers.
    mount.hang();
    EventLoopStalls paintStalls;
    for (const ViewMode mode : allViewModes) {
        tab.setViewMode(mode);
        qb::test::processReadyEvents();
        window->repaint();
    }
    EXPECT_LT(paintStalls.longestMs(), 100);
    mount.release();
    window->close();
}
