/*
 * Checks the special pages a tab can show over its folder (desk, monitor, disk usage) and the
 * request for a properties window. Switching pages goes through the model's show, navigate and
 * goBack methods, which update three separate fields and then a single page value. The tests
 * record signals as they fire to show that listeners never meet a half-finished switch. The disk
 * usage model is shared between tabs, so a folder chosen in one is still there when another opens
 * the page.
 */
#include "model/explorer_model.h"

#include "disk/disk_usage_model.h"
#include "platform/desktop/user_folders.h"
#include "support/test_dir.h"
#include "support/listing_wait.h"

#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

TEST(ExplorerModelPages, AtMostOnePageShowsAndTheViewersClose)
{
    TestDir dir;
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // Both viewers are set open first, so the checks after showHomePage show that opening a page
    // closes them.
    model.setQuickLookURL(dir / "a");
    model.setViewerURL(dir / "b");
    model.showHomePage();
    EXPECT_TRUE(model.showHome());
    EXPECT_FALSE(model.quickLookURL());
    EXPECT_FALSE(model.viewerURL());

    model.showDiskUsage();
    EXPECT_TRUE(model.diskUsage());
    EXPECT_FALSE(model.showHome());
    // Goes back to the desk from disk usage, so the switch is tested in both directions and not
    // just away from the desk.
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
    EXPECT_TRUE(qb::test::waitForListing(first));
    ExplorerModel second(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(second));
    first.showDiskUsage();
    EXPECT_EQ(first.diskUsage(), &DiskUsageModel::shared());
    // With no folder given, the analyser starts at home. The model is shared and outlives this
    // tab, so this holds only when nothing has given it another root before.
    EXPECT_EQ(DiskUsageModel::shared().root(), homeFolder());

    // The folder "sub" is not created in this test, so "sub/.." has to be folded as text to give
    // dir.path().
    first.showDiskUsage(dir.path().child(QByteArray("sub/..")));
    EXPECT_EQ(DiskUsageModel::shared().root(), dir.path());
    // A second tab opening the page without a folder gets the same model and keeps the root chosen
    // by the first. It does not fall back to home.
    second.showDiskUsage();
    EXPECT_EQ(second.diskUsage(), first.diskUsage());
    EXPECT_EQ(DiskUsageModel::shared().root(), dir.path());
}

TEST(ExplorerModelPages, PropertiesAskForTheItemsSortedByPathOrForTheFolder)
{
    TestDir dir;
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.showProperties({});
    ASSERT_TRUE(model.propertiesTarget());
    // An empty list stands for the folder shown in the tab, so the target is never without an item
    // here.
    EXPECT_EQ(model.propertiesTarget()->urls, QList<FilePath>{dir.path()});
    const QUuid firstRequest = model.propertiesTarget()->id;

    model.showProperties({FilePath("/b"), FilePath("/a"), FilePath("/a/z")});
    ASSERT_TRUE(model.propertiesTarget());
    // Given as /b, /a, /a/z and expected in path order, with a folder directly before what it
    // contains.
    EXPECT_EQ(model.propertiesTarget()->urls, (QList<FilePath>{FilePath("/a"), FilePath("/a/z"), FilePath("/b")}));
    // Each request carries its own id, so two requests can be told apart even if they name the
    // same items.
    EXPECT_NE(model.propertiesTarget()->id, firstRequest);
}

namespace {

QString pageName(ExplorerModel::Page page)
{
    // There is no default case, so a compiler that warns about unhandled enumerators will point
    // here when a page is added.
    switch (page) {
    case ExplorerModel::Page::files:
        return "files";
    case ExplorerModel::Page::desk:
        return "desk";
    case ExplorerModel::Page::diskUsage:
        return "diskUsage";
    case ExplorerModel::Page::monitor:
        return "monitor";
    }
    // Reached only for a value outside the listed enumerators; the null string then matches none
    // of the expected states.
    return {};
}

// The page and the three fields as a reader sees them at a notification.
QString pageState(const ExplorerModel &model)
{
    // QString::arg writes a bool as 1 or 0, which is why the expected texts below read like
    // "home=1 monitor=0".
    return QString("%1 home=%2 monitor=%3 analyser=%4")
        .arg(pageName(model.page()))
        .arg(model.showHome())
        .arg(model.showMonitor())
        .arg(model.diskUsage() != nullptr);
}

} // namespace

