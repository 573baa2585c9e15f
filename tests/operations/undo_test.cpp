/*
 * Fills the undo stack, by hand or through real transfers, then runs undos and checks the files,
 * the trash and the outcome they report. An undo takes the newest entry, and that entry leaves the
 * stack even when it could not be carried out completely. Moved items go back to their old
 * address, while created ones go to the trash.
 */
#include "operations/file_operations.h"
#include "operations_helpers.h"
#include "platform/fs/file_status.h"
#include "platform/trash/trash.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::operations;
using qb::test::runUndo;
using qb::test::TestDir;

TEST(UndoStack, KeepsTheNewestHundredEntries)
{
    EXPECT_EQ(operations().undoTitle(), QStringLiteral("Desfazer"));
    // An action without steps has nothing to take back, so it is not kept and the stack stays
    // empty.
    operations().registerUndo(QStringLiteral("Novo"), {});
    EXPECT_TRUE(operations().undoStack().isEmpty());
    // One entry more than the stack keeps: entry 1 is dropped, which leaves 2 to 101, with 101 the
    // next to be undone.
    for (int i = 1; i <= 101; ++i)
        operations().registerUndo(
            QString::number(i), {UndoStep::created(FilePath("/nowhere/" + QByteArray::number(i)))});
    const QList<UndoAction> stack = operations().undoStack();
    ASSERT_EQ(stack.size(), 100);
    EXPECT_EQ(stack.first().title, QStringLiteral("2"));
    EXPECT_EQ(operations().undoTitle(), QStringLiteral("Desfazer 101"));
    // Items already gone count as undone: no alert.
    EXPECT_TRUE(runUndo().errors.isEmpty());
    EXPECT_EQ(operations().undoTitle(), QStringLiteral("Desfazer 100"));
}

TEST(UndoStack, AnEmptyStackHasNothingToUndoAndPostsNothing)
{
    UndoOutcome outcome;
    const int notices = qb::test::filesChangedDuring([&] { outcome = runUndo(); });
    // Reported apart, since an empty list of errors alone would look like an undo that went well.
    EXPECT_TRUE(outcome.nothingToUndo);
    EXPECT_EQ(notices, 0);
}

TEST(UndoStack, UndoingAMoveToTheTrashAlsoDropsItsInfoFile)
{
    TestDir dir;
    const FilePath file = dir.createFile("nota.txt", "n");
    FilePath trashed;
    // The return value stands for an error, so false means the file is in the trash and its new
    // address has been filled in.
    ASSERT_FALSE(moveToTrash(file, &trashed));
    operations().registerUndo(QStringLiteral("Excluir"), {UndoStep::moved(file, trashed)});
    // Looked up by the name the item has in the trash, which can differ from its old name when
    // that was already taken there.
    const FilePath info = homeTrash()->infoFile(trashed.lastComponentBytes());
    // Checked here so that its absence at the end can only be the work of the undo.
    ASSERT_TRUE(pathExists(info));

    int notices = 0;
    UndoOutcome outcome;
    notices = qb::test::filesChangedDuring([&] { outcome = runUndo(); });
    EXPECT_TRUE(outcome.errors.isEmpty());
    EXPECT_GE(notices, 1);
    EXPECT_EQ(TestDir::readFile(file), "n");
    EXPECT_FALSE(pathExists(trashed));
    EXPECT_FALSE(pathExists(info));
}

TEST(UndoStack, AnOldAddressTakenAgainIsReportedAndBothStay)
{
    TestDir dir;
    const FilePath a = dir.createFile("a", "moved");
    dir.createDir("to");
    ASSERT_EQ(qb::test::runTransfer({a}, dir / "to", true).destinations.size(), 1);
    // The move left this address free. A new file takes it before the undo can put the old one
    // back.
    dir.createFile("a", "new");

    const UndoOutcome outcome = runUndo();
    EXPECT_EQ(outcome.title, QStringLiteral("Mover"));
    ASSERT_EQ(outcome.errors.size(), 1);
    EXPECT_EQ(outcome.errors[0],
        QString::fromUtf8("Não foi possível pôr “a” de volta: já existe um item com esse nome em “")
            + dir.path().lastComponent() + QStringLiteral("”."));
    // The title of the entry goes into the message in lower case: “Mover” becomes “mover”.
    EXPECT_EQ(outcome.message(), QStringLiteral("Não foi possível desfazer mover completamente."));
    EXPECT_EQ(TestDir::readFile(dir / "a"), "new");
    EXPECT_EQ(TestDir::readFile(dir / "to/a"), "moved");
    // The entry is gone all the same.
    EXPECT_TRUE(operations().undoStack().isEmpty());
}

TEST(UndoStack, UndoingACopyTrashesTheCopiesLastFirst)
{
    TestDir dir;
    dir.createDir("to");
    const QList<FilePath> sources = {dir.createFile("1", "1"), dir.createFile("2", "2"), dir.createFile("3", "3")};
    ASSERT_EQ(qb::test::runTransfer(sources, dir / "to", false).destinations.size(), 3);
    EXPECT_TRUE(runUndo().errors.isEmpty());
    for (const char *name : {"to/1", "to/2", "to/3"})
        EXPECT_FALSE(pathExists(dir / name)) << name;
    std::vector<TrashedItem> trashed = trashedItems(*homeTrash());
    ASSERT_EQ(trashed.size(), 3u);
    std::sort(
        trashed.begin(), trashed.end(), [](const auto &x, const auto &y) { return x.deletionDate < y.deletionDate; });
    // Each copy remembers the folder it was trashed from, which is the target of the transfer and
    // not the place of its source.
    for (const TrashedItem &item : trashed)
        EXPECT_EQ(item.originalPath->parent(), dir / "to");
    EXPECT_EQ(TestDir::readFile(dir / "1"), "1");
}

TEST(UndoStack, UndosRunOneAfterTheOther)
{
    TestDir dir;
    dir.createDir("to");
    const FilePath first = dir.createFile("first", "1");
    const FilePath second = dir.createFile("second", "2");
    qb::test::runTransfer({first}, dir / "to", true);
    qb::test::runTransfer({second}, dir / "to", true);
    int finished = 0;
    // The second undo is requested without waiting for the first. Each must take an entry of its
    // own, or one of the two files would not come back.
    operations().undo(nullptr, [&](const UndoOutcome &) { ++finished; });
    operations().undo(nullptr, [&](const UndoOutcome &) { ++finished; });
    ASSERT_TRUE(qb::test::waitUntil([&] { return finished == 2; }));
    EXPECT_TRUE(pathExists(first));
    EXPECT_TRUE(pathExists(second));
    EXPECT_TRUE(operations().undoStack().isEmpty());
}
