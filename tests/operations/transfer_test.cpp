/*
 * Runs copies and moves in temporary directories and checks what they leave in the folders, the
 * undo stack, the trash and the job list. All tests but two go through runTransfer, which hands
 * back the destinations and errors of one transfer; the tests of waiting questions and of a
 * deleted receiver call transfer directly and wait for its effects. They all act on the one
 * service behind operations(), so whatever a test connects to it has to be disconnected before
 * that test's locals go.
 */
#include "operations/file_job.h"
#include "operations/file_operations.h"
#include "operations_helpers.h"
#include "platform/fs/directory_listing.h"
#include "platform/fs/file_status.h"
#include "platform/trash/trash.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <QSignalSpy>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::operations;
using qb::test::runTransfer;
using qb::test::TestDir;

namespace {

// The newest entry is the last of the stack. An empty stack gives an empty list, so that a
// comparison fails in the test instead of last() being called on nothing.
QList<UndoStep> newestSteps()
{
    const QList<UndoAction> stack = operations().undoStack();
    return stack.isEmpty() ? QList<UndoStep>() : stack.last().steps;
}

// Tells a rename from a copy: a rename keeps the inode number, while a copy is a new file with a
// number of its own. A symlink gives its own number, not that of its target. The path must exist,
// because the status is read without a check.
ino_t inodeOf(const FilePath &path)
{
    return statPath(path, FollowLinks::no)->inode;
}

} // namespace

TEST(Transfer, CopiesItemsAndRecordsOneUndoEntry)
{
    TestDir dir;
    dir.createDir("from");
    dir.createDir("to");
    // The order counts: destinations and undo steps are expected in the order of this list. The
    // link leads nowhere, so it can arrive only when it is copied as a link and not followed.
    const QList<FilePath> sources = {
        dir.createFile("from/a.txt", "a"), dir.createDir("from/folder"), dir.createSymlink("nowhere", "from/link")};
    // Not listed as a source; it travels inside its folder.
    dir.createFile("from/folder/inner", "i");

    TransferResult result;
    const int notices = qb::test::filesChangedDuring([&] { result = runTransfer(sources, dir / "to", false); });
    const QList<FilePath> expected = {dir / "to/a.txt", dir / "to/folder", dir / "to/link"};
    EXPECT_EQ(result.destinations, expected);
    EXPECT_TRUE(result.errors.isEmpty()) << qPrintable(result.errors.join('\n'));
    EXPECT_EQ(TestDir::readFile(dir / "to/folder/inner"), "i");
    EXPECT_TRUE(pathExists(dir / "from/a.txt"));
    EXPECT_GE(notices, 1);
    EXPECT_EQ(operations().undoTitle(), QStringLiteral("Desfazer Copiar"));
    // One step for each listed item. The file inside the folder has none, since undoing the folder
    // takes it along.
    EXPECT_EQ(newestSteps(),
        QList<UndoStep>({UndoStep::created(dir / "to/a.txt"), UndoStep::created(dir / "to/folder"),
            UndoStep::created(dir / "to/link")}));
}

TEST(Transfer, NamesOfOneFileInSeveralItemsStayOneFile)
{
    TestDir dir;
    dir.createDir("from");
    dir.createDir("to");
    const FilePath file = dir.createFile("from/a.txt", "shared");
    dir.createDir("from/folder");
    // Three names now lead to one inode: a listed file, a file inside a listed folder, and another
    // listed file. The copies can share one inode only if links are remembered across the whole
    // transfer and not item by item.
    ASSERT_EQ(::link(file.c_str(), (dir / "from/folder/b.txt").c_str()), 0);
    ASSERT_EQ(::link(file.c_str(), (dir / "from/c.txt").c_str()), 0);

    const TransferResult result = runTransfer({file, dir / "from/folder", dir / "from/c.txt"}, dir / "to", false);
    EXPECT_TRUE(result.errors.isEmpty()) << qPrintable(result.errors.join('\n'));
    const ino_t copy = inodeOf(dir / "to/a.txt");
    // Without this check, names in the target that were merely linked to the source's own inode
    // would pass the two comparisons below.
    EXPECT_NE(copy, inodeOf(file));
    EXPECT_EQ(inodeOf(dir / "to/folder/b.txt"), copy);
    EXPECT_EQ(inodeOf(dir / "to/c.txt"), copy);
    EXPECT_EQ(TestDir::readFile(dir / "to/c.txt"), "shared");
}

