/*
 * Drives an ExplorerModel through trashing, restoring, cutting, dropping and deleting for good,
 * against real files in a temporary folder and the user's home trash. Requests return before their
 * work is done, so the tests wait for the file operations, a listing, an alert or the chooser's
 * question before they look at the disk. A scripted chooser stands in for the folder dialog and
 * records each question it is asked. Outcomes are read from the disk, the model's state and the
 * shared undo stack. Several assertions count everything in the trash or its info folder, so they
 * need both to be empty when the test starts.
 */
#include "model/explorer_model.h"

#include "operations/file_operations.h"
#include "operations/operations_helpers.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/file_status.h"
#include "platform/fs/files_changed.h"
#include "platform/settings/user_defaults.h"
#include "platform/trash/trash.h"
#include "platform/trash/trash_location.h"
#include "scripted_folder_chooser.h"
#include "support/event_loop_stalls.h"
#include "support/hanging_mount.h"
#include "support/mount_namespace.h"
#include "support/test_dir.h"
#include "support/trash_fixtures.h"
#include "support/wait.h"
#include "support/listing_wait.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::ScriptedFolderChooser;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

// Builds a path and nothing more: the entry need not exist. Expecting "a.txt" here assumes that no
// earlier entry took that name.
FilePath homeTrashEntry(const QByteArray &name)
{
    return ExplorerModel::trashURL().child(name);
}

// An item trashed by another program, which numbers a clashing entry its own way
// ("a.2.txt"): the entry and its info file, written by hand.
FilePath trashedElsewhere(const QByteArray &entryName, const FilePath &originalPath, const QByteArray &content)
{
    // The entry name and the original name are independent, as with "a.2.txt" and ".../a.txt", so
    // a test can tell which of the two the model used.
    const FilePath entry = homeTrashEntry(entryName);
    // The path is percent-encoded with "/" left alone, so a space becomes %20 while the folders
    // stay separated.
    const QByteArray info = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(originalPath.bytes(), "/")
        + "\nDeletionDate=2026-01-02T03:04:05\n";
    // open() below creates files but not the folders they lie in.
    EXPECT_TRUE(ensureHomeTrash());
    for (const auto &[path, text] :
        {std::pair{entry, content}, std::pair{homeTrashInfoFolder().child(entryName + ".trashinfo"), info}}) {
        // O_EXCL makes a leftover entry of the same name fail the test instead of being silently
        // overwritten.
        const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        EXPECT_GE(fd, 0) << path.c_str();
        EXPECT_EQ(::write(fd, text.constData(), size_t(text.size())), text.size());
        ::close(fd);
    }
    return entry;
}

// Gives the folder expected when no common origin is usable. The result of mkdir is ignored
// because the folder may exist already.
FilePath desktopForTest()
{
    const FilePath desktop = FilePath::fromString(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    ::mkdir(desktop.c_str(), 0755);
    return desktop;
}

} // namespace

