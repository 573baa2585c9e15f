// Opening items from a tab, end to end: the tab's own state and navigation, the
// window's tab list, and real started processes (stand-in applications and terminals).
#include "model/explorer_model.h"

#include "desk/recent_files.h"
#include "model/tabs_model.h"
#include "platform/desktop/terminal_launcher.h"
#include "platform/fs/file_status.h"
#include "platform/settings/user_defaults.h"
#include "support/fake_programs.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "support/listing_wait.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::FakeApplication;
using qb::test::FakeTerminal;
using qb::test::TestDir;

namespace {

bool isRecent(const FilePath &path)
{
    return RecentFiles::shared().history().contains(path);
}

} // namespace

TEST(ExplorerModelOpen, AFolderAndAFileOpenTheFolderInANewTabAndTheFileInItsApplication)
{
    TestDir dir;
    FakeApplication editor(QStringLiteral("editor"), {QStringLiteral("text/plain")});
    const FilePath docs = dir.createDir("Docs");
    const FilePath notes = dir.createFile("a b;c.txt", "text");
    TabsModel window;
    ExplorerModel *tab = window.newTab(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(*tab));
    ASSERT_EQ(window.tabs().size(), 2);

    tab->open({notes, docs});

    ASSERT_EQ(window.tabs().size(), 3);
    EXPECT_EQ(window.selected()->currentURL(), docs);
    EXPECT_EQ(tab->currentURL(), dir.path());
    EXPECT_TRUE(tab->backStack().isEmpty());
    EXPECT_EQ(editor.waitForStarts(1), std::vector<QByteArrayList>{QByteArrayList{notes.bytes()}});
    EXPECT_TRUE(isRecent(notes));
    EXPECT_FALSE(isRecent(docs));
    EXPECT_FALSE(tab->alertMessage());

    tab->open({docs}); // alone, a folder is shown in the tab itself
    EXPECT_EQ(window.tabs().size(), 3);
    EXPECT_EQ(tab->currentURL(), docs);
    EXPECT_EQ(tab->backStack(), QList<FilePath>{dir.path()});
}

TEST(ExplorerModelOpen, AFolderAmongSeveralItemsNeedsTheNewTabCallback)
{
    TestDir dir;
    FakeApplication editor(QStringLiteral("editor"), {QStringLiteral("text/plain")});
    const FilePath docs = dir.createDir("Docs");
    const FilePath notes = dir.createFile("notes.txt");
    ExplorerModel tab(dir.path()); // no window installed a callback
    EXPECT_TRUE(qb::test::waitForListing(tab));
    tab.open({docs, notes});
    EXPECT_EQ(tab.currentURL(), dir.path());
    EXPECT_EQ(editor.waitForStarts(1), std::vector<QByteArrayList>{QByteArrayList{notes.bytes()}});
}

