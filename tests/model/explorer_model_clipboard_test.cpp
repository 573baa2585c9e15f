/*
 * Checks what happens to files when they are cut, copied, pasted or dropped, both in an
 * ExplorerModel and on disk. The tests build a small tree in a TestDir, wait until the model has
 * listed its folder, start a transfer, then wait for its result before they look at the files.
 * Transfers finish later than the call that starts them, so the selection a model ends with serves
 * as the sign of completion. Clipboard state is shared by the whole process, which lets two
 * models, or a model and a made-up foreign program, hand files to each other.
 */
#include "model/explorer_model.h"

#include "operations/operations_helpers.h"
#include "platform/desktop/file_list_mime.h"
#include "platform/fs/file_status.h"
#include "platform/trash/trash.h"
#include "support/other_file_system.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "support/listing_wait.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>

#include <cstdio>
#include <functional>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

// The clipboard belongs to the application object, so a QGuiApplication must exist before a test
// calls this. What one test leaves on it is still there for the next, which is why each test puts
// its own content there first.
QClipboard &clipboard()
{
    return *QGuiApplication::clipboard();
}

// What another program would put on the clipboard: files, marked as cut or not.
void putForeignFiles(const QList<FilePath> &paths, bool cut)
{
    // Not deleted here: setMimeData() hands the object over to the clipboard.
    auto *data = new QMimeData;
    // The first line is the verb and each file adds a line with its URI, without a line break at
    // the end. Two cut files give "cut", then the URI of the first, then that of the second.
    QByteArray gnome = cut ? "cut" : "copy";
    for (const FilePath &path : paths)
        gnome += '\n' + fileUri(path);
    // Only this format is offered, with no text/uri-list beside it, so the model has to take both
    // the files and the cut mark from here.
    data->setData("x-special/gnome-copied-files", gnome);
    clipboard().setMimeData(data);
}

QSet<FilePath> setOf(std::initializer_list<FilePath> paths)
{
    return QSet<FilePath>(paths);
}

// Waits for a transfer the model started to deliver its end: its alert, or the
// selection it leaves.
bool waitForSelection(const ExplorerModel &model, const QSet<FilePath> &expected)
{
    // A selection that already equals the expected set ends the wait at once, so callers pass
    // paths that the model can't have selected before the transfer ends.
    return waitUntil([&] { return model.selection() == expected; }, 15000);
}

// Two files a.txt and b.txt in "from", and an empty folder "to".
class ExplorerModelCutAndPaste : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared: the directory must come before the
    // folders, and "from" before the two files made inside it.
    TestDir dir;
    const FilePath from = dir.createDir("from");
    const FilePath to = dir.createDir("to");
    const FilePath a = dir.createFile("from/a.txt", "a");
    const FilePath b = dir.createFile("from/b.txt", "b");
};

} // namespace

TEST_F(ExplorerModelCutAndPaste, APasteMovesTheItemsTheClipboardMarksAsCutThenCopies)
{
    ExplorerModel model(from);
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.cut(setOf({a, b}));
    EXPECT_EQ(model.cutURLs(), setOf({a, b}));
    EXPECT_TRUE(model.canPaste());

    model.navigate(to);
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.paste();
    // Checked before waiting for the move: the model forgets its cut as soon as paste() returns,
    // not when the files have arrived.
    EXPECT_TRUE(model.cutURLs().isEmpty());
    ASSERT_TRUE(waitForSelection(model, setOf({to.child(QByteArray("a.txt")), to.child(QByteArray("b.txt"))})));
    EXPECT_FALSE(pathExists(a));
    EXPECT_FALSE(pathExists(b));

    // The clipboard still names the old places: the second paste is a copy of
    // items that are gone, and says so for each.
    model.navigate(from);
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.paste();
    ASSERT_TRUE(waitUntil([&] { return model.alertMessage().has_value(); }, 15000));
    // The alert holds one line per item that failed, so the two missing files give two parts when
    // it is split. The text itself is printed if the count is wrong.
    EXPECT_EQ(model.alertMessage()->split('\n').size(), 2) << qPrintable(*model.alertMessage());
    // The folder stays empty, since the move took both files away and the failed copy put nothing
    // there.
    EXPECT_TRUE(model.items().isEmpty());
}

