/*
 * Checks how opening, viewing, quick look, choosing an application and starting a terminal turn
 * into calls on a browser tab and into started programs. A test usually lists real files from its
 * own folder in a StubTab, builds an ItemOpener on that tab, calls it, then reads what the stub
 * recorded. Fake programs report the arguments or the working folder they were started with.
 * Programs start outside the test's own flow, so those results are waited for, while changes to
 * the tab are mostly checked straight after the call.
 */
#include "model/item_opener.h"

#include "desk/recent_files.h"
#include "items/file_item.h"
#include "model/application_chooser.h"
#include "platform/fs/detached_work.h"
#include "platform/settings/user_defaults.h"
#include "support/fake_programs.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace qb;
using qb::test::FakeApplication;
using qb::test::FakeTerminal;
using qb::test::TestDir;

namespace {

// The part of a browser tab the opener drives, recorded for the tests.
class StubTab final : public ItemOpener::Tab {
public:
    std::vector<FileItem> current;
    QList<FileItem> displayed;
    QSet<FilePath> selected;
    FilePath folder;
    std::vector<FilePath> navigated;
    std::vector<FilePath> newTabs;
    std::optional<FilePath> viewer;
    std::optional<FilePath> quickLook;
    QString alert;

    // Lists `paths` as the tab's items, shown in that order.
    void show(std::initializer_list<FilePath> paths)
    {
        // Items are added to those of earlier calls, so a test may build its list one file at a
        // time. A path that cannot be read fails the test but is skipped, so the empty optional is
        // never dereferenced.
        for (const FilePath &path : paths) {
            const std::optional<FileItem> item = FileItem::fromPath(path);
            EXPECT_TRUE(item) << path.c_str();
            if (item)
                current.push_back(*item);
        }
        displayed = QList<FileItem>(current.begin(), current.end());
    }

    // The span points into the vector itself, so a later show() can leave a span taken earlier
    // dangling.
    std::span<const FileItem> currentItems() const override { return current; }
    DisplayedRows displayedItems() const override
    {
        std::vector<quint32> inOrder(size_t(displayed.size()));
        // Rows are shown unsorted and unfiltered: with three items the order is 0, 1, 2.
        std::iota(inOrder.begin(), inOrder.end(), 0);
        return DisplayedRows(displayed, std::move(inOrder));
    }
    QSet<FilePath> selection() const override { return selected; }
    void setSelection(const QSet<FilePath> &paths) override { selected = paths; }
    FilePath currentURL() const override { return folder; }
    void navigate(const FilePath &to) override { navigated.push_back(to); }
    void openInNewTab(const FilePath &to) override { newTabs.push_back(to); }
    std::optional<FilePath> viewerURL() const override { return viewer; }
    void setViewerURL(const std::optional<FilePath> &path) override { viewer = path; }
    std::optional<FilePath> quickLookURL() const override { return quickLook; }
    void setQuickLookURL(const std::optional<FilePath> &path) override { quickLook = path; }
    void setAlertMessage(const QString &text) override { alert = text; }
    std::shared_ptr<ReturnPath> returnPath() const override { return m_returnPath; }
    // Others may still hold a share of the return path when the tab goes. The destructor body runs
    // before any member is destroyed, so the path is closed while its owner object still exists.
    ~StubTab() { m_returnPath->close(); }

private:
    // Must stay declared before the return path, which is built with its address: members are made
    // in this order and destroyed in reverse.
    QObject m_owner;
    std::shared_ptr<ReturnPath> m_returnPath = std::make_shared<ReturnPath>(&m_owner);
};

// Answers at once with a preset application id and keeps the last question. Without an answer set
// it acts like a user who cancels.
class StubChooser final : public ApplicationChooser

{
public:
    std::optional<QString> answer;
    QString askedTitle;
    FilePath askedFile;