TEST(Transfer, CopyingIntoTheSameFolderMakesCopiesAndMovingThereDoesNothing)
{
    TestDir dir;
    const FilePath report = dir.createFile("Relatório.pdf", "r");
    // A copy beside its original gets the suffix before its extension. The second run finds that
    // name taken as well and goes on to “(2)”.
    EXPECT_EQ(runTransfer({report}, dir.path(), false).destinations, QList<FilePath>{dir / "Relatório - Cópia.pdf"});
    EXPECT_EQ(
        runTransfer({report}, dir.path(), false).destinations, QList<FilePath>{dir / "Relatório - Cópia (2).pdf"});

    // Taken after the two copies, so that only the move onto its own place could still change the
    // number.
    const qsizetype entries = operations().undoStack().size();
    TransferResult moved;
    const int notices = qb::test::filesChangedDuring([&] { moved = runTransfer({report}, dir.path(), true); });
    EXPECT_TRUE(moved.destinations.isEmpty());
    EXPECT_TRUE(moved.errors.isEmpty());
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(operations().undoStack().size(), entries);
}

TEST(Transfer, AMoveWithinAFileSystemIsARename)
{
    TestDir dir;
    const FilePath source = dir.createDir("folder");
    dir.createFile("folder/inner", "i");
    dir.createDir("to");
    // Remembered so that the same number at the new place, and again after the undo, shows that
    // the folder itself travelled and was not copied.
    const ino_t inode = inodeOf(source);
    QSignalSpy jobs(&operations(), &FileOperations::jobsChanged);

    const TransferResult result = runTransfer({source}, dir / "to", true);
    EXPECT_EQ(result.destinations, QList<FilePath>{dir / "to/folder"});
    EXPECT_EQ(inodeOf(dir / "to/folder"), inode);
    EXPECT_FALSE(pathExists(source));
    // Its job, there from the start, only looked at the source: it came and went.
    EXPECT_EQ(jobs.count(), 2);
    EXPECT_EQ(operations().undoTitle(), QStringLiteral("Desfazer Mover"));
    EXPECT_EQ(newestSteps(), QList<UndoStep>{UndoStep::moved(source, dir / "to/folder")});

    const UndoOutcome undone = qb::test::runUndo();
    EXPECT_TRUE(undone.errors.isEmpty());
    EXPECT_EQ(inodeOf(source), inode);
}

TEST(Transfer, AMoveThatTheSystemRefusesIsReported)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may move anything";
    TestDir dir;
    dir.createDir("locked");
    // The file goes in before the folder becomes 0555. Renaming an entry away needs write
    // permission on the folder that holds it, so the move is then refused.
    dir.createFile("locked/file", "f");
    ::chmod((dir / "locked").c_str(), 0555);
    dir.createDir("to");
    const TransferResult result = runTransfer({dir / "locked/file"}, dir / "to", true);
    EXPECT_TRUE(result.destinations.isEmpty());
    ASSERT_EQ(result.errors.size(), 1);
    // The message speaks of moving, not of copying: a refusal for lack of permission is reported
    // as it is and does not end in a copy.
    EXPECT_TRUE(result.errors[0].startsWith(QStringLiteral("Não foi possível mover “file”: ")))
        << qPrintable(result.errors[0]);
    EXPECT_TRUE(pathExists(dir / "locked/file"));
}