// Follows one item through the whole round: job, selection, undo record, change notice, then undo.
TEST(ExplorerModelTrash, MovesToTheTrashAsAJobAndUndoBringsItBack)
{
    TestDir dir;
    const FilePath a = dir.createFile("a.txt", "a");
    const FilePath kept = dir.createFile("kept.txt");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // Both files are selected so that the check below can show that trashing one takes just that
    // one out of the selection.
    model.setSelection({a, kept});
    QSignalSpy notices(&FilesChanged::instance(), &FilesChanged::filesChanged);

    model.moveToTrash({a});
    ASSERT_TRUE(qb::test::waitForFileOperations());
    EXPECT_FALSE(pathExists(a));
    EXPECT_EQ(TestDir::readFile(homeTrashEntry("a.txt")), "a");
    EXPECT_EQ(model.selection(), QSet<FilePath>{kept});
    const UndoAction entry = FileOperations::shared().undoStack().last();
    EXPECT_EQ(entry.title, QStringLiteral("Excluir"));
    // One step holds the old and the new path, which is what undo needs to move the file back.
    EXPECT_EQ(entry.steps, QList<UndoStep>{UndoStep::moved(a, homeTrashEntry("a.txt"))});
    // The notice may have come during the wait above. QSignalSpy::wait() sees just later signals,
    // so the count is looked at first.
    EXPECT_TRUE(notices.count() > 0 || notices.wait(2000));
    EXPECT_FALSE(model.confirmTrashURLs());

    std::optional<UndoOutcome> undone;
    // The outcome comes through a callback, perhaps after undo() has returned, hence the optional
    // and the wait on it.
    FileOperations::shared().undo(nullptr, [&](const UndoOutcome &outcome) { undone = outcome; });
    ASSERT_TRUE(waitUntil([&] { return undone.has_value(); }));
    EXPECT_EQ(TestDir::readFile(a), "a");
    // Undo must take the info file away too, or the trash would keep a record of an item it no
    // longer holds.
    EXPECT_TRUE(TestDir::namesIn(homeTrashInfoFolder()).isEmpty());
}

// The same request is made twice: the first records a question and leaves the file alone, the
// second passes true as the confirmed answer and moves it.
TEST(ExplorerModelTrash, AskedFirstWhenTheSettingSaysSo)
{
    TestDir dir;
    const FilePath a = dir.createFile("a.txt");
    UserDefaults::shared().setBool("confirmTrash", true);
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.moveToTrash({a});
    EXPECT_EQ(model.confirmTrashURLs(), QSet<FilePath>{a});
    EXPECT_TRUE(pathExists(a));
    model.moveToTrash({a}, true);
    ASSERT_TRUE(qb::test::waitForFileOperations());
    EXPECT_FALSE(pathExists(a));
}

// Covers three kinds of request: items directly in the Trash, something deeper inside a trashed
// folder, and a mix of trashed and ordinary items.
TEST(ExplorerModelTrash, ItemsAlreadyInTheTrashAreOfferedForDeletionForGood)
{
    TestDir dir;
    ExplorerModel model(ExplorerModel::trashURL());
    EXPECT_TRUE(qb::test::waitForListing(model));
    const FilePath trashed = qb::test::trashForTest(dir.createFile("a.txt"));
    const FilePath folder = qb::test::trashForTest(dir.createDir("pasta"));
    dir.createFile("b.txt");

    model.moveToTrash({trashed, folder});
    // Both lie directly in the Trash, so the model asks about deletion instead of starting a move,
    // and the files stay until the answer.
    EXPECT_EQ(model.confirmPermanentDelete(), (QSet<FilePath>{trashed, folder}));
    EXPECT_TRUE(pathExists(trashed));

    // Something inside a trashed folder does not lie in the Trash itself; a mix is
    // handed to the move.
    model.setConfirmPermanentDelete(std::nullopt);
    const FilePath nested = folder.child(QByteArray("nota.txt"));
    // A failed open() gives -1, and close(-1) fails as well, so this one check covers both calls.
    ASSERT_EQ(::close(::open(nested.c_str(), O_CREAT | O_WRONLY, 0644)), 0);
    model.moveToTrash({nested});
    ASSERT_TRUE(qb::test::waitForFileOperations());
    EXPECT_FALSE(model.confirmPermanentDelete());
    EXPECT_FALSE(pathExists(nested));
    // One item of the Trash and one from outside: no question is raised, the outside file goes and
    // the trashed one stays where it is.
    model.moveToTrash({trashed, dir / "b.txt"});
    ASSERT_TRUE(qb::test::waitForFileOperations());
    EXPECT_FALSE(model.confirmPermanentDelete());
    EXPECT_FALSE(pathExists(dir / "b.txt"));
    EXPECT_TRUE(pathExists(trashed)) << "an item of the Trash is not trashed again";
}

