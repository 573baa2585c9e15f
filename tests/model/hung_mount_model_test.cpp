// A tab, and the sidebar's tree, on a mount whose calls hang (a server gone to sleep):
// the event loop goes on answering while the calls wait, and once the mount answers,
// the state is what a listing of an answering mount gives.
#include "model/explorer_model.h"
#include "model/folder_tree.h"
#include "items/media_types.h"
#include "model/folder_watcher.h"
#include "operations/file_operations.h"

#include "item_names.h"
#include "support/hanging_mount.h"
#include "support/listing_wait.h"
#include "support/event_loop_stalls.h"
#include "support/fake_programs.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include <unistd.h>

#include <functional>
#include <iterator>
#include <memory>
#include <tuple>
#include <vector>

using namespace qb;
using qb::test::EventLoopStalls;
using qb::test::FakeApplication;
using qb::test::HangingMount;
using qb::test::itemNames;
using qb::test::TestDir;

namespace {

constexpr qint64 longestStallMs = 100;

// What a tab lists in the folder while the mount answers.
QList<FileItem> answeredListing(const FilePath &folder)
{
    ExplorerModel model(folder);
    EXPECT_TRUE(qb::test::waitForListing(model));
    return model.items();
}

// Lets the hung calls wait a while with the event loop running.
void waitWhileHung(const HangingMount &mount)
{
    ASSERT_TRUE(qb::test::waitUntil([&] { return mount.blockedCalls() > 0; }));
    qb::test::letTimePass(300);
    EXPECT_GT(mount.blockedCalls(), 0);
}

} // namespace

#define SKIP_WITHOUT_FUSE(mount)                                                                                       \
    if (!(mount).isMounted())                                                                                          \
    GTEST_SKIP() << (mount).reason().toStdString()