// The setting is read on every open; absent means on.
TEST(ExplorerModelOpen, OneImageOpensInTheViewerWhileTheSettingIsOnAndInItsApplicationOtherwise)
{
    TestDir dir;
    FakeApplication imageApp(QStringLiteral("images"), {QStringLiteral("image/jpeg")});
    const FilePath photo = dir.createFile("photo.JPG");
    const FilePath other = dir.createFile("other.jpg");
    ExplorerModel tab(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(tab));

    const struct {
        const char *label;
        std::optional<bool> setting;
        bool inViewer;
    } cases[] = {{"absent", std::nullopt, true}, {"on", true, true}, {"off", false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        if (c.setting)
            tab.setOpenMediaInViewer(*c.setting);
        tab.setViewerURL(std::nullopt);
        tab.setQuickLookURL(other);
        tab.open({photo});
        if (c.inViewer) {
            EXPECT_EQ(tab.viewerURL(), photo);
            EXPECT_FALSE(tab.quickLookURL());
        } else {
            EXPECT_FALSE(tab.viewerURL());
            EXPECT_EQ(tab.quickLookURL(), other);
        }
        EXPECT_TRUE(isRecent(photo));
    }
    // Only the last case launched anything.
    EXPECT_EQ(imageApp.waitForStarts(1), std::vector<QByteArrayList>{QByteArrayList{photo.bytes()}});
    ASSERT_TRUE(test::waitForStartedPrograms());
    EXPECT_EQ(imageApp.starts().size(), 1u);
}

// The viewer and Quick Look page through the displayed items: sorted, folders first.
TEST(ExplorerModelOpen, TheViewersFollowTheDisplayOrder)
{
    TestDir dir;
    const FilePath c = dir.createFile("c.mov");
    const FilePath a = dir.createFile("a.PNG");
    const FilePath text = dir.createFile("b.txt");
    const FilePath folder = dir.createDir("z.jpg");
    ExplorerModel tab(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(tab));

    EXPECT_EQ(tab.mediaURLs(), QList<FilePath>({a, c}));
    tab.setSortAscending(false);
    EXPECT_EQ(tab.mediaURLs(), QList<FilePath>({c, a}));

    tab.setSelection({a, text});
    EXPECT_EQ(tab.quickLookURLs(), QList<FilePath>({text, a}));
    tab.toggleQuickLook();
    EXPECT_EQ(tab.quickLookURL(), text);
    tab.setSelection({a});
    EXPECT_EQ(tab.quickLookURLs(), QList<FilePath>({folder, c, text, a}));
    tab.toggleQuickLook();
    EXPECT_FALSE(tab.quickLookURL());

    tab.openInViewer(a);
    tab.setViewerURL(c); // the user paged on
    tab.closeViewer();
    EXPECT_FALSE(tab.viewerURL());
    EXPECT_EQ(tab.selection(), QSet<FilePath>{c});
}

// A special page closes both viewers without selecting what the viewer showed;
// leaving the page does not bring them back.
TEST(ExplorerModelOpen, ASpecialPageClearsBothViewers)
{
    UserDefaults::shared().setBool(QStringLiteral("openMediaInViewer"), true);
    TestDir dir;
    const FilePath photo = dir.createFile("photo.png");
    const FilePath notes = dir.createFile("notes.txt");
    const struct {
        const char *label;
        void (*show)(ExplorerModel &, const FilePath &);
    } pages[] = {
        {"desk", [](ExplorerModel &tab, const FilePath &) { tab.showHomePage(); }},
        {"monitor", [](ExplorerModel &tab, const FilePath &) { tab.showMonitorPage(); }},
        {"disk usage", [](ExplorerModel &tab, const FilePath &folder) { tab.showDiskUsage(folder); }},
    };
    for (const auto &page : pages) {
        SCOPED_TRACE(page.label);
        ExplorerModel tab(dir.path());
        EXPECT_TRUE(qb::test::waitForListing(tab));
        tab.open({photo});
        ASSERT_EQ(tab.viewerURL(), photo);
        tab.setSelection({notes});
        tab.toggleQuickLook();
        ASSERT_EQ(tab.quickLookURL(), notes);

        page.show(tab, dir.path());
        EXPECT_TRUE(tab.isShowingSpecialPage());
        EXPECT_FALSE(tab.viewerURL());
        EXPECT_FALSE(tab.quickLookURL());
        EXPECT_EQ(tab.selection(), QSet<FilePath>{notes});

        tab.goBack();
        EXPECT_TRUE(qb::test::waitForListing(tab));
        EXPECT_FALSE(tab.isShowingSpecialPage());
        EXPECT_FALSE(tab.viewerURL());
        EXPECT_FALSE(tab.quickLookURL());
    }
}

// A hostile name selected in the tab reaches the shell as one plain word (bash: as
// its newest history entry), in the file's folder, and nothing else runs.
TEST(ExplorerModelOpen, TheTerminalGetsAHostileFileNameAsAPlainWord)
{
    const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
    ASSERT_FALSE(bash.isEmpty());
    TestDir dir;
    const FilePath folder = dir.createDir("work");
    const FilePath file = dir.createFile("work/$(touch pwned)'\"");
    ExplorerModel tab(folder);
    EXPECT_TRUE(qb::test::waitForListing(tab));
    tab.setSelection({file});
    FakeTerminal terminal("x-terminal-emulator", "builtin pwd\nHISTTIMEFORMAT= builtin history\n");

    tab.openInTerminal(std::nullopt, bash);

    ASSERT_TRUE(terminal.waitUntilFinished());
    EXPECT_FALSE(tab.alertMessage());
    EXPECT_EQ(terminal.workingDirectory(), folder.bytes());
    const QByteArray output = terminal.shellOutput();
    EXPECT_TRUE(output.startsWith(QByteArray(folder.bytes() + "\n"))) << output.constData();
    EXPECT_EQ(shellWord(file), "'$(touch pwned)'\\''\"'");
    EXPECT_TRUE(output.contains(QByteArray("  " + shellWord(file) + "\n"))) << output.constData();
    for (const FilePath &place : {folder, dir.path(), FilePath(qgetenv("HOME"))})
        EXPECT_FALSE(pathExists(place.child(QByteArray("pwned")))) << place.c_str();
}

// The address bar opens a typed file the way the tab opens files: a file no
// application takes is named in the alert, and the tab stays where it is.
TEST(ExplorerModelOpen, ATypedFileNoApplicationTakesIsNamedInTheAlert)
{
    TestDir dir;
    test::isolateApplications();
    const FilePath data = dir.createFile("data.qbunknownext");
    ExplorerModel tab(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(tab));
    tab.goToTypedPath(data.toString());
    EXPECT_TRUE(qb::test::waitForListing(tab));
    // The application is looked for on a worker.
    ASSERT_TRUE(qb::test::waitUntil([&] { return tab.alertMessage().has_value(); }));
    EXPECT_EQ(tab.alertMessage(), QStringLiteral("Nenhum aplicativo sabe abrir “data.qbunknownext”."));
    EXPECT_EQ(tab.currentURL(), dir.path());

    tab.setAlertMessage(std::nullopt);
    tab.open({data});
    ASSERT_TRUE(qb::test::waitUntil([&] { return tab.alertMessage().has_value(); }));
    EXPECT_EQ(tab.alertMessage(), QStringLiteral("Nenhum aplicativo sabe abrir “data.qbunknownext”."));
}
