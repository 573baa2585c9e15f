// The preview pane and the media viewer in a tab's view: when they are there and
// what they cover.
#include "model/explorer_model.h"
#include "platform/settings/user_defaults.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/files/file_browser_view.h"
#include "views/files/file_preview.h"
#include "views/files/media_viewer.h"
#include "views/files/preview_pane.h"
#include "views/window/explorer_view.h"

#include <QSignalSpy>
#include <QSplitter>
#include <QTest>

#include "views/qt_printers.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

TEST(ExplorerViewPanes, PreviewPaneFollowsTheSettingAndLeavesSpecialPages)
{
    TestDir dir;
    dir.createFile("a.txt", "a");
    ExplorerModel model(dir.path());
    ExplorerView view(model);
    view.resize(1100, 600);
    view.show();
    EXPECT_EQ(view.previewPane(), nullptr);

    UserDefaults::shared().setBool("showPreviewPane", true);
    ASSERT_TRUE(view.previewPane());
    EXPECT_EQ(view.splitter()->count(), 3);
    EXPECT_GE(view.previewPane()->width(), PreviewPane::minimumWidth);

    model.setShowMonitor(true);
    EXPECT_EQ(view.previewPane(), nullptr);
    model.setShowMonitor(false);
    ASSERT_TRUE(view.previewPane());

    // A second view of another tab shows it too: the setting is shared.
    ExplorerModel other(dir.path());
    ExplorerView second(other);
    EXPECT_TRUE(second.previewPane());

    UserDefaults::shared().setBool("showPreviewPane", false);
    EXPECT_EQ(view.previewPane(), nullptr);
    EXPECT_EQ(view.splitter()->count(), 2);
}

TEST(ExplorerViewPanes, MediaViewerCoversTheTabWhileAFileIsShown)
{
    TestDir dir;
    const FilePath photo = dir.createFile("a.jpg", "not decoded here");
    ExplorerModel model(dir.path());
    ExplorerView view(model);
    view.resize(1000, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(view.mediaViewer().viewer(), nullptr);

    model.openInViewer(photo);
    MediaViewer *viewer = view.mediaViewer().viewer();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->geometry(), view.rect());
    view.resize(1200, 700);
    EXPECT_EQ(viewer->geometry(), view.rect());

    model.closeViewer();
    EXPECT_EQ(view.mediaViewer().viewer(), nullptr);
    QPointer<MediaViewer> leaving(viewer);
    ASSERT_TRUE(waitUntil([&] { return leaving.isNull(); })); // after its fade
    EXPECT_EQ(model.selection(), QSet<FilePath>{photo});
}

TEST(ExplorerViewPanes, APageSwitchShowsOnePageAndBuildsNoBrowserOnTheWay)
{
    TestDir dir;
    dir.createFile("a.txt", "a");
    ExplorerModel model(dir.path());
    model.showMonitorPage();
    ExplorerView view(model);
    view.resize(1000, 600);
    view.show();
    ASSERT_EQ(view.browser(), nullptr);

    // From the monitor to the desk: the file list is never shown on the way.
    QSignalSpy pages(&model, &ExplorerModel::pageChanged);
    model.showHomePage();
    EXPECT_EQ(pages.count(), 1);
    EXPECT_EQ(view.browser(), nullptr) << "the file browser was built between two pages";

    model.navigate(dir.path());
    EXPECT_EQ(pages.count(), 2);
    FileBrowserView *browser = view.browser();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(view.page(), browser);

    // Folder to desk and back: one change each way, and the same browser.
    model.showHomePage();
    EXPECT_EQ(pages.count(), 3);
    EXPECT_NE(view.page(), browser);
    model.navigate(dir.path());
    EXPECT_EQ(pages.count(), 4);
    EXPECT_EQ(view.page(), browser);
    EXPECT_EQ(view.findChildren<FileBrowserView *>().size(), 1);
}