    std::optional<QString> chooseApplication(const FilePath &file, const QString &title) override
    {
        askedFile = file;
        askedTitle = title;
        return answer;
    }
};

// Builds the argument list expected of one program start, as raw bytes, one entry per file. Tests
// wrap it in a vector with one element per start.
QByteArrayList paths(std::initializer_list<FilePath> files)
{
    QByteArrayList out;
    for (const FilePath &file : files)
        out.append(file.bytes());
    return out;
}

bool isRecent(const FilePath &path)
{
    return RecentFiles::shared().history().contains(path);
}

} // namespace

TEST(ItemOpener, AFolderAndAFileOpenTheFolderInANewTabAndTheFileInItsApplication)
{
    TestDir dir;
    FakeApplication editor(QStringLiteral("editor"), {QStringLiteral("text/plain")});
    const FilePath docs = dir.createDir("Docs");
    // The space and the semicolon would show up as extra arguments if the path were split on its
    // way to the application.
    const FilePath notes = dir.createFile("a b;c.txt", "text");
    StubTab tab;
    tab.show({docs, notes});
    ItemOpener opener(tab);

    opener.open({notes, docs});

    // With two items opened, the folder goes to a new tab and the current tab stays where it is. A
    // folder opened alone is navigated to instead, as the next test shows.
    EXPECT_EQ(tab.newTabs, std::vector<FilePath>{docs});
    EXPECT_TRUE(tab.navigated.empty());
    EXPECT_EQ(editor.waitForStarts(1), std::vector<QByteArrayList>{paths({notes})});
    EXPECT_TRUE(isRecent(notes));
    EXPECT_FALSE(isRecent(docs));
    EXPECT_TRUE(UserDefaults::shared().object(QStringLiteral("recentOpened"))->contains(notes.toString()));
    EXPECT_TRUE(tab.alert.isEmpty());
}

TEST(ItemOpener, OneFolderIsNavigatedToAndUnlistedAddressesAreIgnored)
{
    TestDir dir;
    const FilePath docs = dir.createDir("Docs");
    StubTab tab;
    tab.show({docs});
    ItemOpener opener(tab);
    const auto recentBefore = RecentFiles::shared().history();

    // This path is not among the tab's items, so nothing is opened for it, just as for an empty
    // list.
    opener.open({dir / "elsewhere.txt"});
    opener.open({});
    EXPECT_TRUE(tab.navigated.empty());

    // The path is spelled differently from the listed one but leads to the same folder; the tab
    // receives the plain form.
    opener.open({dir.path().child(QByteArray("Docs/../Docs"))});
    EXPECT_EQ(tab.navigated, std::vector<FilePath>{docs});
    EXPECT_TRUE(tab.newTabs.empty());
    EXPECT_EQ(RecentFiles::shared().history(), recentBefore);
}

TEST(ItemOpener, OneImageGoesToTheViewerOnlyWhileTheSettingIsOn)
{
    TestDir dir;
    FakeApplication viewerApp(QStringLiteral("viewer"), {QStringLiteral("image/jpeg")});
    const FilePath photo = dir.createFile("photo.JPG");
    StubTab tab;
    tab.show({photo});
    // Set beforehand so that the test can see the viewer replace an open quick look.
    tab.quickLook = photo;
    ItemOpener opener(tab);

    opener.open({photo}); // the setting is absent: on
    EXPECT_EQ(tab.viewer, photo);
    EXPECT_FALSE(tab.quickLook);
    EXPECT_TRUE(isRecent(photo));

    // Cleared so that a viewer left from the first opening cannot be mistaken for the result of
    // the second.
    tab.viewer.reset();
    UserDefaults::shared().setBool(QStringLiteral("openMediaInViewer"), false);
    opener.open({photo});
    EXPECT_FALSE(tab.viewer);
    EXPECT_EQ(viewerApp.waitForStarts(1), std::vector<QByteArrayList>{paths({photo})});
}