TEST(Transfer, AsksOnceAboutTakenNamesAndFollowsTheAnswer)
{
    // Each choice gets a fresh directory in which a.txt and c.txt are taken and b.txt is free.
    for (const ConflictChoice choice :
        {ConflictChoice::replace, ConflictChoice::skip, ConflictChoice::keepBoth, ConflictChoice::cancel}) {
        SCOPED_TRACE(int(choice));
        TestDir dir;
        dir.createDir("from");
        dir.createDir("to");
        const QList<FilePath> sources = {dir.createFile("from/a.txt", "new a"), dir.createFile("from/b.txt", "new b"),
            dir.createFile("from/c.txt", "new c")};
        dir.createFile("to/a.txt", "old a");
        dir.createFile("to/c.txt", "old c");
        const qsizetype entries = operations().undoStack().size();

        QStringList asked;
        const TransferResult result = runTransfer(sources, dir / "to", false, choice, &asked);
        // Both taken names come in a single question, in source order. The free b.txt is not
        // mentioned.
        EXPECT_EQ(asked, QStringList({QStringLiteral("a.txt"), QStringLiteral("c.txt")}));
        EXPECT_TRUE(result.errors.isEmpty()) << qPrintable(result.errors.join('\n'));
        // Cancel drops the whole transfer, the item without a conflict included. The missing b.txt
        // then reads as empty.
        EXPECT_EQ(TestDir::readFile(dir / "to/b.txt"), choice == ConflictChoice::cancel ? "" : "new b");

        switch (choice) {
        case ConflictChoice::replace: {
            EXPECT_EQ(result.destinations, QList<FilePath>({dir / "to/a.txt", dir / "to/b.txt", dir / "to/c.txt"}));
            EXPECT_EQ(TestDir::readFile(dir / "to/a.txt"), "new a");
            // Exactly the old a.txt and c.txt. Replace runs first in the loop because its undo
            // puts the copies in the trash too; the later choices do not look there.
            const std::vector<TrashedItem> trashed = trashedItems(*homeTrash());
            ASSERT_EQ(trashed.size(), 2u);
            for (const TrashedItem &item : trashed)
                EXPECT_TRUE(TestDir::readFile(item.path).startsWith("old ")) << item.path.c_str();
            // One undo puts the copies in the trash and brings the old items back.
            EXPECT_TRUE(qb::test::runUndo().errors.isEmpty());
            EXPECT_EQ(TestDir::readFile(dir / "to/a.txt"), "old a");
            EXPECT_EQ(TestDir::readFile(dir / "to/c.txt"), "old c");
            EXPECT_FALSE(pathExists(dir / "to/b.txt"));
            break;
        }
        case ConflictChoice::skip:
            EXPECT_EQ(result.destinations, QList<FilePath>{dir / "to/b.txt"});
            EXPECT_EQ(TestDir::readFile(dir / "to/a.txt"), "old a");
            break;
        case ConflictChoice::keepBoth:
            // The number goes before the extension, so a.txt becomes “a (2).txt”. Only the taken
            // names change, and b.txt keeps its own.
            EXPECT_EQ(
                result.destinations, QList<FilePath>({dir / "to/a (2).txt", dir / "to/b.txt", dir / "to/c (2).txt"}));
            EXPECT_EQ(TestDir::readFile(dir / "to/a (2).txt"), "new a");
            EXPECT_EQ(TestDir::readFile(dir / "to/a.txt"), "old a");
            break;
        case ConflictChoice::cancel:
            EXPECT_TRUE(result.destinations.isEmpty());
            EXPECT_FALSE(pathExists(dir / "to/b.txt"));
            // A cancelled transfer has nothing to take back, so it must not leave an entry in the
            // stack.
            EXPECT_EQ(operations().undoStack().size(), entries);
            break;
        }
    }
}

