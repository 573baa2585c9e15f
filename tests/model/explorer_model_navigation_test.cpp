/*
 * Drives an ExplorerModel through folder changes and checks where the tab ends up, what the back
 * and forward stacks hold, and whether the "lastFolder" setting was written. The usual path is to
 * build a model on a temporary folder, wait for its first listing, issue one command, wait again,
 * then compare. Commands differ in what they record: navigating and going up push history and
 * store the folder, while Back and Forward move between the stacks without touching the setting.
 * Typed paths add a resolving step in front, which ends in a navigation, a launched application or
 * an alert. The setting lives in shared defaults, outside any one model.
 */
#include "model/explorer_model.h"

#include "disk/disk_usage_model.h"
#include "platform/desktop/user_folders.h"
#include "platform/settings/user_defaults.h"
#include "support/fake_programs.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "support/listing_wait.h"

#include <QDir>

#include <unistd.h>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::FakeApplication;
using qb::test::TestDir;

// Reads the shared defaults directly, so a check sees what was really stored and not what a model
// believes. An empty optional means the key is absent, which differs from a stored empty string.
static std::optional<QString> lastFolder()
{
    return UserDefaults::shared().string("lastFolder");
}

TEST(ExplorerModelNavigation, NavigatingPushesTheHistoryAndRemembersTheFolder)
{
    TestDir dir;
    const FilePath a = dir.createDir("a");
    const FilePath b = dir.createDir("b");
    ExplorerModel model(a);
    EXPECT_TRUE(qb::test::waitForListing(model));
    // This spells b the long way round: from b, ".." climbs to the parent, "b" returns and "."
    // stays. The current folder, and the string stored in the setting, must both come out in the
    // plain form.
    model.navigate(b.child(QByteArray("../b/.")));
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(model.currentURL(), b);
    EXPECT_EQ(model.backStack(), QList<FilePath>{a});
    EXPECT_TRUE(model.forwardStack().isEmpty());
    EXPECT_EQ(lastFolder(), b.toString());
}

TEST(ExplorerModelNavigation, BackAndForwardMoveOneStepWithoutWritingLastFolder)
{
    TestDir dir;
    const FilePath a = dir.createDir("a");
    const FilePath b = dir.createDir("b");
    const FilePath c = dir.createDir("c");
    ExplorerModel model(a);
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.navigate(b);
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.navigate(c);
    EXPECT_TRUE(qb::test::waitForListing(model));
    // Stops the test if c was not stored, because the later check that Back and Forward leave the
    // setting at c would otherwise prove nothing.
    ASSERT_EQ(lastFolder(), c.toString());

    model.goBack();
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(model.currentURL(), b);
    // The history was a, b with c shown. One step back shows b, leaves a behind it and moves c to
    // the forward side.
    EXPECT_EQ(model.forwardStack(), QList<FilePath>{c});
    model.goBack();
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(model.currentURL(), a);
    model.goBack(); // empty history: nothing
    EXPECT_EQ(model.currentURL(), a);
    model.goForward();
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(model.currentURL(), b);
    // Forward from a takes b and leaves c for a further step. The folder left behind, a, returns
    // to the back stack.
    EXPECT_EQ(model.backStack(), QList<FilePath>{a});
    // The tab now shows b, yet the setting still names c, the last folder reached by a navigation.
    EXPECT_EQ(lastFolder(), c.toString());

    // A new navigation empties Forward.
    model.navigate(a);
    // At this point c was still waiting in Forward. Navigating from b to a must drop it, so the
    // goForward that follows has nowhere to go and the tab stays at a.
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_TRUE(model.forwardStack().isEmpty());
    model.goForward();
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(model.currentURL(), a);
}