TEST(ItemOpener, SeveralImagesOpenInTheirApplicationNotInTheViewer)
{
    TestDir dir;
    FakeApplication viewerApp(QStringLiteral("viewer"), {QStringLiteral("image/png")});
    const FilePath a = dir.createFile("a.png");
    const FilePath b = dir.createFile("b.png");
    StubTab tab;
    tab.show({a, b});
    ItemOpener opener(tab);

    // Given as b, a but expected as a, b: the files follow the tab's order and reach the
    // application in a single start.
    opener.open({b, a});
    EXPECT_FALSE(tab.viewer);
    EXPECT_EQ(viewerApp.waitForStarts(1), std::vector<QByteArrayList>{paths({a, b})});
    EXPECT_TRUE(isRecent(a) && isRecent(b));
}

TEST(ItemOpener, AFileNoApplicationTakesIsNamedInTheAlert)
{
    TestDir dir;
    test::isolateApplications();
    const FilePath data = dir.createFile("data.qbunknownext");
    StubTab tab;
    tab.show({data});
    ItemOpener opener(tab);

    opener.open({data});
    // The alert comes some time after open() returns, so it is waited for before its text is
    // compared.
    ASSERT_TRUE(test::waitUntil([&] { return !tab.alert.isEmpty(); }));
    EXPECT_EQ(tab.alert, QStringLiteral("Nenhum aplicativo sabe abrir “data.qbunknownext”."));
}

TEST(ItemOpener, ClosingTheViewerSelectsTheFileItShowsLast)
{
    TestDir dir;
    const FilePath a = dir.createFile("a.png");
    const FilePath b = dir.createFile("b.png");
    StubTab tab;
    tab.show({a, b});
    tab.quickLook = b;
    ItemOpener opener(tab);

    opener.openInViewer(dir.path().child(QByteArray("./a.png")));
    EXPECT_EQ(tab.viewer, a);
    EXPECT_FALSE(tab.quickLook);
    tab.viewer = b; // the user paged on
    // The selection comes from what the viewer shows at closing, so b is selected although a was
    // opened.
    opener.closeViewer();
    EXPECT_FALSE(tab.viewer);
    EXPECT_EQ(tab.selected, QSet<FilePath>{b});

    tab.selected = {a};
    opener.closeViewer(); // already closed: the selection stays
    EXPECT_EQ(tab.selected, QSet<FilePath>{a});
}

TEST(ItemOpener, MediaAreTheDisplayedImagesAndVideosInDisplayOrder)
{
    TestDir dir;
    StubTab tab;
    // Holds one trap per rule: a folder with an image's extension, a text file, a name without
    // extension and an extension in capitals. Listing b.mov before a.PNG shows that the result is
    // not sorted by name.
    tab.show({dir.createFile("b.mov"), dir.createDir("x.jpg"), dir.createFile("notes.txt"), dir.createFile("noext"),
        dir.createFile("a.PNG")});
    ItemOpener opener(tab);
    EXPECT_EQ(opener.mediaURLs(), QList<FilePath>({dir / "b.mov", dir / "a.PNG"}));
}

TEST(ItemOpener, QuickLookShowsTheFirstSelectedItemAndClosesAgain)
{
    TestDir dir;
    StubTab tab;
    tab.show({dir.createFile("a"), dir.createFile("b"), dir.createFile("c")});
    ItemOpener opener(tab);

    // Nothing is selected, so there is nothing to show and quick look stays closed.
    opener.toggleQuickLook();
    EXPECT_FALSE(tab.quickLook);

    // A QSet has no order of its own, so "first" must come from the display order: b stands before
    // c.
    tab.selected = {dir / "c", dir / "b"};
    opener.toggleQuickLook();
    EXPECT_EQ(tab.quickLook, dir / "b");
    opener.toggleQuickLook();
    EXPECT_FALSE(tab.quickLook);
}