TEST(Transfer, AFolderNeverGoesIntoItself)
{
    TestDir dir;
    const FilePath folder = dir.createDir("folder");
    dir.createDir("folder/sub");
    dir.createFile("folder/file", "f");
    const FilePath other = dir.createFile("other", "o");
    // Leads into the folder under a path that does not begin with it, so comparing the paths as
    // text would miss that the target lies inside the source.
    dir.createSymlink("folder/sub", "alias");

    for (const bool move : {false, true}) {
        for (const FilePath &target : {dir / "folder", dir / "folder/sub", dir / "alias"}) {
            SCOPED_TRACE(target.c_str());
            const TransferResult result = runTransfer({folder, other}, target, move);
            // Only the folder is refused. One impossible item must not stop the others in the same
            // transfer.
            ASSERT_EQ(result.errors.size(), 1);
            EXPECT_EQ(result.errors[0],
                move ? QStringLiteral("Não é possível mover “folder” para dentro de si mesmo.")
                     : QStringLiteral("Não é possível copiar “folder” para dentro de si mesmo."));
            EXPECT_FALSE(pathExists(target.child(QByteArray("folder"))));
            // The other item still travelled; put things back as they were.
            ASSERT_EQ(result.destinations.size(), 1);
            // The next round needs “other” at its old address and its name free in the target. The
            // last two targets are one folder under two paths, so a copy left by the second would
            // be a conflict for the third.
            if (move)
                runTransfer(result.destinations, dir.path(), true);
            else
                ::unlink(result.destinations[0].c_str());
        }
    }
    EXPECT_EQ(TestDir::readFile(dir / "folder/file"), "f");
    EXPECT_EQ(TestDir::readFile(other), "o");
}

TEST(Transfer, ReplaceNeverTrashesTheSourceItself)
{
    TestDir dir;
    // The existing item contains the source.
    dir.createDir("x");
    // Sent to the top directory, this folder meets the name x, which belongs to its own parent.
    // Moving that parent to the trash would take the source with it.
    const FilePath inner = dir.createDir("x/x");
    dir.createFile("x/x/keep", "k");
    // The existing item is the source, reached through a symlinked folder.
    dir.createDir("real");
    const FilePath file = dir.createFile("real/a.txt", "a");
    // The file real/a.txt is also alias/a.txt: two different paths, one file. Replacing the second
    // would trash the first.
    dir.createSymlink("real", "alias");

    for (const bool move : {false, true}) {
        const TransferResult contained = runTransfer({inner}, dir.path(), move, ConflictChoice::replace);
        EXPECT_EQ(contained.errors,
            QStringList{QStringLiteral("Não é possível substituir “x”, porque ele contém o item que o substituiria.")});
        EXPECT_EQ(TestDir::readFile(dir / "x/x/keep"), "k");

        const TransferResult itself = runTransfer({file}, dir / "alias", move, ConflictChoice::replace);
        EXPECT_EQ(itself.errors, QStringList{QStringLiteral("Não é possível substituir “a.txt” por ele mesmo.")});
        EXPECT_EQ(TestDir::readFile(file), "a");
    }
    // Checked after both rounds, so it covers the copies and the moves, in either of which
    // trashing the existing item would have lost the source.
    EXPECT_TRUE(trashedItems(*homeTrash()).empty());
    // Keeping both is safe.
    EXPECT_EQ(runTransfer({file}, dir / "alias", false, ConflictChoice::keepBoth).destinations,
        QList<FilePath>{dir / "alias/a (2).txt"});
}