TEST(ExplorerModelNavigation, NavigatingToTheFolderShownChangesNothing)
{
    TestDir dir;
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // Taken after the first listing has arrived, so changes made by the initial load do not count
    // against the navigation being tested.
    const qint64 version = model.displayVersion();
    model.navigate(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_TRUE(model.backStack().isEmpty());
    EXPECT_EQ(model.displayVersion(), version);
    // Holds only if nothing stored the key before this test, since the shared defaults are read
    // here and not a value owned by the model.
    EXPECT_FALSE(lastFolder());
}

TEST(ExplorerModelNavigation, NavigatingFromTheDeskClosesItAndPushesTheFolderUnderIt)
{
    TestDir dir;
    const FilePath target = dir.createDir("t");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.showHomePage();
    model.navigate(dir.path()); // the same folder: the page closes, history untouched
    EXPECT_FALSE(model.showHome());
    EXPECT_TRUE(model.backStack().isEmpty());

    model.showHomePage();
    // Here the target differs from the folder under the page. History gets a single entry, that
    // folder, and none for the page itself.
    model.navigate(target);
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_FALSE(model.isShowingSpecialPage());
    EXPECT_EQ(model.backStack(), QList<FilePath>{dir.path()});
}

TEST(ExplorerModelNavigation, BackClosesAPageFirstThenGoesBackInTheHistory)
{
    TestDir dir;
    const FilePath a = dir.createDir("a");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.navigate(a);
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.showDiskUsage();
    // If the page were not open, the first goBack would already leave a, and the checks below
    // would be about something else.
    ASSERT_TRUE(model.diskUsage());
    // The history holds dir.path() at this moment, but the open page uses up this step. The entry
    // must survive for the second goBack, which then leaves a.
    model.goBack();
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_FALSE(model.diskUsage());
    EXPECT_EQ(model.currentURL(), a);
    model.goBack();
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(model.currentURL(), dir.path());
}

TEST(ExplorerModelNavigation, ForwardKeepsASpecialPageOpen)
{
    TestDir dir;
    const FilePath a = dir.createDir("a");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.navigate(a);
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.goBack();
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.showMonitorPage();
    // Unlike navigate, which closes a page, Forward changes the folder beneath it. Both results
    // are checked: the folder is a and the monitor still shows.
    model.goForward();
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(model.currentURL(), a);
    EXPECT_TRUE(model.showMonitor());
}

TEST(ExplorerModelNavigation, UpShowsTheParentWithTheFolderLeftSelected)
{
    TestDir dir;
    dir.createDir("a");
    const FilePath b = dir.createDir("a/b");
    const FilePath c = dir.createDir("a/b/c");
    ExplorerModel model(c);
    EXPECT_TRUE(qb::test::waitForListing(model));
    // Going up counts as a navigation, so c goes onto the back stack and the parent is stored as
    // the last folder. Selecting c in the parent shows where the user came from.
    model.goUp();
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(model.currentURL(), b);
    EXPECT_EQ(model.selection(), QSet<FilePath>{c});
    EXPECT_EQ(model.backStack(), QList<FilePath>{c});
    EXPECT_EQ(lastFolder(), b.toString());
}

TEST(ExplorerModelNavigation, UpAtTheRootDoesNothing)
{
    ExplorerModel model(FilePath("/"));
    EXPECT_TRUE(qb::test::waitForListing(model));
    // Starts from a known empty selection, so the last check would notice goUp selecting an item
    // even though the folder stayed the same.
    model.setSelection({});
    model.goUp();
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(model.currentURL(), FilePath("/"));
    EXPECT_TRUE(model.backStack().isEmpty());
    EXPECT_TRUE(model.selection().isEmpty());
}

TEST(ExplorerModelNavigation, TypedPathsAreTrimmedAndExpandTheTilde)
{
    TestDir dir;
    const FilePath home = homeFolder();
    const FilePath docs = dir.createDir("docs");
    // The rows cover spaces and tabs around a tilde, a tilde with a trailing slash, a padded
    // absolute path, and a path whose ".." and final slash must be folded away.
    const struct {
        QString typed;
        FilePath expected;
    } cases[] = {
        {"  ~  ", home},
        {"\t~/\t", home},
        {" " + docs.toString() + " ", docs},
        {docs.toString() + "/../docs/", docs},
    };
    for (const auto &row : cases) {
        // A new model for each row starts again from dir.path(), so neither the folder nor an
        // alert left by one row can make the next one pass.
        ExplorerModel model(dir.path());
        EXPECT_TRUE(qb::test::waitForListing(model));
        model.goToTypedPath(row.typed);
        EXPECT_TRUE(qb::test::waitForListing(model));
        EXPECT_EQ(model.currentURL(), row.expected) << row.typed.toStdString();
        EXPECT_FALSE(model.alertMessage()) << row.typed.toStdString();
    }
}

TEST(ExplorerModelNavigation, ARelativeTypedPathIsTakenFromTheWorkingDirectory)
{
    TestDir dir;
    dir.createDir("inner");
    // Both the working directory and the folder shown contain an "inner". Resolving against the
    // wrong one would therefore land in elsewhere/inner and fail the comparison, instead of merely
    // reporting a missing path.
    const FilePath elsewhere = dir.createDir("elsewhere");
    dir.createDir("elsewhere/inner");
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path().toString()));
    ExplorerModel model(elsewhere);
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.goToTypedPath("inner");
    EXPECT_TRUE(qb::test::waitForListing(model));
    // The working directory belongs to the whole process, so it is put back for later tests. This
    // comes after the wait, so the base cannot change while the typed path is being handled.
    QDir::setCurrent(previous);
    EXPECT_EQ(model.currentURL(), dir / "inner");
}

TEST(ExplorerModelNavigation, AMissingTypedPathAlertsWithTheTextAsTyped)
{
    TestDir dir;
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // Empty and blank text count as missing too. They must not be taken as the current folder or
    // the working directory.
    for (const QString &typed : {QStringLiteral("  ~/nowhere-at-all "), QStringLiteral(""), QStringLiteral("   ")}) {
        // Clears the alert of the previous round, so the assertion below needs a new one.
        model.setAlertMessage(std::nullopt);
        model.goToTypedPath(typed);
        EXPECT_TRUE(qb::test::waitForListing(model));
        ASSERT_TRUE(model.alertMessage()) << typed.toStdString();
        // The message quotes the raw text: the spaces around "~/nowhere-at-all" and the tilde
        // itself appear as typed, not trimmed or expanded.
        EXPECT_EQ(*model.alertMessage(),
            "O Quillbrook não encontrou “" + typed + "”. Verifique o caminho e tente novamente.");
        EXPECT_EQ(model.currentURL(), dir.path());
    }
}