TEST(ItemOpener, QuickLookPagesThroughTheSelectionOrElseEverything)
{
    TestDir dir;
    StubTab tab;
    QList<FilePath> all;
    // Makes ten files, a to j, each appended to the tab's list by its own show() call.
    for (char name = 'a'; name < 'k'; ++name) {
        all.append(dir.createFile(QByteArray(1, name)));
        tab.show({all.last()});
    }
    ItemOpener opener(tab);

    tab.selected = {dir / "h", dir / "b", dir / "e"};
    EXPECT_EQ(opener.quickLookURLs(), QList<FilePath>({dir / "b", dir / "e", dir / "h"}));
    // A single selected item does not limit the paging: all ten files are offered. With three
    // selected, only those three were, in display order.
    tab.selected = {dir / "e"};
    EXPECT_EQ(opener.quickLookURLs(), all);
}

TEST(ItemOpener, OpenWithRunsTheChooserAndOpensWithThePickedApplication)
{
    TestDir dir;
    FakeApplication viewerApp(QStringLiteral("viewer"), {QStringLiteral("image/png")}, false);
    const FilePath notes = dir.createFile("notes.txt");
    StubTab tab;
    tab.show({notes});
    ItemOpener opener(tab);

    opener.openWith(notes); // no chooser: nothing happens

    StubChooser chooser;
    opener.setApplicationChooser(&chooser);
    opener.openWith(notes); // cancelled
    EXPECT_EQ(chooser.askedTitle, QStringLiteral("Escolha o app para abrir “notes.txt”"));
    EXPECT_EQ(chooser.askedFile, notes);

    chooser.answer = viewerApp.id();
    // The picked application declares only image/png yet receives a text file: the user's choice
    // outweighs the declared types.
    opener.openWith(notes);
    EXPECT_EQ(viewerApp.waitForStarts(1), std::vector<QByteArrayList>{paths({notes})});
    // Unlike open(), opening with a picked application leaves the recent files alone.
    EXPECT_FALSE(isRecent(notes));

    chooser.answer = QStringLiteral("gone.desktop");
    opener.openWith(notes);
    EXPECT_EQ(tab.alert, QStringLiteral("O aplicativo “gone.desktop” não foi encontrado."));
}

// The terminal opens at the address given, else at the one selected item, else at
// the tab's folder; for a file, at the file's folder.
TEST(ItemOpener, TheTerminalOpensAtTheRightFolder)
{
    TestDir dir;
    const FilePath work = dir.createDir("work");
    const FilePath file = dir.createFile("work/b.py");
    const FilePath other = dir.createDir("other");
    StubTab tab;
    tab.folder = dir.path();
    ItemOpener opener(tab);

    struct Case

    {
        const char *label;
        std::optional<FilePath> path;
        QSet<FilePath> selection;
        FilePath expectedFolder;
    };
    // The first case also selects a file, to prove that the given address wins over the selection.
    // For work/b.py the expected folder is work, and two selected items count as no choice, which
    // leaves the tab's folder.
    const Case cases[] = {
        {"an address given", other, {file}, other},
        {"a file given", file, {}, work},
        {"one item selected", std::nullopt, {work}, work},
        {"one file selected", std::nullopt, {file}, work},
        {"two items selected", std::nullopt, {work, other}, dir.path()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        tab.selected = c.selection;
        // Made anew for each case, so the folder read below belongs to this case's start.
        FakeTerminal terminal;
        opener.openInTerminal(c.path);
        ASSERT_TRUE(terminal.waitUntilFinished());
        EXPECT_EQ(terminal.workingDirectory(), c.expectedFolder.bytes());
        EXPECT_TRUE(tab.alert.isEmpty());
    }

    TestDir empty;
    const QByteArray savedPath = qgetenv("PATH");
    // With PATH naming only an empty folder, no terminal program can be found there.
    qputenv("PATH", empty.path().bytes());
    opener.openInTerminal(work);
    const bool answered = test::waitUntil([&] { return !tab.alert.isEmpty(); });
    // Restored before the assertion, because a failing ASSERT leaves the test at once and later
    // tests in this process would keep the empty search path.
    qputenv("PATH", savedPath);
    ASSERT_TRUE(answered);
    EXPECT_EQ(tab.alert, QStringLiteral("Nenhum emulador de terminal foi encontrado."));
}