TEST(ExplorerModelTrash, AFailureIsReportedAndTheOthersStillGo)
{
    TestDir dir;
    const FilePath locked = dir.createDir("locked");
    const FilePath stuck = dir.createFile("locked/stuck.txt");
    const FilePath free = dir.createFile("free.txt");
    // Moving a file out of a folder needs write permission on that folder, not on the file, so
    // 0555 here holds stuck.txt in place.
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    // Root passes permission checks regardless of the mode, so the failure this test needs would
    // not happen.
    if (::access(locked.c_str(), W_OK) == 0)
        GTEST_SKIP() << "running with a user that writes everywhere";
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.moveToTrash({stuck, free});
    ASSERT_TRUE(qb::test::waitForFileOperations());
    EXPECT_TRUE(pathExists(stuck));
    EXPECT_FALSE(pathExists(free));
    ASSERT_TRUE(model.alertMessage());
    EXPECT_TRUE(model.alertMessage()->contains(QStringLiteral("stuck.txt"))) << qPrintable(*model.alertMessage());
    // The undo record lists what really moved. A step for stuck.txt would have undo look for an
    // entry that was not made.
    EXPECT_EQ(FileOperations::shared().undoStack().last().steps,
        QList<UndoStep>{UndoStep::moved(free, homeTrashEntry("free.txt"))});
}

TEST(ExplorerModelTrash, RestoreAsksForAFolderAndNeverReplaces)
{
    TestDir dir;
    const FilePath a = dir.createFile("a.txt", "trashed");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.moveToTrash({a});
    ASSERT_TRUE(qb::test::waitForFileOperations());
    // A new file takes the old name while the first one is in the trash, so restoring to the same
    // folder must clash.
    dir.createFile("a.txt", "new one");
    ScriptedFolderChooser chooser;
    chooser.answer = dir.path();
    model.setFolderChooser(&chooser);

    model.restoreFromTrash({homeTrashEntry("a.txt")});
    ASSERT_TRUE(waitUntil([&] { return chooser.asked.size() == 1; }));
    EXPECT_EQ(chooser.asked[0].prompt, QStringLiteral("Mover para cá"));
    EXPECT_EQ(chooser.asked[0].message, QStringLiteral("Para onde tirar “a.txt” da Lixeira?"));
    // "a.txt" is taken, so the restored file becomes "a (2).txt" and both contents survive.
    ASSERT_TRUE(waitUntil([&] { return pathExists(dir / "a (2).txt"); }));
    EXPECT_EQ(TestDir::readFile(dir / "a (2).txt"), "trashed");
    EXPECT_EQ(TestDir::readFile(dir / "a.txt"), "new one");
    EXPECT_TRUE(TestDir::namesIn(homeTrashInfoFolder()).isEmpty());
}

TEST(ExplorerModelTrash, RestoreNamesTheCountAndACancelledChooserDoesNothing)
{
    TestDir dir;
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    QSet<FilePath> trashed;
    for (const char *name : {"x", "y", "z"})
        trashed.insert(qb::test::trashForTest(dir.createFile(name)));
    // No answer is set, which plays a user who closes the dialog without choosing.
    ScriptedFolderChooser chooser;
    model.setFolderChooser(&chooser);
    model.restoreFromTrash(trashed);
    ASSERT_TRUE(waitUntil([&] { return chooser.asked.size() == 1; }));
    // With one item the question names it; with several it gives their number, here 3.
    EXPECT_EQ(chooser.asked[0].message, QStringLiteral("Para onde tirar 3 itens da Lixeira?"));
    ASSERT_TRUE(qb::test::waitForFileOperations());
    EXPECT_EQ(TestDir::namesIn(ExplorerModel::trashURL()).size(), 3);
    EXPECT_FALSE(model.alertMessage());
}