TEST(Transfer, AReplacedItemComesBackWhenItsReplacementFails)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    TestDir dir;
    dir.createDir("from");
    dir.createDir("from/folder");
    // Makes the copy fail inside the folder, so the replacement cannot be completed and the old
    // folder must be found in place.
    dir.createFile("from/folder/unreadable", "x", 0000);
    dir.createDir("to");
    dir.createDir("to/folder");
    dir.createFile("to/folder/old", "old");

    const TransferResult result = runTransfer({dir / "from/folder"}, dir / "to", false, ConflictChoice::replace);
    EXPECT_TRUE(result.destinations.isEmpty());
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors[0].startsWith(QStringLiteral("Não foi possível copiar “folder”: ")));
    // The error ends with the path of the failing file, counted from the listed item, so that it
    // can be found inside a large folder.
    EXPECT_TRUE(result.errors[0].endsWith(QStringLiteral("(folder/unreadable)"))) << qPrintable(result.errors[0]);
    EXPECT_EQ(TestDir::readFile(dir / "to/folder/old"), "old");
    EXPECT_TRUE(trashedItems(*homeTrash()).empty());
    // The trash keeps an info file beside each item. One left here would describe an item that is
    // back in its folder.
    EXPECT_TRUE(listDirectory(homeTrash()->info()).entries.empty());
    EXPECT_TRUE(operations().undoStack().isEmpty()) << "a step of a replacement that did not happen";
}

TEST(Transfer, AReplacedItemStaysWhenTheJobIsCancelled)
{
    TestDir dir;
    dir.createDir("from");
    const FilePath source = dir.createFile("from/file", "new");
    dir.createDir("to");
    dir.createFile("to/file", "old");
    // Cancel the job the moment it appears, before its sources were even looked at.
    QMetaObject::Connection connection = QObject::connect(&operations(), &FileOperations::jobsChanged, [] {
        for (FileJob *job : operations().jobs())
            job->cancel();
    });
    const TransferResult result = runTransfer({source}, dir / "to", false, ConflictChoice::replace);
    // The service lives on after this test, and the handler would cancel the jobs of later tests
    // as well.
    QObject::disconnect(connection);
    // A cancelled job is reported as an error, whereas answering the conflict question with cancel
    // gives none.
    EXPECT_EQ(result.errors, QStringList{QStringLiteral("Operação cancelada.")});
    EXPECT_EQ(TestDir::readFile(dir / "to/file"), "old");
    EXPECT_TRUE(trashedItems(*homeTrash()).empty());
    EXPECT_TRUE(operations().undoStack().isEmpty());
}

TEST(Transfer, ItemsOfOneNameGetDistinctNames)
{
    TestDir dir;
    dir.createDir("one");
    dir.createDir("two");
    dir.createDir("to");
    const QList<FilePath> sources = {dir.createFile("one/x", "1"), dir.createFile("two/x", "2")};

    // No question when only the items themselves clash.
    const TransferResult fresh = runTransfer(sources, dir / "to", false);
    // The first item takes the free name x, so the second finds it taken and becomes “x (2)”.
    EXPECT_EQ(fresh.destinations, QList<FilePath>({dir / "to/x", dir / "to/x (2)"}));
    EXPECT_TRUE(fresh.errors.isEmpty());

    // Keep both with an existing x: three distinct names.
    dir.createDir("again");
    // The folder is empty, so no answer is needed. This run fills it with x and “x (2)”, which
    // makes the next free numbers 3 and 4.
    const TransferResult kept = runTransfer(sources, dir / "again", false, std::nullopt);
    ASSERT_EQ(kept.destinations.size(), 2);
    const TransferResult both = runTransfer(sources, dir / "again", false, ConflictChoice::keepBoth);
    EXPECT_EQ(both.destinations, QList<FilePath>({dir / "again/x (3)", dir / "again/x (4)"}));
    EXPECT_EQ(TestDir::readFile(dir / "again/x (3)"), "1");
    EXPECT_EQ(TestDir::readFile(dir / "again/x (4)"), "2");

    // Replace replaces the existing item once; the second item never replaces the first.
    const TransferResult replaced = runTransfer(sources, dir / "to", false, ConflictChoice::replace);
    // The folder held x and “x (2)” from the first transfer. The first item replaces x; the second
    // finds x taken by the first and “x (2)” by the older copy, so it becomes “x (3)”.
    EXPECT_EQ(replaced.destinations, QList<FilePath>({dir / "to/x", dir / "to/x (3)"}));
    EXPECT_EQ(TestDir::readFile(dir / "to/x"), "1");
    EXPECT_EQ(TestDir::readFile(dir / "to/x (2)"), "2") << "the copy of an earlier transfer was replaced";
    EXPECT_EQ(TestDir::readFile(dir / "to/x (3)"), "2");
    // Only the old x was replaced. None of the transfers before it sent anything to the trash.
    EXPECT_EQ(trashedItems(*homeTrash()).size(), 1u);
}

