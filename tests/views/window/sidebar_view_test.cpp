// The sidebar widget over a tree on a stand-in volume: following the tab's folder
// brings its row into view, and choosing a row opens its folder.
#include "desk/quick_access_store.h"
#include "model/explorer_model.h"
#include "model/folder_tree.h"
#include "platform/desktop/mounted_volumes.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/adapters/sidebar_model.h"
#include "views/window/sidebar_view.h"

#include <QScrollBar>
#include <QTest>

#include "views/qt_printers.h"
#include "support/listing_wait.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

TEST(SidebarView, NavigatingThreeLevelsDownDisclosesTheWayAndBringsTheRowIntoView)
{
    TestDir dir;
    const FilePath volume = dir.createDir("Volume");
    // Many folders before the way down push its rows below the first screen.
    for (int i = 0; i < 60; ++i)
        dir.createDir("Volume/a" + QByteArray::number(i));
    for (const char *name : {"Volume/z", "Volume/z/y", "Volume/z/y/x", "Volume/z/y/x/w"})
        dir.createDir(name);
    std::vector<MountedVolume> volumes{{volume, "Pendrive", true, false}};
    FolderTree tree([&] { return volumes; });
    tree.reloadRoots();
    tree.roots().first()->setExpanded(true);
    ExplorerModel tab(volume);
    EXPECT_TRUE(qb::test::waitForListing(tab));
    SidebarView view(tab, tree, QuickAccessStore::shared());
    view.resize(230, 240);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    const FilePath target = dir / "Volume/z/y/x";
    tab.navigate(target);
    EXPECT_TRUE(qb::test::waitForListing(tab));
    ASSERT_TRUE(qb::test::waitForReveal(tree));
    EXPECT_EQ(tab.currentURL(), target) << "following the folder does not navigate again";
    const QModelIndex current = view.sidebarModel().currentIndex();
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(view.selectionModel()->selectedIndexes(), QModelIndexList{current});
    EXPECT_TRUE(view.isExpanded(current.parent()));
    EXPECT_TRUE(view.isExpanded(current.parent().parent()));
    EXPECT_FALSE(view.isExpanded(current));
    EXPECT_TRUE(waitUntil([&] { return view.viewport()->rect().contains(view.visualRect(current)); }))
        << "the row never came into view";
    EXPECT_GT(view.verticalScrollBar()->value(), 0);

    // Choosing another row opens its folder.
    const QModelIndex other = view.sidebarModel().indexOf(tree.roots().first()->children().first());
    view.scrollTo(other);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(other).center());
    EXPECT_EQ(tab.currentURL(), dir / "Volume/a0");
}

// A busy folder (a shared /tmp) changes in many places at once while the user has
// scrolled away from the current folder's row: the view stays where it was, the row
// stays current and its parent stays disclosed.
TEST(SidebarView, ScatteredChangesAboveLeaveTheViewWhereTheUserScrolledIt)
{
    TestDir dir;
    const FilePath volume = dir.createDir("Volume");
    for (int i = 0; i < 60; ++i)
        dir.createDir("Volume/a" + QByteArray::number(100 + i));
    dir.createDir("Volume/a100/inner");
    std::vector<MountedVolume> volumes{{volume, "Pendrive", true, false}};
    FolderTree tree([&] { return volumes; });
    tree.reloadRoots();
    FolderNode *root = tree.roots().first();
    root->setExpanded(true);
    ExplorerModel tab(dir / "Volume/a100/inner");
    EXPECT_TRUE(qb::test::waitForListing(tab));
    SidebarView view(tab, tree, QuickAccessStore::shared());
    view.resize(230, 240);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(qb::test::waitForReveal(tree));
    ASSERT_TRUE(qb::test::waitForPostedCall()); // the reveal's own scroll
    const QPersistentModelIndex current = view.sidebarModel().currentIndex();
    ASSERT_TRUE(current.isValid());
    QScrollBar &bar = *view.verticalScrollBar();
    ASSERT_TRUE(waitUntil([&] { return bar.maximum() > 0; }));
    bar.setValue(bar.maximum());
    ASSERT_FALSE(view.viewport()->rect().intersects(view.visualRect(current)));
    const int scrolled = bar.value();

    // As many folders come as go, every other one: too many places to announce one by one.
    for (int i = 1; i < 60; i += 2) {
        ASSERT_EQ(::rmdir((dir / ("Volume/a" + QByteArray::number(100 + i))).c_str()), 0);
        dir.createDir("Volume/a" + QByteArray::number(100 + i) + "x");
    }
    root->loadChildren(false);
    ASSERT_TRUE(qb::test::waitForChildren(*root));
    ASSERT_TRUE(qb::test::waitForPostedCall());

    EXPECT_EQ(bar.value(), scrolled);
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(current, view.sidebarModel().currentIndex());
    EXPECT_EQ(view.selectionModel()->currentIndex(), QModelIndex(current));
    EXPECT_TRUE(view.isExpanded(current.parent()));
    EXPECT_EQ(view.sidebarModel().rowCount(current.parent().parent()), 60);
}