TEST(ExplorerModelTrash, RestoreGivesBackTheOriginalNameMadeFree)
{
    TestDir dir;
    const FilePath to = dir.createDir("to");
    dir.createFile("to/b.txt", "already here");
    ExplorerModel model(ExplorerModel::trashURL());
    EXPECT_TRUE(qb::test::waitForListing(model));
    ScriptedFolderChooser chooser;
    chooser.answer = to;
    model.setFolderChooser(&chooser);
    // Entries whose names in the trash differ from the names they had.
    const FilePath a = trashedElsewhere("a.2.txt", dir / "a.txt", "a");
    const FilePath b = trashedElsewhere("b.2.txt", dir / "b.txt", "b");
    // Both entries were written by hand after the first listing, so the model has to list again
    // before it can show them.
    model.reload();
    EXPECT_TRUE(qb::test::waitForListing(model));
    ASSERT_EQ(model.items().size(), 2);

    model.restoreFromTrash({a});
    // The first question is awaited before the second restore, which keeps the order of the
    // recorded questions fixed.
    ASSERT_TRUE(waitUntil([&] { return chooser.asked.size() == 1; }));
    EXPECT_EQ(chooser.asked[0].message, QStringLiteral("Para onde tirar “a.txt” da Lixeira?"));
    model.restoreFromTrash({b});
    ASSERT_TRUE(waitUntil([&] { return chooser.asked.size() == 2; }));
    ASSERT_TRUE(qb::test::waitForFileOperations());
    EXPECT_FALSE(model.alertMessage());
    // The names come from the info files: "a.2.txt" returns as "a.txt", which is free, while
    // "b.2.txt" wants "b.txt", finds it taken and becomes "b (2).txt".
    EXPECT_EQ(TestDir::namesIn(to), QStringList({"a.txt", "b (2).txt", "b.txt"}));
    EXPECT_EQ(TestDir::readFile(dir / "to/a.txt"), "a");
    EXPECT_EQ(TestDir::readFile(dir / "to/b (2).txt"), "b");
    EXPECT_TRUE(TestDir::namesIn(ExplorerModel::trashURL()).isEmpty());
    EXPECT_TRUE(TestDir::namesIn(homeTrashInfoFolder()).isEmpty());
    ASSERT_TRUE(waitUntil([&] { return model.items().isEmpty(); })) << "the Trash lists them no more";
}

TEST(ExplorerModelTrash, TheChooserStartsWhereTheItemsCameFromWhenTheyShareAFolder)
{
    TestDir dir;
    const FilePath desktop = desktopForTest();
    dir.createDir("one");
    dir.createDir("two");
    dir.createDir("gone");
    const FilePath fromOne1 = qb::test::trashForTest(dir.createFile("one/a"));
    const FilePath fromOne2 = qb::test::trashForTest(dir.createDir("one/b"));
    const FilePath fromTwo = qb::test::trashForTest(dir.createFile("two/c"));
    const FilePath fromGone = qb::test::trashForTest(dir.createFile("gone/d"));
    // rmdir works because the folder's one file is already in the trash. Its info file now points
    // into a folder that no longer exists.
    ASSERT_EQ(::rmdir((dir / "gone").c_str()), 0);
    // Put into the trash without an info file, so nothing tells where it came from.
    const FilePath withoutInfo = homeTrashEntry("e");
    ASSERT_EQ(::close(::open(withoutInfo.c_str(), O_CREAT | O_WRONLY, 0644)), 0);

    // The start folder is the one all items came from, provided it still exists. Different,
    // missing or unknown origins lead to the desktop, even if just one of the items has no known
    // origin.
    const struct {
        const char *label;
        QSet<FilePath> items;
        FilePath start;
    } cases[] = {
        {"one item", {fromTwo}, dir / "two"},
        {"items of one folder", {fromOne1, fromOne2}, dir / "one"},
        {"items of two folders", {fromOne1, fromTwo}, desktop},
        {"a folder that is gone", {fromGone}, desktop},
        {"an entry without its info file", {withoutInfo}, desktop},
        {"one of them without its info file", {fromOne1, withoutInfo}, desktop},
    };
    ExplorerModel model(ExplorerModel::trashURL());
    EXPECT_TRUE(qb::test::waitForListing(model));
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.label);
        // A fresh chooser starts with no questions recorded. It gives no answer, so the items stay
        // in the trash and fromOne1 can serve in three cases.
        ScriptedFolderChooser chooser;
        model.setFolderChooser(&chooser);
        model.restoreFromTrash(testCase.items);
        ASSERT_TRUE(waitUntil([&] { return chooser.asked.size() == 1; }));
        EXPECT_EQ(chooser.asked[0].startFolder, std::optional<FilePath>(testCase.start));
    }
    // The model was given the address of a chooser that ended with its loop round, so the pointer
    // is cleared.
    model.setFolderChooser(nullptr);
}