TEST_F(ExplorerModelCutAndPaste, OtherContentCopiesAndKeepsTheCut)
{
    ExplorerModel first(from);
    EXPECT_TRUE(qb::test::waitForListing(first));

    // Only A put back on the clipboard from elsewhere: a copy, and the cut stays.
    first.cut(setOf({a, b}));
    // The clipboard now names only a.txt, marked as a copy, while the model still holds a cut of
    // both files. The paste must follow the clipboard and not the remembered cut.
    putForeignFiles({a}, false);
    first.navigate(to);
    EXPECT_TRUE(qb::test::waitForListing(first));
    first.paste();
    ASSERT_TRUE(waitForSelection(first, setOf({to.child(QByteArray("a.txt"))})));
    EXPECT_TRUE(pathExists(a));
    // The cut survives because the pasted content wasn't the content that was cut, in contrast to
    // the first test, where pasting the cut itself clears it.
    EXPECT_EQ(first.cutURLs(), setOf({a, b}));
}

TEST_F(ExplorerModelCutAndPaste, ACutInOneTabIsMovedByAPasteInAnotherAndACopyAfterItCopies)
{
    // Kept as a list for its fixed order: arrived[0] is a.txt, whose content "a" is checked
    // further down.
    const QList<FilePath> arrived{to.child(QByteArray("a.txt")), to.child(QByteArray("b.txt"))};
    const struct {
        const char *name;
        std::function<void(ExplorerModel &cutter)> putOnClipboard;
        bool moves;
    } rows[] = {
        {"cut in another tab",
            [&](ExplorerModel &cutter) {
                cutter.cut(setOf({a, b}));
            },
            true},
        {"cut by another program",
            [&](ExplorerModel &) {
                // The cutter is left alone on purpose of the case: no model knows of this cut, so
                // the mark on the clipboard is the only thing that can turn the paste into a move.
                putForeignFiles({a, b}, true);
            },
            true},
        {"copied after the cut",
            [&](ExplorerModel &cutter) {
                cutter.cut(setOf({a, b}));
                cutter.copy(setOf({a, b}));
            },
            false},
        {"copied in another tab after the cut",
            [&](ExplorerModel &cutter) {
                cutter.cut(setOf({a, b}));
                // The temporary model is destroyed at the end of this statement, before the paste.
                // What it copied must outlive it on the clipboard and override the cut that the
                // first tab made.
                ExplorerModel(from).copy(setOf({a, b}));
            },
            false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ExplorerModel first(from);
        EXPECT_TRUE(qb::test::waitForListing(first));
        ExplorerModel second(to);
        // This model shows the destination and never cuts anything itself, so what it pastes and
        // whether it moves has to come from outside it.
        EXPECT_TRUE(qb::test::waitForListing(second));
        row.putOnClipboard(first);
        EXPECT_TRUE(second.canPaste());
        second.paste();
        ASSERT_TRUE(waitForSelection(second, QSet<FilePath>(arrived.cbegin(), arrived.cend())));
        // The selection shows that the items arrived. Waiting for the operations as well makes
        // sure that nothing is still at work on the files when they are checked and put back.
        ASSERT_TRUE(qb::test::waitForFileOperations());
        EXPECT_EQ(pathExists(a), !row.moves);
        EXPECT_EQ(pathExists(b), !row.moves);
        EXPECT_EQ(TestDir::readFile(arrived[0]), "a");
        // Pasted once, the items are copied by a second paste, never moved again.
        EXPECT_FALSE(readFileList(*clipboard().mimeData()).markedCut);
        // Back to the start for the next row.
        for (const FilePath &item : arrived) {
            // A moved file goes back to "from" by rename. A copied one is only removed, since its
            // original never left. Either way "to" is empty again and "from" holds both files, as
            // the next row expects.
            if (row.moves)
                ASSERT_EQ(::rename(item.c_str(), from.child(item.lastComponentBytes()).c_str()), 0);
            else
                ASSERT_EQ(::unlink(item.c_str()), 0);
        }
    }
}

TEST(ExplorerModelClipboard, ACopyForgetsTheCutAndEmptySetsChangeNothing)
{
    TestDir dir;
    const FilePath a = dir.createFile("a");
    const FilePath c = dir.createFile("c");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.cut(setOf({a}));
    // Neither empty call may touch the cut or the clipboard: a.txt must still be named by both
    // afterwards.
    model.copy({});
    model.cut({});
    EXPECT_EQ(model.cutURLs(), setOf({a}));
    EXPECT_EQ(readFileList(*clipboard().mimeData()).paths, QList<FilePath>{a});

    model.copy(setOf({c}));
    // A copy of another file ends the cut in the model, and the clipboard loses its mark along
    // with the old path.
    EXPECT_TRUE(model.cutURLs().isEmpty());
    const FileList list = readFileList(*clipboard().mimeData());
    EXPECT_EQ(list.paths, QList<FilePath>{c});
    EXPECT_FALSE(list.markedCut);
    // The plain URI list is what programs that don't know the GNOME format can read.
    EXPECT_TRUE(clipboard().mimeData()->hasFormat("text/uri-list"));
}

TEST(ExplorerModelClipboard, ACutInAnotherFileManagerIsMovedByThePaste)
{
    TestDir dir;
    const FilePath a = dir.createFile("a.txt", "a");
    const FilePath to = dir.createDir("to");
    ExplorerModel model(to);
    EXPECT_TRUE(qb::test::waitForListing(model));
    // The model has no cut of its own, so the move rests on the mark alone.
    putForeignFiles({a}, true);
    model.paste();
    ASSERT_TRUE(waitForSelection(model, setOf({to.child(QByteArray("a.txt"))})));
    EXPECT_FALSE(pathExists(a));
}

TEST(ExplorerModelClipboard, NamesThatAreNotUtf8SurviveTheClipboard)
{
    TestDir dir;
    // The lone byte 0xE9 is not valid UTF-8, so a detour through QString would lose it. The space
    // and the "#" must be escaped in a URI, where a bare "#" would start a fragment and cut the
    // name short.
    const FilePath odd = dir.createFile("caf\xe9 #1.txt", "bytes");
    const FilePath to = dir.createDir("to");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.copy(setOf({odd}));
    model.navigate(to);
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.paste();
    const FilePath copied = to.child(QByteArray("caf\xe9 #1.txt"));
    ASSERT_TRUE(waitForSelection(model, setOf({copied})));
    EXPECT_EQ(TestDir::readFile(copied), "bytes");
}

TEST(ExplorerModelClipboard, NothingToPasteDoesNothing)
{
    TestDir dir;
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // Text that looks like a path is still text and not a list of files, so it can't be pasted.
    clipboard().setText("/etc/hostname");
    EXPECT_FALSE(model.canPaste());
    QSignalSpy alerts(&model, &ExplorerModel::alertMessageChanged);
    model.paste();
    // Without this wait, an operation started by mistake could raise its alert after the count was
    // checked.
    ASSERT_TRUE(qb::test::waitForFileOperations());
    EXPECT_EQ(alerts.count(), 0);
    EXPECT_TRUE(model.items().isEmpty());
}

TEST(ExplorerModelClipboard, CopyPathsPutsSortedPathsOrTheFolderAsText)
{
    TestDir dir;
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // No file "x" is ever made: the cut only has to be remembered, so that the last line can show
    // that copying paths as text leaves it alone.
    model.cut(setOf({dir / "x"}));
    model.copyPaths({});
    // With nothing selected, the path of the shown folder is used.
    EXPECT_EQ(clipboard().text(), dir.path().toString());
    model.copyPaths(setOf({FilePath("/b"), FilePath("/a")}));
    // A QSet has no order of its own, so the paths are sorted to give the same text each time:
    // "/b" and "/a" come out as "/a", a line break, "/b", with none at the end.
    EXPECT_EQ(clipboard().text(), QStringLiteral("/a\n/b"));
    EXPECT_EQ(model.cutURLs(), setOf({dir / "x"}));
}

TEST(ExplorerModelClipboard, APasteEndingElsewhereRefreshesButKeepsTheSelection)
{
    TestDir dir;
    const FilePath a = dir.createFile("a.txt", "a");
    const FilePath to = dir.createDir("to");
    const FilePath elsewhere = dir.createDir("elsewhere");
    ExplorerModel model(to);
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.copy(setOf({a}));
    model.paste();
    // Leaves at once, without waiting for the paste, so that the transfer can end while the tab
    // shows another folder.
    model.navigate(elsewhere);
    EXPECT_TRUE(qb::test::waitForListing(model));
    ASSERT_TRUE(waitUntil([&] { return pathExists(to.child(QByteArray("a.txt"))); }, 15000));
    ASSERT_TRUE(qb::test::waitForFileOperations()); // the paste has answered the tab
    // The copied file lies in "to". Selecting it here would leave the tab with a selection that
    // its own listing doesn't contain.
    EXPECT_TRUE(model.selection().isEmpty());
}

// ===== Drops ==================================================================

namespace {

// What a drop should do with its single item. With skipped, drop() has to return false as well.
enum class Outcome { skipped, moved, copied };

} // namespace

TEST(ExplorerModelDrop, ClassifiesEachItemByPlaceAndModifiers)
{
    struct Case {
        const char *situation;
        QByteArray item; // below the fixture
        QByteArray destination; // below the fixture
        Qt::KeyboardModifiers modifiers;
        Outcome outcome;
    } cases[] = {
        {"the destination itself", "box", "box", Qt::NoModifier, Outcome::skipped},
        {"the destination itself, Alt", "box", "box", Qt::AltModifier, Outcome::skipped},
        {"the destination lies inside it", "box", "box/inner", Qt::NoModifier, Outcome::skipped},
        {"the destination lies inside it, Alt", "box", "box/inner", Qt::AltModifier, Outcome::skipped},
        {"already in the destination", "box/inner/f.txt", "box/inner", Qt::NoModifier, Outcome::skipped},
        {"already in the destination, Alt", "box/inner/f.txt", "box/inner", Qt::AltModifier, Outcome::copied},
        {"other folder, same volume", "f.txt", "box", Qt::NoModifier, Outcome::moved},
        {"other folder, same volume, Alt", "f.txt", "box", Qt::AltModifier, Outcome::copied},
        {"other folder, same volume, Ctrl", "f.txt", "box", Qt::ControlModifier, Outcome::copied},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.situation);
        // Made anew for each row, as a move changes the tree. There are two files named f.txt: the
        // one at the top holds "out", the one in box/inner holds "in".
        TestDir dir;
        dir.createDir("box");
        dir.createDir("box/inner");
        dir.createFile("box/inner/f.txt", "in");
        dir.createFile("f.txt", "out");
        const FilePath item = dir / row.item;
        const FilePath destination = dir / row.destination;
        ExplorerModel model(destination);
        EXPECT_TRUE(qb::test::waitForListing(model));
        const bool accepted = model.drop({item}, destination, row.modifiers);
        EXPECT_EQ(accepted, row.outcome != Outcome::skipped);
        switch (row.outcome) {
        case Outcome::skipped:
            ASSERT_TRUE(qb::test::waitForFileOperations());
            EXPECT_TRUE(pathExists(item));
            // Matters for the file already in its folder: dropped there without Alt, f.txt must
            // not be duplicated under the name that a copy would get.
            EXPECT_FALSE(pathExists(destination.child(QByteArray("f - Cópia.txt"))));
            break;
        case Outcome::moved:
            ASSERT_TRUE(waitForSelection(model, setOf({destination.child(item.lastComponentBytes())})));
            EXPECT_FALSE(pathExists(item));
            break;
        case Outcome::copied: {
            // A copy into its own folder needs a new name, so box/inner/f.txt becomes "f -
            // Cópia.txt" beside it. Into another folder the name is kept: f.txt dropped on box
            // becomes box/f.txt.
            const FilePath copy = item.parent() == destination ? destination.child(QByteArray("f - Cópia.txt"))
                                                               : destination.child(item.lastComponentBytes());
            ASSERT_TRUE(waitForSelection(model, setOf({copy})));
            EXPECT_TRUE(pathExists(item));
            break;
        }
        }
    }
}