// The meter the tests below trust: a call that blocks the thread counts whole; the
// loop turning freely, or busy with work of its own, counts as no stall.
TEST(EventLoopStallsMeter, ABlockingCallCountsWholeAndWorkOrAFreeLoopNot)
{
    EventLoopStalls free;
    QTest::qWait(60);
    EXPECT_LT(free.longestMs(), 60);
    EventLoopStalls busy;
    QElapsedTimer spinning;
    spinning.start();
    volatile unsigned turns = 0;
    while (spinning.elapsed() < 150)
        turns = turns + 1u;
    QTest::qWait(20);
    EXPECT_LT(busy.longestMs(), 60);
    EventLoopStalls blocked;
    QTest::qWait(20);
    ::usleep(150'000);
    QTest::qWait(20);
    EXPECT_GE(blocked.longestMs(), 140);
}

TEST(HungMountTab, StartsInAHungFolderAtOnceAndFillsItWhenTheMountAnswers)
{
    TestDir dir;
    HangingMount mount(dir.createDir("share"), {"Fotos"}, {"notas.txt", "lista.csv"});
    SKIP_WITHOUT_FUSE(mount);
    const QList<FileItem> expected = answeredListing(mount.path());
    ASSERT_EQ(expected.size(), 3);

    mount.hang();
    EventLoopStalls stalls;
    ExplorerModel model(mount.path());
    // The tab is there with its folder's place before anything was read.
    EXPECT_EQ(model.currentURL(), mount.path());
    EXPECT_EQ(model.tabTitle(), QStringLiteral("share"));
    EXPECT_TRUE(model.isListing());
    waitWhileHung(mount);
    EXPECT_LT(stalls.longestMs(), longestStallMs);
    EXPECT_TRUE(model.items().isEmpty());
    EXPECT_FALSE(model.loadError());

    mount.release();
    ASSERT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(model.items(), expected);
    EXPECT_FALSE(model.loadError());
    EXPECT_TRUE(model.watcher().isWatching());
}

TEST(HungMountTab, ATypedPathOnAHungMountOpensItsTabWithoutWaiting)
{
    TestDir dir;
    HangingMount mount(dir.createDir("share"), {"Obras"}, {"Obras/planta.pdf"});
    SKIP_WITHOUT_FUSE(mount);
    const FilePath folder = mount.path().child(QByteArrayLiteral("Obras"));
    const QList<FileItem> expected = answeredListing(folder);
    ExplorerModel model(dir.path());
    ASSERT_TRUE(qb::test::waitForListing(model));

    mount.hang();
    EventLoopStalls stalls;
    model.goToTypedPath(folder.toString());
    EXPECT_EQ(model.currentURL(), dir.path()) << "the answer is awaited a moment first";
    waitWhileHung(mount);
    // No answer in time: the tab goes there and shows the listing under way.
    ASSERT_TRUE(qb::test::waitUntil([&] { return model.currentURL() == folder; }));
    EXPECT_TRUE(model.isListing());
    EXPECT_FALSE(model.alertMessage());
    EXPECT_LT(stalls.longestMs(), longestStallMs);

    mount.release();
    ASSERT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(model.items(), expected);
    EXPECT_EQ(model.currentURL(), folder);
    EXPECT_FALSE(model.alertMessage()) << "the late answer of the typed path is dropped";
}

// A typed path whose answer is late is first taken as a folder. When the answer then
// says it is a file, or nothing, the tab goes back to where it was, history and all,
// and acts as it acts on an answering mount: the file opens, a missing path is named.
TEST(HungMountTab, ATypedFileOrMissingPathAnsweredLateEndsAsOnAnAnsweringMount)
{
    TestDir dir;
    TestDir mounts;
    FakeApplication editor(QStringLiteral("editor"), {QStringLiteral("text/plain")});
    HangingMount mount(mounts.createDir("share"), {}, {"notas.txt"});
    SKIP_WITHOUT_FUSE(mount);
    const FilePath local = dir.createDir("local");
    const auto stateOf = [](const ExplorerModel &model) {
        return std::tuple(model.currentURL(), model.backStack(), model.forwardStack(), model.alertMessage());
    };
    // Each tab comes to `local` from the test's folder, so that it has a history.
    const auto tabInLocal = [&] {
        auto model = std::make_unique<ExplorerModel>(dir.path());
        EXPECT_TRUE(qb::test::waitForListing(*model));
        model->navigate(local);
        EXPECT_TRUE(qb::test::waitForListing(*model));
        return model;
    };
    const struct {
        const char *name;
        bool opens;
    } cases[] = {{"notas.txt", true}, {"sumiu.txt", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const FilePath typed = mount.path().child(QByteArray(c.name));
        const std::unique_ptr<ExplorerModel> answering = tabInLocal();
        answering->goToTypedPath(typed.toString());
        ASSERT_TRUE(qb::test::waitForListing(*answering));
        const auto expected = stateOf(*answering);
        EXPECT_EQ(std::get<0>(expected), local);
        EXPECT_EQ(std::get<3>(expected).has_value(), !c.opens);

        const std::unique_ptr<ExplorerModel> model = tabInLocal();
        mount.hang();
        EventLoopStalls stalls;
        model->goToTypedPath(typed.toString());
        ASSERT_TRUE(qb::test::waitUntil([&] { return model->currentURL() == typed; }));
        waitWhileHung(mount);
        EXPECT_LT(stalls.longestMs(), longestStallMs);
        mount.release();
        ASSERT_TRUE(qb::test::waitForListing(*model));
        EXPECT_EQ(stateOf(*model), expected);
        EXPECT_EQ(model->items(), answering->items());
    }
    const std::vector<QByteArrayList> starts = editor.waitForStarts(2);
    ASSERT_EQ(starts.size(), 2u) << "the file opened once in each tab";
    for (const QByteArrayList &arguments : starts)
        EXPECT_EQ(arguments, QByteArrayList{mount.path().child(QByteArrayLiteral("notas.txt")).bytes()});
}

// A tab that moved while a typed path waited for its late answer stays where it went.
TEST(HungMountTab, ALateAnswerThatATypedPathIsAFileLeavesATabThatMovedSince)
{
    TestDir dir;
    TestDir mounts;
    HangingMount mount(mounts.createDir("share"), {}, {"notas.txt"});
    SKIP_WITHOUT_FUSE(mount);
    const FilePath local = dir.createDir("local");
    ExplorerModel model(dir.path());
    ASSERT_TRUE(qb::test::waitForListing(model));

    mount.hang();
    const FilePath typed = mount.path().child(QByteArrayLiteral("notas.txt"));
    model.goToTypedPath(typed.toString());
    ASSERT_TRUE(qb::test::waitUntil([&] { return model.currentURL() == typed; }));
    model.navigate(local);
    mount.release();
    ASSERT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(model.currentURL(), local);
    EXPECT_TRUE(model.backStack() == (QList<FilePath>{dir.path(), typed}));
    EXPECT_FALSE(model.alertMessage());
}

TEST(HungMountTab, ALaterTypedPathSupersedesOneStillUnanswered)
{
    TestDir dir;
    HangingMount mount(dir.createDir("share"), {"Obras"});
    SKIP_WITHOUT_FUSE(mount);
    const FilePath local = dir.createDir("local");
    ExplorerModel model(dir.path());
    ASSERT_TRUE(qb::test::waitForListing(model));

    mount.hang();
    model.goToTypedPath(mount.path().child(QByteArrayLiteral("Obras")).toString());
    model.goToTypedPath(local.toString());
    ASSERT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(model.currentURL(), local);
    // Neither the first path's limit nor its late answer moves the tab.
    waitWhileHung(mount);
    qb::test::letTimePass(200);
    mount.release();
    ASSERT_TRUE(qb::test::waitUntil([&] { return mount.blockedCalls() == 0; }));
    qb::test::letTimePass(100);
    EXPECT_EQ(model.currentURL(), local);
    EXPECT_TRUE(model.backStack() == QList<FilePath>{dir.path()});
    EXPECT_FALSE(model.alertMessage());
}

TEST(HungMountTab, BackWhileTheFolderHangsShowsTheFolderBeforeAndDropsTheLateListing)
{
    // The folder gone back to does not hold the mount: listing it would stat the
    // mount point, which hangs as well.
    TestDir dir;
    dir.createFile("here.txt");
    TestDir mounts;
    HangingMount mount(mounts.createDir("share"), {}, {"far.txt"});
    SKIP_WITHOUT_FUSE(mount);
    ExplorerModel model(dir.path());
    ASSERT_TRUE(qb::test::waitForListing(model));

    mount.hang();
    EventLoopStalls stalls;
    model.navigate(mount.path());
    EXPECT_EQ(model.currentURL(), mount.path());
    EXPECT_TRUE(model.items().isEmpty()) << "rows of the folder left behind under the new address";
    waitWhileHung(mount);
    model.goBack();
    ASSERT_TRUE(qb::test::waitForListing(model));
    EXPECT_LT(stalls.longestMs(), longestStallMs);
    EXPECT_EQ(model.currentURL(), dir.path());
    QStringList names = itemNames(model.items());
    names.sort();
    EXPECT_EQ(names, QStringList{"here.txt"});

    // The hung listing ends after the tab left its folder: nothing of it shows.
    mount.release();
    ASSERT_TRUE(qb::test::waitUntil([&] { return mount.blockedCalls() == 0; }));
    qb::test::letTimePass(100);
    EXPECT_EQ(model.currentURL(), dir.path());
    EXPECT_FALSE(itemNames(model.items()).contains("far.txt"));
    EXPECT_FALSE(model.isListing());
}

TEST(HungMountTree, DisclosingAHungVolumeListsItsFoldersOnceItAnswers)
{
    TestDir dir;
    HangingMount mount(dir.createDir("share"), {"b", "a10", "a2", "A1"}, {"file.txt"});
    SKIP_WITHOUT_FUSE(mount);
    const MountedVolume volume{mount.path(), QStringLiteral("Servidor"), false, true};
    FolderTree tree([&] { return std::vector<MountedVolume>{volume}; });
    tree.reloadRoots();
    ASSERT_EQ(tree.roots().size(), 1);
    FolderNode &root = *tree.roots().first();

    mount.hang();
    EventLoopStalls stalls;
    root.setExpanded(true);
    EXPECT_TRUE(root.isExpanded());
    EXPECT_TRUE(root.isLoading());
    waitWhileHung(mount);
    EXPECT_LT(stalls.longestMs(), longestStallMs);
    EXPECT_FALSE(root.isListed());

    mount.release();
    ASSERT_TRUE(qb::test::waitForChildren(root));
    QStringList names;
    for (const FolderNode *child : root.children())
        names.append(child->name());
    EXPECT_EQ(names, (QStringList{"A1", "a2", "a10", "b"}));
}

TEST(HungMountTree, RevealingAFolderBelowAHungVolumeGoesOnOnceItAnswers)
{
    TestDir dir;
    HangingMount mount(dir.createDir("share"), {"Projetos/2026"});
    SKIP_WITHOUT_FUSE(mount);
    const MountedVolume volume{mount.path(), QStringLiteral("Servidor"), false, true};
    FolderTree tree([&] { return std::vector<MountedVolume>{volume}; });
    tree.reloadRoots();
    FolderNode *root = tree.roots().first();

    mount.hang();
    EventLoopStalls stalls;
    FolderNode *revealed = nullptr;
    QObject::connect(&tree, &FolderTree::revealed, [&](FolderNode *node) { revealed = node; });
    EXPECT_EQ(tree.reveal(mount.path().child(QByteArrayLiteral("Projetos/2026"))), root);
    waitWhileHung(mount);
    EXPECT_LT(stalls.longestMs(), longestStallMs);

    mount.release();
    ASSERT_TRUE(qb::test::waitUntil([&] { return revealed && revealed->name() == QStringLiteral("2026"); }));
    EXPECT_TRUE(root->isExpanded());
    EXPECT_FALSE(revealed->isExpanded()) << "revealing a folder does not disclose it";
}

// Disclosing a folder adds its watch, which looks the folder up: on a mount that stopped
// answering after its parent was listed, that waits with the listing, never the tree.
TEST(HungMountTree, DisclosingAFolderOfAHungMountWatchesItOnceItAnswers)
{
    TestDir dir;
    HangingMount mount(dir.createDir("share"), {"Projetos/2025", "Projetos/2026"});
    SKIP_WITHOUT_FUSE(mount);
    const MountedVolume volume{mount.path(), QStringLiteral("Servidor"), false, true};
    FolderTree tree([&] { return std::vector<MountedVolume>{volume}; });
    tree.reloadRoots();
    FolderNode &root = *tree.roots().first();
    root.setExpanded(true);
    ASSERT_TRUE(qb::test::waitForChildren(root));
    ASSERT_EQ(root.children().size(), 1);
    FolderNode &projects = *root.children().first();

    mount.hang();
    EventLoopStalls stalls;
    projects.setExpanded(true);
    waitWhileHung(mount);
    EXPECT_LT(stalls.longestMs(), longestStallMs);
    EXPECT_TRUE(projects.isStartingToFollowChanges());

    mount.release();
    ASSERT_TRUE(qb::test::waitForChildren(projects));
    EXPECT_TRUE(projects.isFollowingChanges());
    QStringList names;
    for (const FolderNode *child : projects.children())
        names.append(child->name());
    EXPECT_EQ(names, (QStringList{"2025", "2026"}));
}

// Whether a dropped item moves or is copied depends on its file system, which a hung
// mount does not tell: the drop is taken at once and ends as a drop from the answering
// mount does.
TEST(HungMountTab, ADropFromAHungMountIsTakenAtOnceAndEndsOnceItAnswers)
{
    TestDir dir;
    HangingMount mount(dir.createDir("share"), {}, {"notas.txt"});
    SKIP_WITHOUT_FUSE(mount);
    const FilePath item = mount.path().child(QByteArrayLiteral("notas.txt"));
    // Ends when the transfer has told the tab: it selects what it made, or says why not.
    const auto dropInto = [&](const FilePath &destination, bool hung) {
        ExplorerModel model(destination);
        EXPECT_TRUE(qb::test::waitForListing(model));
        if (hung)
            mount.hang();
        EventLoopStalls stalls;
        EXPECT_TRUE(model.drop({item}, destination, Qt::NoModifier));
        if (hung) {
            waitWhileHung(mount);
            EXPECT_LT(stalls.longestMs(), longestStallMs);
            mount.release();
        }
        EXPECT_TRUE(qb::test::waitUntil(
            [&] { return !model.selection().isEmpty() || model.alertMessage().has_value(); }, 20000));
        EXPECT_TRUE(qb::test::waitForListing(model));
        return std::pair(itemNames(model.items()), model.alertMessage().has_value());
    };
    const auto answered = dropInto(dir.createDir("antes"), false);
    const auto afterTheHang = dropInto(dir.createDir("depois"), true);
    EXPECT_EQ(afterTheHang, answered);
    EXPECT_TRUE(pathExists(item)) << "another file system's item is copied, not moved";
}

// The Trash lists the trashes of every mount: one that does not answer is left out of
// this listing after a short wait on the worker, and the tab shows the rest meanwhile.
TEST(HungMountTab, TheTrashListsWithoutTwoHungMountsAndHoldsNoEventLoop)
{
    TestDir dir;
    HangingMount one(dir.createDir("share"), {"Fotos"});
    SKIP_WITHOUT_FUSE(one);
    HangingMount two(dir.createDir("nas"), {"Backup"});
    SKIP_WITHOUT_FUSE(two);
    const QList<FileItem> expected = answeredListing(ExplorerModel::trashURL());

    one.hang();
    two.hang();
    EventLoopStalls stalls;
    ExplorerModel model(ExplorerModel::trashURL());
    // Listed while both mounts still hang.
    ASSERT_TRUE(qb::test::waitForListing(model));
    EXPECT_GT(one.blockedCalls(), 0) << "the first hung mount was asked";
    EXPECT_GT(two.blockedCalls(), 0) << "the second hung mount was asked";
    EXPECT_LT(stalls.longestMs(), longestStallMs);
    EXPECT_EQ(model.items(), expected);
    EXPECT_FALSE(model.loadError());
    one.release();
    two.release();
}

// Which application takes a file asks whether it is a folder, and a terminal starts in
// its folder: on a mount that stopped answering after it was listed, both wait on a
// worker while the tab goes on, and happen once the mount answers.
TEST(HungMountTab, OpeningAFileOrATerminalOnAHungMountHoldsNoEventLoopAndHappensOnceItAnswers)
{
    TestDir dir;
    FakeApplication editor(QStringLiteral("editor"), {QStringLiteral("text/plain")});
    HangingMount mount(dir.createDir("share"), {"Obras"}, {"Obras/notas.txt"});
    SKIP_WITHOUT_FUSE(mount);
    const FilePath folder = mount.path().child(QByteArrayLiteral("Obras"));
    const FilePath notes = folder.child(QByteArrayLiteral("notas.txt"));
    ExplorerModel model(folder);
    ASSERT_TRUE(qb::test::waitForListing(model));
    ASSERT_EQ(itemNames(model.items()), QStringList{"notas.txt"});
    // The type database loads on its first use, whatever the mount does.
    EXPECT_FALSE(isImageOrVideoFile(model.items().first()));

    mount.hang();
    EventLoopStalls stalls;
    model.open({notes});
    waitWhileHung(mount);
    EXPECT_LT(stalls.longestMs(), longestStallMs);
    EXPECT_TRUE(editor.starts().empty());
    mount.release();
    EXPECT_EQ(editor.waitForStarts(1), std::vector<QByteArrayList>{{notes.bytes()}});

    qb::test::FakeTerminal terminal;
    mount.hang();
    EventLoopStalls terminalStalls;
    model.openInTerminal(folder);
    waitWhileHung(mount);
    EXPECT_LT(terminalStalls.longestMs(), longestStallMs);
    mount.release();
    ASSERT_TRUE(terminal.waitUntilFinished());
    EXPECT_EQ(terminal.workingDirectory(), folder.bytes());
    EXPECT_FALSE(model.alertMessage());
}

// A typed file on a live but slow server (each look-up taking longer than the event
// loop may stall, yet answered within the typed path's limit) opens without the tab
// asking the server again on its own thread.
TEST(HungMountTab, ATypedFileOnASlowMountOpensWithoutHoldingTheEventLoop)
{
    TestDir dir;
    FakeApplication editor(QStringLiteral("editor"), {QStringLiteral("text/plain")});
    HangingMount mount(dir.createDir("share"), {}, {"notas.txt"});
    SKIP_WITHOUT_FUSE(mount);
    const FilePath typed = mount.path().child(QByteArrayLiteral("notas.txt"));
    ExplorerModel model(dir.path());
    ASSERT_TRUE(qb::test::waitForListing(model));

    mount.slowDown(std::chrono::milliseconds(longestStallMs + 20));
    EventLoopStalls stalls;
    model.goToTypedPath(typed.toString());
    ASSERT_TRUE(qb::test::waitForListing(model));
    // The launch's worker still asks the server; the fake application's record is read
    // only after the measure, since reading it takes the test's own time.
    qb::test::letTimePass(500);
    const qint64 longest = stalls.longestMs();
    EXPECT_EQ(editor.waitForStarts(1, 10000), std::vector<QByteArrayList>{{typed.bytes()}});
    mount.slowDown(std::chrono::microseconds(0));
    EXPECT_LT(longest, longestStallMs);
    EXPECT_EQ(model.currentURL(), dir.path());
    EXPECT_FALSE(model.alertMessage());
}

// A live but slow server (each look-up slowed, the kernel serialising them in one
// folder): the rows come in batches while the folder is read, the event loop goes on,
// and the tab ends with what an answering server gives.
TEST(HungMountTab, ASlowFolderShowsItsRowsAsTheyArriveAndEndsAsOnAnAnsweringMount)
{
    TestDir dir;
    constexpr int count = 100;
    std::vector<QByteArray> names;
    for (int index = 0; index < count; ++index)
        names.push_back("arquivo " + QByteArray::number(index) + ".txt");
    HangingMount mount(dir.createDir("share"), {}, names);
    SKIP_WITHOUT_FUSE(mount);
    const QList<FileItem> expected = answeredListing(mount.path());
    ASSERT_EQ(expected.size(), count);

    mount.slowDown(std::chrono::milliseconds(20));
    EventLoopStalls stalls;
    ExplorerModel model(mount.path());
    ASSERT_TRUE(qb::test::waitUntil([&] { return !model.items().isEmpty() || !model.isListing(); }, 20000));
    EXPECT_TRUE(model.isListing()) << "the first rows show before the folder is read";
    EXPECT_LT(model.items().size(), count);
    ASSERT_TRUE(qb::test::waitForListing(model, 30000));
    mount.slowDown(std::chrono::microseconds(0));
    EXPECT_LT(stalls.longestMs(), longestStallMs);
    EXPECT_EQ(model.items(), expected);
}

// New items, renames and archives claim names and move entries on the folder's mount:
// while it hangs the tab goes on, and once it answers the tab ends as the same action
// ends on the mount answering at once.
TEST(HungMountTab, NewItemsRenamesAndArchivesOnAHungMountHoldNoEventLoopAndEndAsOnAnAnsweringMount)
{
    struct Case {
        const char *what;
        std::function<void(ExplorerModel &, const FilePath &folder)> act;
    };
    const Case cases[] = {
        {"new folder", [](ExplorerModel &model, const FilePath &) { model.newFolder(QStringLiteral("Nova pasta")); }},
        {"new text document",
            [](ExplorerModel &model, const FilePath &) {
                model.newFile(QStringLiteral("Novo Documento de Texto"), QStringLiteral("txt"));
            }},
        {"a rename",
            [](ExplorerModel &model, const FilePath &folder) {
                model.beginRename(folder.child(QByteArrayLiteral("notas.txt")));
                model.setRenameText(QStringLiteral("relatório.txt"));
                model.commitRename();
            }},
        {"a rename to a name taken",
            [](ExplorerModel &model, const FilePath &folder) {
                model.beginRename(folder.child(QByteArrayLiteral("notas.txt")));
                model.setRenameText(QStringLiteral("lista.csv"));
                model.commitRename();
            }},
        {"a batch that exchanges two names",
            [](ExplorerModel &model, const FilePath &folder) {
                model.applyBatchRename({{folder.child(QByteArrayLiteral("notas.txt")), "lista.csv"},
                    {folder.child(QByteArrayLiteral("lista.csv")), "notas.txt"}});
            }},
        // The fixture's files take no bytes: packing into one and reading one fail.
        {"compress",
            [](ExplorerModel &model, const FilePath &folder) {
                model.compress({folder.child(QByteArrayLiteral("notas.txt"))});
            }},
        {"extract",
            [](ExplorerModel &model, const FilePath &folder) {
                model.extract(folder.child(QByteArrayLiteral("lista.csv")));
            }},
    };
    // Each action in two folders of its own: one while the mount answers, one while it hangs.
    std::vector<QByteArray> folders;
    std::vector<QByteArray> files;
    for (size_t index = 0; index < std::size(cases); ++index) {
        for (const char *when : {"antes", "depois"}) {
            const QByteArray folder = QByteArray::number(qulonglong(index)) + '-' + when;
            folders.push_back(folder);
            files.push_back(folder + "/notas.txt");
            files.push_back(folder + "/lista.csv");
        }
    }
    TestDir dir;
    HangingMount mount(dir.createDir("share"), folders, files);
    SKIP_WITHOUT_FUSE(mount);
    struct Outcome {
        QStringList items;
        QStringList selected;
        QString renaming;
        QString alert;
        QList<QString> undoTitles;
    };
    for (size_t index = 0; index < std::size(cases); ++index) {
        const Case &c = cases[index];
        SCOPED_TRACE(c.what);
        const auto run = [&](const char *when, bool hung) {
            const FilePath folder = mount.path().child(QByteArray::number(qulonglong(index)) + '-' + when);
            ExplorerModel model(folder);
            EXPECT_TRUE(qb::test::waitForListing(model));
            const qsizetype undoBefore = FileOperations::shared().undoStack().size();
            if (hung)
                mount.hang();
            EventLoopStalls stalls;
            c.act(model, folder);
            const QSet<FilePath> selectedAtOnce = model.selection();
            if (hung) {
                waitWhileHung(mount);
                EXPECT_LT(stalls.longestMs(), longestStallMs);
                EXPECT_EQ(model.selection(), selectedAtOnce) << "nothing is taken before the mount answers";
                mount.release();
            }
            EXPECT_TRUE(qb::test::waitUntil(
                [&] { return model.selection() != selectedAtOnce || model.alertMessage().has_value(); }, 20000));
            EXPECT_TRUE(qb::test::waitForListing(model));
            Outcome outcome{itemNames(model.items()), {}, {}, model.alertMessage().value_or(QString()), {}};
            for (const FilePath &selected : model.selection())
                outcome.selected.append(selected.lastComponent());
            outcome.selected.sort();
            if (model.inlineRenameURL())
                outcome.renaming = model.renameText();
            for (const UndoAction &action : FileOperations::shared().undoStack().mid(undoBefore))
                outcome.undoTitles.append(action.title);
            return outcome;
        };
        const Outcome answered = run("antes", false);
        const Outcome afterTheHang = run("depois", true);
        EXPECT_EQ(afterTheHang.items, answered.items);
        EXPECT_EQ(afterTheHang.selected, answered.selected);
        EXPECT_EQ(afterTheHang.renaming, answered.renaming);
        EXPECT_EQ(afterTheHang.alert, answered.alert);
        EXPECT_EQ(afterTheHang.undoTitles, answered.undoTitles);
    }
}

// The tab moved on while the mount held a new folder: the folder is made and can be
// undone, but the tab is not taken back to it, nor into its rename.
TEST(HungMountTab, ANewFolderAnsweredAfterTheTabLeftIsMadeWhileTheTabStaysWhereItWent)
{
    TestDir dir;
    const FilePath elsewhere = dir.createDir("casa");
    dir.createFile("casa/carta.txt");
    HangingMount mount(dir.createDir("share"), {"Obras"});
    SKIP_WITHOUT_FUSE(mount);
    const FilePath folder = mount.path().child(QByteArrayLiteral("Obras"));
    ExplorerModel model(folder);
    ASSERT_TRUE(qb::test::waitForListing(model));

    mount.hang();
    EventLoopStalls stalls;
    model.newFolder(QStringLiteral("Nova pasta"));
    model.navigate(elsewhere);
    waitWhileHung(mount);
    EXPECT_LT(stalls.longestMs(), longestStallMs);
    mount.release();
    ASSERT_TRUE(qb::test::waitForListing(model));

    const FilePath created = folder.child(QByteArrayLiteral("Nova pasta"));
    EXPECT_TRUE(pathExists(created));
    EXPECT_EQ(FileOperations::shared().undoStack().last().steps, QList<UndoStep>{UndoStep::created(created)});
    EXPECT_EQ(model.currentURL(), elsewhere);
    EXPECT_EQ(itemNames(model.items()), QStringList{"carta.txt"});
    EXPECT_TRUE(model.selection().isEmpty());
    EXPECT_FALSE(model.inlineRenameURL());
}