// Where a trashed item came from is looked at on that folder's mount, which may not
// answer: the tab goes on meanwhile, asks once the mount answers as it would have at
// once, and asks nothing when the user has left the Trash before that.
TEST(ExplorerModelTrash, PutBackFromAHungMountHoldsNoEventLoopAndAsksOnceItAnswers)
{
    TestDir dir;
    qb::test::HangingMount mount(dir.createDir("share"), {"Fotos"});
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    // The entry itself lies in the home trash; just its recorded origin is on the mount that can
    // hang.
    const FilePath entry =
        trashedElsewhere("a.jpg", mount.path().child(QByteArray("Fotos")).child(QByteArray("a.jpg")), "a");
    ExplorerModel model(ExplorerModel::trashURL());
    ASSERT_TRUE(qb::test::waitForListing(model));
    // The first round runs with the mount answering and records the question that the delayed
    // round must match.
    ScriptedFolderChooser answering;
    model.setFolderChooser(&answering);
    model.restoreFromTrash({entry});
    ASSERT_TRUE(waitUntil([&] { return answering.asked.size() == 1; }));
    ASSERT_EQ(answering.asked[0].startFolder, std::optional(mount.path().child(QByteArray("Fotos"))));

    ScriptedFolderChooser chooser;
    model.setFolderChooser(&chooser);
    mount.hang();
    qb::test::EventLoopStalls stalls;
    model.restoreFromTrash({entry});
    // Without waiting for a call to block, the checks below could pass simply because the lookup
    // had not begun.
    ASSERT_TRUE(waitUntil([&] { return mount.blockedCalls() > 0; }));
    qb::test::letTimePass(300);
    // The lookup stays stuck for the 300 ms above. On the event loop's thread it would show as a
    // stall of about that length, well over the limit of 100.
    EXPECT_LT(stalls.longestMs(), 100);
    EXPECT_TRUE(chooser.asked.isEmpty());
    mount.release();
    ASSERT_TRUE(waitUntil([&] { return chooser.asked.size() == 1; }));
    EXPECT_EQ(chooser.asked[0].startFolder, answering.asked[0].startFolder);
    EXPECT_EQ(chooser.asked[0].message, answering.asked[0].message);

    ScriptedFolderChooser late;
    model.setFolderChooser(&late);
    mount.hang();
    model.restoreFromTrash({entry});
    ASSERT_TRUE(waitUntil([&] { return mount.blockedCalls() > 0; }));
    // The tab leaves the Trash while the lookup is still stuck, so its answer arrives for a place
    // no longer shown.
    model.navigate(dir.path());
    mount.release();
    // The lookup has to end and its posted result has to be handled first; an empty list of
    // questions would prove nothing before that.
    ASSERT_TRUE(waitForDetachedWork(std::chrono::seconds(5)));
    qb::test::processReadyEvents();
    EXPECT_TRUE(late.asked.isEmpty());
    EXPECT_TRUE(pathExists(entry));
    model.setFolderChooser(nullptr);
}