TEST(ExplorerModelNavigation, ADanglingSymlinkTypedCountsAsMissing)
{
    TestDir dir;
    // The link itself exists and only its target does not, so the existence test behind a typed
    // path has to follow links to call this missing.
    const FilePath link = dir.createSymlink("nothing-here", "dangling");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.goToTypedPath(link.toString());
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_TRUE(model.alertMessage());
}

TEST(ExplorerModelNavigation, ATypedFileOpensInItsDefaultApplicationAndTheTabStays)
{
    TestDir dir;
    FakeApplication editor(QStringLiteral("editor"), {QStringLiteral("text/plain")});
    const FilePath note = dir.createFile("note.txt", "contents of the note");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.goToTypedPath(" " + note.toString());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // One start with one argument, the exact bytes of the path. The space typed in front must be
    // gone by then.
    EXPECT_EQ(editor.waitForStarts(1), std::vector<QByteArrayList>{QByteArrayList{note.bytes()}});
    EXPECT_EQ(model.currentURL(), dir.path());
    EXPECT_TRUE(model.backStack().isEmpty());
    EXPECT_FALSE(model.alertMessage());
}

TEST(ExplorerModelNavigation, BreadcrumbsRunFromTheRootDown)
{
    ExplorerModel model(FilePath("/usr/share"));
    EXPECT_TRUE(qb::test::waitForListing(model));
    // Each crumb is a full path that can be navigated to, not just a name. For the root the list
    // shrinks to one entry and does not repeat "/".
    EXPECT_EQ(model.breadcrumbs(), (QList<FilePath>{FilePath("/"), FilePath("/usr"), FilePath("/usr/share")}));
    model.navigate(FilePath("/"));
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(model.breadcrumbs(), QList<FilePath>{FilePath("/")});
}

TEST(ExplorerModelNavigation, DisplayNamesAndTabTitles)
{
    TestDir dir;
    const FilePath docs = dir.createDir("Documentos");
    // The root has no last component to show and the trash folder has a name of its own, so both
    // get fixed names. An ordinary folder shows its own name.
    EXPECT_EQ(ExplorerModel::displayName(FilePath("/")), QStringLiteral("Computador"));
    EXPECT_EQ(ExplorerModel::displayName(docs), QStringLiteral("Documentos"));
    EXPECT_EQ(ExplorerModel::displayName(ExplorerModel::trashURL()), QStringLiteral("Lixeira"));

    ExplorerModel model(docs);
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(model.tabTitle(), QStringLiteral("Documentos"));
    model.showHomePage();
    EXPECT_EQ(model.tabTitle(), QStringLiteral("Mesa de trabalho"));
    model.showMonitorPage();
    EXPECT_EQ(model.tabTitle(), QStringLiteral("Monitor"));
    model.showDiskUsage();
    EXPECT_EQ(model.tabTitle(), QStringLiteral("Uso do disco"));
    // Leaving the disk usage page by navigating gives the title back to the folder, which at the
    // root is the fixed name and not "/".
    model.navigate(FilePath("/"));
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(model.tabTitle(), QStringLiteral("Computador"));
}

TEST(ExplorerModelNavigation, LocationTextsOfSearchResults)
{
    const FilePath home = homeFolder();
    ExplorerModel model(home);
    EXPECT_TRUE(qb::test::waitForListing(model));
    const struct {
        FilePath result;
        QString expected;
    } underHome[] = {
        {home.child(QByteArray("Documents/Work/a.txt")), "Documents/Work"},
        {home.child(QByteArray("a.txt")), ExplorerModel::displayName(home)},
    };
    for (const auto &row : underHome)
        EXPECT_EQ(model.locationText(row.result), row.expected) << row.result.c_str();

    ExplorerModel inDocs(home.child(QByteArray("Documents")));
    EXPECT_TRUE(qb::test::waitForListing(inDocs));
    // Music is outside Documents but under home, so the parent is shortened with "~". A parent
    // outside home, as in the next check, is written in full.
    EXPECT_EQ(inDocs.locationText(home.child(QByteArray("Music/x/song.mp3"))), QStringLiteral("~/Music/x"));
    EXPECT_EQ(inDocs.locationText(FilePath("/etc/hosts")), QStringLiteral("/etc"));

    ExplorerModel atRoot(FilePath("/"));
    EXPECT_TRUE(qb::test::waitForListing(atRoot));
    // Everything lies below the root, so the relative form would read "usr/share". The root is an
    // exception and keeps the leading slash.
    EXPECT_EQ(atRoot.locationText(FilePath("/usr/share/x")), QStringLiteral("/usr/share"));
}