TEST(ExplorerModelDrop, NonFileItemsAloneAreRefused)
{
    TestDir dir;
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_FALSE(model.drop({}, dir.path(), Qt::NoModifier));
    // A folder dropped on itself leaves nothing to transfer, so the answer is the same as for an
    // empty list.
    EXPECT_FALSE(model.drop({dir.path()}, dir.path(), Qt::NoModifier));
}

TEST(ExplorerModelDrop, ADropOnTheTrashTrashesTheItems)
{
    TestDir dir;
    const FilePath a = dir.createFile("a.txt", "a");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_TRUE(model.drop({a}, ExplorerModel::trashURL(), Qt::NoModifier));
    ASSERT_TRUE(qb::test::waitForFileOperations()); // the trashing runs as a job
    EXPECT_FALSE(pathExists(a));
    // Looked up by its plain name, so the trash must hold the file as a.txt. The original path
    // stored with it tells where it came from.
    const std::optional<TrashedItem> trashed = trashedItem(ExplorerModel::trashURL().child(QByteArray("a.txt")));
    ASSERT_TRUE(trashed);
    EXPECT_EQ(trashed->originalPath, a);
}

// Gives these tests the "other" member, whose directory lies on a different file system from that
// of a TestDir.
class ExplorerModelDropAcrossFileSystems : public qb::test::OtherFileSystemTest { };