TEST(Transfer, AnItemListedWithItsParentTravelsOnce)
{
    TestDir dir;
    const FilePath parent = dir.createDir("parent");
    const FilePath child = dir.createFile("parent/child", "c");
    dir.createDir("to");
    // The child comes before its parent, and the parent twice, so an item can be dropped only by
    // looking at the whole list and not just at what came before it.
    const TransferResult result = runTransfer({child, parent, parent}, dir / "to", false);
    EXPECT_EQ(result.destinations, QList<FilePath>{dir / "to/parent"});
    EXPECT_TRUE(result.errors.isEmpty());
    EXPECT_FALSE(pathExists(dir / "to/child"));
    EXPECT_EQ(TestDir::readFile(dir / "to/parent/child"), "c");
}

TEST(Transfer, QuestionsWaitTheirTurnAndClosedTabsAreAnsweredWithCancel)
{
    TestDir dir;
    dir.createDir("to");
    dir.createFile("to/a", "old");
    dir.createFile("to/b", "old");
    dir.createDir("from");
    const FilePath a = dir.createFile("from/a", "new");
    const FilePath b = dir.createFile("from/b", "new");
    const QUuid tabA = QUuid::createUuid(), tabB = QUuid::createUuid(), tabC = QUuid::createUuid();
    // Empty until the callback of each transfer has run. The callbacks write to these locals, so
    // all three are waited for before the test ends.
    std::optional<TransferResult> first, second, third;
    QSignalSpy questions(&operations(), &FileOperations::conflictChanged);

    // A question comes once its transfer has looked at its sources.
    operations().transfer({a}, dir / "to", false, tabA, nullptr, [&](const TransferResult &r) { first = r; });
    ASSERT_TRUE(qb::test::waitUntil([&] { return operations().hasConflict(); }));
    EXPECT_EQ(operations().conflict()->ownerId, tabA);
    operations().transfer({b}, dir / "to", false, tabB, nullptr, [&](const TransferResult &r) { second = r; });
    operations().transfer({a, b}, dir / "to", false, tabC, nullptr, [&](const TransferResult &r) { third = r; });

    // Tab B closes while its question waits, or is about to be asked: it is
    // cancelled, the others stay.
    operations().tabClosed(tabB);
    ASSERT_TRUE(qb::test::waitUntil([&] { return second.has_value(); }));
    // Closing the tab counts as answering cancel: no destinations and no errors, but the callback
    // is still called.
    EXPECT_TRUE(second->destinations.isEmpty());
    EXPECT_TRUE(second->errors.isEmpty());
    EXPECT_EQ(operations().conflict()->ownerId, tabA);

    // A copy, because the service may show another question as soon as this one is answered. The
    // second answer then goes to the old request and not to the one of tab C.
    const ConflictRequest shown = *operations().conflict();
    shown.resolve(ConflictChoice::keepBoth);
    shown.resolve(ConflictChoice::replace); // a second answer changes nothing
    ASSERT_TRUE(qb::test::waitUntil([&] { return first.has_value(); }));
    EXPECT_EQ(first->destinations, QList<FilePath>{dir / "to/a (2)"});
    ASSERT_TRUE(qb::test::waitUntil([&] { return operations().hasConflict(); }));
    EXPECT_EQ(operations().conflict()->ownerId, tabC);
    EXPECT_EQ(operations().conflict()->names, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    operations().conflict()->resolve(ConflictChoice::skip);
    ASSERT_TRUE(qb::test::waitUntil([&] { return third.has_value(); }));
    EXPECT_TRUE(third->destinations.isEmpty());
    EXPECT_FALSE(operations().hasConflict());
    EXPECT_EQ(TestDir::readFile(dir / "to/a"), "old");
    EXPECT_EQ(TestDir::readFile(dir / "to/b"), "old");
    // At the least, the question of tab A appears, that of tab C follows, and the last one goes.
    EXPECT_GE(questions.count(), 3);
}

TEST(Transfer, AGoneReceiverIsNotCalledBack)
{
    TestDir dir;
    dir.createDir("to");
    const FilePath file = dir.createFile("file", "f");
    bool called = false;
    auto *tab = new QObject;
    operations().transfer(
        {file}, dir / "to", false, QUuid::createUuid(), tab, [&](const TransferResult &) { called = true; });
    // The receiver goes before the test starts to wait, so the transfer ends without it.
    delete tab;
    // The file still has to arrive: a missing receiver silences the callback but does not stop the
    // transfer.
    ASSERT_TRUE(qb::test::waitUntil([&] { return pathExists(dir / "to/file") && operations().jobs().isEmpty(); }));
    // The flag proves something only after all pending work has finished, since a late callback
    // could otherwise still set it.
    ASSERT_TRUE(qb::test::waitForFileOperations());
    EXPECT_FALSE(called);
}

TEST(Transfer, ShortJobsNeverShowACard)
{
    TestDir dir;
    dir.createDir("to");
    const FilePath file = dir.createFile("file", "f");
    // A QPointer becomes null when its job is deleted, so a new job at the same address is not
    // mistaken for one already seen.
    std::vector<QPointer<FileJob>> seen;
    bool becameVisible = false;
    const QObject connection; // for this test only: the service outlives it
    QObject::connect(&operations(), &FileOperations::jobsChanged, &connection, [&] {
        for (FileJob *job : operations().jobs()) {
            // The signal comes when a job is added and again when one is removed. The check keeps
            // a job from being counted and connected twice.
            if (std::find(seen.begin(), seen.end(), job) == seen.end()) {
                seen.emplace_back(job);
                // This connection lasts as long as the job and writes to a local of the test, so
                // the job has to be gone before the test returns.
                QObject::connect(job, &FileJob::isVisibleChanged, [&] { becameVisible = true; });
            }
        }
    });
    runTransfer({file}, dir / "to", false);
    ASSERT_TRUE(qb::test::waitForFileOperations()); // its job is gone, and with it the card's delay
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_FALSE(becameVisible);
    EXPECT_TRUE(operations().jobs().isEmpty());
}

TEST(Transfer, AnItemThatCannotGoToTheTrashIsNotReplaced)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may move anything";
    TestDir dir;
    dir.createDir("from");
    const FilePath source = dir.createFile("from/a", "new");
    dir.createDir("to");
    // Created before its folder becomes 0555. After that the old item cannot leave for the trash,
    // and nothing new can be put in its place.
    dir.createFile("to/a", "old");
    ::chmod((dir / "to").c_str(), 0555);
    // The second round can reuse the same files, because a refused replacement leaves both the old
    // item and the source as they were.
    for (const bool move : {false, true}) {
        const TransferResult result = runTransfer({source}, dir / "to", move, ConflictChoice::replace);
        EXPECT_TRUE(result.destinations.isEmpty());
        ASSERT_FALSE(result.errors.isEmpty());
        EXPECT_TRUE(result.errors[0].startsWith(QStringLiteral("Não foi possível mover “a” para a Lixeira: ")))
            << qPrintable(result.errors[0]);
        // The copy route then fails on the item that stayed; the rename route drops it.
        EXPECT_EQ(result.errors.size(), move ? 1 : 2);
        EXPECT_EQ(TestDir::readFile(dir / "to/a"), "old");
        EXPECT_EQ(TestDir::readFile(source), "new");
    }
}