// Runs the same transfer by clipboard and by drag, each with one trashed and one ordinary item,
// then checks that a copy behaves differently.
TEST(ExplorerModelTrash, ACutAndPasteOrADragOutOfTheTrashPutsItemsBack)
{
    enum class Way { paste, drop };
    for (const Way way : {Way::paste, Way::drop}) {
        SCOPED_TRACE(way == Way::paste ? "cut and paste" : "drag");
        TestDir dir;
        const FilePath to = dir.createDir("to");
        const FilePath entry = trashedElsewhere("a.2.txt", dir / "a.txt", "a");
        const FilePath plain = dir.createFile("plain.txt", "p");
        ExplorerModel model(ExplorerModel::trashURL());
        EXPECT_TRUE(qb::test::waitForListing(model));
        if (way == Way::paste) {
            model.cut({entry, plain});
            model.navigate(to);
            EXPECT_TRUE(qb::test::waitForListing(model));
            model.paste();
        } else {
            model.navigate(to);
            EXPECT_TRUE(qb::test::waitForListing(model));
            // Without a modifier this drop is expected to move the items; the Control key further
            // down turns it into a copy.
            EXPECT_TRUE(model.drop({entry, plain}, to, Qt::NoModifier));
        }
        ASSERT_TRUE(waitUntil([&] { return pathExists(to.child(QByteArray("plain.txt"))); }))
            << "the plain item follows";
        ASSERT_TRUE(qb::test::waitForFileOperations());
        // The trashed entry arrives under its original name, "a.txt" and not "a.2.txt", while the
        // ordinary file keeps its own.
        EXPECT_EQ(TestDir::namesIn(to), QStringList({"a.txt", "plain.txt"}));
        EXPECT_EQ(TestDir::readFile(to.child(QByteArray("a.txt"))), "a");
        EXPECT_TRUE(TestDir::namesIn(ExplorerModel::trashURL()).isEmpty());
        EXPECT_TRUE(TestDir::namesIn(homeTrashInfoFolder()).isEmpty()) << "no info file is left behind";
        EXPECT_FALSE(model.alertMessage());
    }

    // A copy leaves the trash as it was.
    TestDir dir;
    const FilePath to = dir.createDir("to");
    const FilePath entry = trashedElsewhere("b.2.txt", dir / "b.txt", "b");
    ExplorerModel model(to);
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_TRUE(model.drop({entry}, to, Qt::ControlModifier));
    ASSERT_TRUE(qb::test::waitForFileOperations());
    EXPECT_TRUE(pathExists(entry));
    // The info file must still be there and readable, or the entry that stayed could not be traced
    // to its origin.
    EXPECT_TRUE(trashedItem(entry)->originalPath.has_value());
}

TEST(ExplorerModelTrash, DeletingForGoodRemovesTheItemsAndTheirInfo)
{
    TestDir dir;
    const FilePath trashed = qb::test::trashForTest(dir.createFile("a.txt"));
    const FilePath outside = dir.createFile("b.txt");
    ExplorerModel model(ExplorerModel::trashURL());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.setSelection({trashed});
    model.deletePermanently({trashed, outside});
    // The selection is emptied as soon as the request is made, before the wait for the result.
    EXPECT_TRUE(model.selection().isEmpty());
    // The refused b.txt is certain to raise an alert, so the alert also serves as the sign that
    // the request has ended.
    ASSERT_TRUE(waitUntil([&] { return model.alertMessage().has_value(); }));
    EXPECT_TRUE(model.alertMessage()->contains(QStringLiteral("b.txt"))) << "only trashed items are deleted";
    EXPECT_TRUE(pathExists(outside));
    EXPECT_FALSE(pathExists(trashed));
    EXPECT_TRUE(TestDir::namesIn(homeTrashInfoFolder()).isEmpty());
}