TEST_F(ExplorerModelDropAcrossFileSystems, MovesWhatIsLocalAndCopiesTheRestMovesFirst)
{
    TestDir dir;
    const FilePath local = dir.createFile("local.txt", "here");
    const FilePath remote = other.dir().createFile("remote.txt", "there");
    const FilePath destination = dir.createDir("into");
    ExplorerModel model(destination);
    EXPECT_TRUE(qb::test::waitForListing(model));
    // The final selection only tells about the last transfer. Recording each change keeps the one
    // left by the move, which the copy's selection then replaces.
    QList<QSet<FilePath>> selections;
    QObject::connect(&model, &ExplorerModel::selectionChanged, [&] { selections.append(model.selection()); });

    // The remote file is named first on purpose of the order check: the move must still run before
    // the copy.
    EXPECT_TRUE(model.drop({remote, local}, destination, Qt::NoModifier));
    const FilePath movedHere = destination.child(QByteArray("local.txt"));
    const FilePath copiedHere = destination.child(QByteArray("remote.txt"));
    ASSERT_TRUE(waitForSelection(model, setOf({copiedHere})));
    EXPECT_FALSE(pathExists(local));
    EXPECT_EQ(TestDir::readFile(movedHere), "here");
    EXPECT_EQ(TestDir::readFile(remote), "there") << "the other file system's item was copied, not moved";
    EXPECT_EQ(TestDir::readFile(copiedHere), "there");
    // Each transfer ended on its own: the move's selection came before the copy's.
    const qsizetype moveEnd = selections.indexOf(setOf({movedHere}));
    // indexOf() gives -1 when the move never left its own selection. That has to be ruled out
    // first, since -1 would pass the comparison below.
    ASSERT_GE(moveEnd, 0);
    EXPECT_LT(moveEnd, selections.indexOf(setOf({copiedHere})));
}