// The steps form one chain on a single model: each begins on the page the previous one left, so
// reordering them changes what they test.
TEST(ExplorerModelPages, EverySwitchAnnouncesOnePageChangeOnceAllFieldsAreSet)
{
    TestDir dir;
    dir.createDir("sub");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    QStringList seen;
    // A lambda connected without a context object runs directly inside the emit. The text
    // therefore records the fields at that very moment, not after the switch has finished.
    QObject::connect(&model, &ExplorerModel::pageChanged, [&] { seen.append(pageState(model)); });
    // Every field's own signal must also find the other two already stored.
    QStringList fieldSignals;
    // The braced list compiles only while the three signals share one signature, since the loop
    // variable has a single type.
    for (auto signal :
        {&ExplorerModel::showHomeChanged, &ExplorerModel::showMonitorChanged, &ExplorerModel::diskUsageChanged})
        QObject::connect(&model, signal, [&] { fieldSignals.append(pageState(model)); });

    struct Step {
        const char *what;
        std::function<void()> run;
        QString expected;
    };
    const Step steps[] = {
        {"folder to desk", [&] { model.showHomePage(); }, "desk home=1 monitor=0 analyser=0"},
        {"desk to folder", [&] { model.navigate(dir.path()); }, "files home=0 monitor=0 analyser=0"},
        {"folder to monitor", [&] { model.showMonitorPage(); }, "monitor home=0 monitor=1 analyser=0"},
        {"monitor to desk", [&] { model.showHomePage(); }, "desk home=1 monitor=0 analyser=0"},
        {"desk to analyser", [&] { model.showDiskUsage(dir.path()); }, "diskUsage home=0 monitor=0 analyser=1"},
        {"analyser to monitor", [&] { model.showMonitorPage(); }, "monitor home=0 monitor=1 analyser=0"},
        {"monitor back", [&] { model.goBack(); }, "files home=0 monitor=0 analyser=0"},
        {"desk to another folder",
            [&] {
                model.showHomePage();
                // Opening the desk is preparation and announces a change of its own. Clearing both
                // records here leaves just what the navigation to "sub" announces.
                seen.clear();
                fieldSignals.clear();
                model.navigate(dir / "sub");
                EXPECT_TRUE(qb::test::waitForListing(model));
            },
            "files home=0 monitor=0 analyser=0"},
    };
    for (const Step &step : steps) {
        seen.clear();
        fieldSignals.clear();
        step.run();
        // Comparing with a one-element list checks two things at once: that the page changed
        // exactly once, and that all fields were final when it was announced.
        EXPECT_EQ(seen, QStringList{step.expected}) << step.what;
        // The number of field signals is left open, as a switch such as desk to analyser changes
        // two fields. Whatever was recorded must already show the final state.
        for (const QString &state : fieldSignals)
            EXPECT_EQ(state, step.expected) << step.what << ": a field announced before the others were set";
    }
}

TEST(ExplorerModelPages, PageFieldsNotifyOnlyWhenTheyChange)
{
    TestDir dir;
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    QSignalSpy home(&model, &ExplorerModel::showHomeChanged);
    QSignalSpy monitor(&model, &ExplorerModel::showMonitorChanged);
    QSignalSpy analyser(&model, &ExplorerModel::diskUsageChanged);
    QSignalSpy page(&model, &ExplorerModel::pageChanged);
    model.setShowHome(false);
    model.setShowMonitor(false);
    model.setDiskUsage(nullptr);
    model.navigate(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // Covers setters given the value already held and a navigation to the folder shown with no
    // page open. None of them may emit.
    EXPECT_EQ(home.count() + monitor.count() + analyser.count() + page.count(), 0);

    model.showHomePage();
    model.showHomePage();
    // The second showHomePage finds the desk already open and must stay silent, so both counts
    // remain at one.
    EXPECT_EQ(home.count(), 1);
    EXPECT_EQ(page.count(), 1);

    // The fields keep their own rule when set one by one: the analyser first, then the
    // monitor, then the desk.
    model.setShowMonitor(true);
    // The desk was opened just before, but the monitor ranks above it, so the page value moves to
    // monitor and is announced a second time.
    EXPECT_EQ(model.page(), ExplorerModel::Page::monitor);
    EXPECT_EQ(page.count(), 2);
    // Clearing the lower-ranked desk field does not alter which page wins, so the page signal
    // stays at two.
    model.setShowHome(false);
    EXPECT_EQ(model.page(), ExplorerModel::Page::monitor);
    EXPECT_EQ(page.count(), 2) << "the page did not change";
}