TEST(ExplorerModelTrash, InTheTrashACutIsTrashedWhileCopiesNewItemsAndRenamesAreRefused)
{
    TestDir dir;
    const FilePath a = dir.createFile("a.txt", "a");
    const FilePath b = dir.createFile("b.txt", "b");
    ExplorerModel model(ExplorerModel::trashURL());
    EXPECT_TRUE(qb::test::waitForListing(model));

    // Nothing may appear in files/ without its info file.
    model.copy({b});
    EXPECT_FALSE(model.canPaste());
    // Called although canPaste() is false, to show that paste() itself refuses and does not rely
    // on the caller having asked.
    model.paste();
    model.newFolder(QStringLiteral("Nova pasta"));
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.newFile(QStringLiteral("Novo Documento de Texto"), QStringLiteral("txt"));
    EXPECT_TRUE(qb::test::waitForListing(model));
    ASSERT_TRUE(qb::test::waitForFileOperations());
    EXPECT_EQ(TestDir::readFile(b), "b");
    EXPECT_TRUE(TestDir::namesIn(ExplorerModel::trashURL()).isEmpty());

    // Unlike the copy, a cut can be pasted here because it becomes a normal move to the trash,
    // with an info file and an undo step.
    model.cut({a});
    EXPECT_TRUE(model.canPaste());
    model.paste();
    ASSERT_TRUE(qb::test::waitForFileOperations());
    EXPECT_FALSE(pathExists(a));
    EXPECT_TRUE(model.cutURLs().isEmpty());
    const std::optional<TrashedItem> trashed = trashedItem(homeTrashEntry("a.txt"));
    ASSERT_TRUE(trashed);
    EXPECT_EQ(trashed->originalPath, a);
    EXPECT_EQ(FileOperations::shared().undoStack().last().steps,
        QList<UndoStep>{UndoStep::moved(a, homeTrashEntry("a.txt"))});

    // Its info file goes by its name in the trash.
    model.setSelection({homeTrashEntry("a.txt")});
    // Renaming the entry alone would part it from its ".trashinfo" file, so no inline rename
    // begins.
    model.renameSelection();
    EXPECT_FALSE(model.inlineRenameURL());
}

TEST(ExplorerModelTrash, AFolderHoldingAMountPointIsNeitherTrashedNorDeletedForGood)
{
    // Mounting needs rights an ordinary user lacks outside a namespace of their own. On true this
    // outer run has nothing more to do.
    if (qb::test::rerunInsideMountNamespace())
        return;
    TestDir dir;
    const qb::test::MountSource source(dir);
    const FilePath box = dir.createDir("box");
    const FilePath mountPoint = dir / "box/mounted";
    const FilePath kept = dir.createFile("plain.txt");
    auto mount = source.mountAt(mountPoint);
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));

    model.moveToTrash({box, kept});
    ASSERT_TRUE(qb::test::waitForFileOperations());
    // The message names both the item refused, "box", and the full path of the mount point inside
    // it that caused the refusal.
    EXPECT_EQ(model.alertMessage(),
        QStringLiteral("Não foi possível mover “box” para a Lixeira: há um ponto de montagem em “%1”")
            .arg(mountPoint.toString()));
    // The mounted content must be untouched: moving or deleting "box" piece by piece would have
    // reached through the mount into the source.
    EXPECT_TRUE(source.isWhole());
    EXPECT_FALSE(pathExists(kept)) << "the other items still go";
    // Dropping the handle unmounts the source, so that "box" can now go to the trash.
    mount.reset();

    // Mounted after it went to the trash.
    const FilePath trashed = qb::test::trashForTest(box);
    const auto later = source.mountAt(trashed.child(QByteArray("mounted")));
    ExplorerModel trash(ExplorerModel::trashURL());
    EXPECT_TRUE(qb::test::waitForListing(trash));
    trash.deletePermanently({trashed});
    ASSERT_TRUE(waitUntil([&] { return trash.alertMessage().has_value(); }));
    // The deletion is refused as a whole: the trashed folder still exists afterwards and the
    // source behind the mount is complete.
    EXPECT_EQ(trash.alertMessage(),
        QStringLiteral("Não foi possível apagar “box”: há um ponto de montagem em “%1”")
            .arg(trashed.child(QByteArray("mounted")).toString()));
    EXPECT_TRUE(source.isWhole());
    EXPECT_TRUE(pathExists(trashed));
}
