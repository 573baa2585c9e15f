#include "model/explorer_model.h"

#include "disk/disk_usage_model.h"
#include "platform/desktop/user_folders.h"
#include "support/test_dir.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

TEST(ExplorerModelPages, AtMostOnePageShowsAndTheViewersClose)
{
    TestDir dir;
    ExplorerModel model(dir.path());
    model.setQuickLookURL(dir / "a");
    model.setViewerURL(dir / "b");
    model.showHomePage();
    EXPECT_TRUE(model.showHome());
    EXPECT_FALSE(model.quickLookURL());
    EXPECT_FALSE(model.viewerURL());

    model.showDiskUsage();
    EXPECT_TRUE(model.diskUsage());
    EXPECT_FALSE(model.showHome());
    model.showHomePage();
    EXPECT_FALSE(model.diskUsage());
    EXPECT_TRUE(model.showHome());
    model.showMonitorPage();
    EXPECT_FALSE(model.showHome());
    EXPECT_TRUE(model.showMonitor());
    EXPECT_TRUE(model.isShowingSpecialPage());
    // Pages leave the folder, the history and the selection alone.
    EXPECT_EQ(model.currentURL(), dir.path());
    EXPECT_TRUE(model.backStack().isEmpty());
}

TEST(ExplorerModelPages, DiskUsageOpensTheSharedModelAtTheFolderOrWhereItWas)
{
    TestDir dir;
    ExplorerModel first(dir.path());
    ExplorerModel second(dir.path());
    first.showDiskUsage();
    EXPECT_EQ(first.diskUsage(), &DiskUsageModel::shared());
    EXPECT_EQ(DiskUsageModel::shared().root(), homeFolder());

    first.showDiskUsage(dir.path().child(QByteArray("sub/..")));
    EXPECT_EQ(DiskUsageModel::shared().root(), dir.path());
    second.showDiskUsage();
    EXPECT_EQ(second.diskUsage(), first.diskUsage());
    EXPECT_EQ(DiskUsageModel::shared().root(), dir.path());
}

TEST(ExplorerModelPages, PropertiesAskForTheItemsSortedByPathOrForTheFolder)
{
    TestDir dir;
    ExplorerModel model(dir.path());
    model.showProperties({});
    ASSERT_TRUE(model.propertiesTarget());
    EXPECT_EQ(model.propertiesTarget()->urls, QList<FilePath>{dir.path()});
    const QUuid firstRequest = model.propertiesTarget()->id;

    model.showProperties({FilePath("/b"), FilePath("/a"), FilePath("/a/z")});
    ASSERT_TRUE(model.propertiesTarget());
    EXPECT_EQ(model.propertiesTarget()->urls, (QList<FilePath>{FilePath("/a"), FilePath("/a/z"), FilePath("/b")}));
    EXPECT_NE(model.propertiesTarget()->id, firstRequest);
}
