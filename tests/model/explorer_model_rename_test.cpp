/*
 * Checks creating items, renaming one in place and renaming many at once, both in a plain folder
 * and during a search. Each test acts through the model, waits for the listing, then compares the
 * disk, the selection, the alert text and the newest undo entry. Undo entries collect in the
 * shared FileOperations stack, so tests where nothing should change compare its size before and
 * after. In a batch, names may be exchanged between items, so file contents, not names, tell which
 * item ended up where.
 */
#include "model/explorer_model.h"

#include "item_names.h"
#include "operations/file_operations.h"
#include "operations/operations_helpers.h"
#include "platform/fs/file_status.h"
#include "platform/fs/files_changed.h"
#include "searching_tab_test.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "support/listing_wait.h"

#include <QSignalSpy>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

namespace {

// Returns a copy of the newest entry. The stack must not be empty, as QList::last requires an
// element, so call this after an operation that is expected to record one.
UndoAction lastUndo()
{
    return FileOperations::shared().undoStack().last();
}

} // namespace

// With the plain name and (3) taken, the first free number is 2. After that the plain name, 2 and
// 3 are all in use, so the second call gets 4.
TEST(ExplorerModelNewItems, TakeTheFirstFreeNumberedName)
{
    TestDir dir;
    dir.createDir("Nova pasta");
    dir.createDir("Nova pasta (3)");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.newFolder(QStringLiteral("Nova pasta"));
    EXPECT_TRUE(qb::test::waitForListing(model));
    const FilePath created = dir / "Nova pasta (2)";
    // Looks at the entry itself without following links, so a symlink to a folder would not pass
    // as the new folder.
    const std::optional<FileStatus> status = statPath(created, FollowLinks::no);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->isDirectory());
    EXPECT_EQ(model.selection(), QSet<FilePath>{created});
    // A new item goes straight into inline renaming, selected and with its full numbered name as
    // the text to edit.
    EXPECT_EQ(model.inlineRenameURL(), created);
    EXPECT_EQ(model.renameText(), QStringLiteral("Nova pasta (2)"));
    EXPECT_TRUE(qb::test::itemNames(model.items()).contains("Nova pasta (2)")) << "the folder is listed again";
    EXPECT_EQ(lastUndo().title, QStringLiteral("Novo"));
    // The undo step names the path that was really created, including the number, and not the name
    // that was asked for.
    EXPECT_EQ(lastUndo().steps, QList<UndoStep>{UndoStep::created(created)});

    model.newFolder(QStringLiteral("Nova pasta"));
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_TRUE(pathExists(dir / "Nova pasta (4)"));
}

TEST(ExplorerModelNewItems, ANewTextDocumentIsEmptyAndNothingExistingIsTouched)
{
    TestDir dir;
    // A dangling symlink holds its name: creating through it would make its target.
    dir.createSymlink("elsewhere.txt", "Novo Documento de Texto.txt");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.newFile(QStringLiteral("Novo Documento de Texto"), QStringLiteral("txt"));
    EXPECT_TRUE(qb::test::waitForListing(model));
    // The number goes before the extension, so the file keeps its type: "(2).txt" and not ".txt
    // (2)".
    const FilePath created = dir / "Novo Documento de Texto (2).txt";
    EXPECT_EQ(TestDir::readFile(created), "");
    // Shows that nothing was written through the link, whose target would otherwise have come into
    // being.
    EXPECT_FALSE(pathExists(dir / "elsewhere.txt"));
    EXPECT_EQ(model.inlineRenameURL(), created);
}

TEST(ExplorerModelNewItems, AFolderThatRefusesNewItemsSetsTheAlert)
{
    TestDir dir;
    // Mode 0555 allows listing and entering the folder but not adding entries to it.
    const FilePath locked = dir.createDir("locked", 0555);
    // Root is not held back by the permission bits and would succeed in creating the file, so
    // there would be no failure to observe.
    if (::access(locked.c_str(), W_OK) == 0)
        GTEST_SKIP() << "running with a user that writes everywhere";
    ExplorerModel model(locked);
    EXPECT_TRUE(qb::test::waitForListing(model));
    const qsizetype undoEntries = FileOperations::shared().undoStack().size();
    model.newFile(QStringLiteral("Novo Documento de Texto"), QStringLiteral("txt"));
    EXPECT_TRUE(qb::test::waitForListing(model));
    ASSERT_TRUE(model.alertMessage());
    // Just the start is compared, because the reason after the colon depends on the error that was
    // reported.
    EXPECT_TRUE(
        model.alertMessage()->startsWith(QStringLiteral("Não foi possível criar “Novo Documento de Texto.txt”: ")))
        << qPrintable(*model.alertMessage());
    EXPECT_EQ(FileOperations::shared().undoStack().size(), undoEntries);
    // No item was made, so there is nothing for an inline editor to point at.
    EXPECT_FALSE(model.inlineRenameURL());
}

TEST(ExplorerModelRename, CommitsTheTrimmedTextAndSelectsTheItem)
{
    TestDir dir;
    const FilePath draft = dir.createFile("draft.txt", "content");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.setSelection({draft});
    model.renameSelection();
    EXPECT_EQ(model.inlineRenameURL(), draft);
    // The editor begins with the whole name, extension included.
    EXPECT_EQ(model.renameText(), QStringLiteral("draft.txt"));

    // Spaces and a tab at both ends must be dropped, so the file becomes "report.txt". The undo
    // step below also uses the trimmed path.
    model.setRenameText(QStringLiteral(" \treport.txt  "));
    model.commitRename();
    EXPECT_TRUE(qb::test::waitForListing(model));
    const FilePath report = dir / "report.txt";
    EXPECT_FALSE(model.inlineRenameURL());
    EXPECT_EQ(TestDir::readFile(report), "content");
    EXPECT_FALSE(pathExists(draft));
    // The old path no longer exists, so the selection has to move to the new one.
    EXPECT_EQ(model.selection(), QSet<FilePath>{report});
    EXPECT_EQ(lastUndo().title, QStringLiteral("Renomear"));
    EXPECT_EQ(lastUndo().steps, QList<UndoStep>{UndoStep::moved(draft, report)});
}

TEST(ExplorerModelRename, EmptyBlankOrUnchangedNamesChangeNothingAndSayNothing)
{
    TestDir dir;
    const FilePath a = dir.createFile("a.txt");
    // Byte E9 would open a three-byte sequence in UTF-8, but a dot follows, so the name is invalid
    // as text. The dot also ends the hex escape; a hex digit there would be read as part of it.
    const FilePath odd = dir.createFile("caf\xe9.txt");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // Counting signals also catches an alert that was set and then cleared, which reading the
    // final value would miss.
    QSignalSpy alerts(&model, &ExplorerModel::alertMessageChanged);
    const qsizetype undoEntries = FileOperations::shared().undoStack().size();
    // The last text differs from the current name by a leading space alone. Trimming comes before
    // the comparison, so it counts as unchanged too.
    for (const QString &text :
        {QString(), QStringLiteral("  \t "), QStringLiteral("a.txt"), QStringLiteral(" a.txt")}) {
        model.beginRename(a);
        model.setRenameText(text);
        model.commitRename();
        EXPECT_TRUE(qb::test::waitForListing(model));
        EXPECT_FALSE(model.inlineRenameURL());
    }
    // A name that is not UTF-8 is shown with a replacement character; committing it
    // as shown keeps the real bytes.
    model.beginRename(odd);
    // No text is set in between, so the commit works with the shown form. Taking that form as a
    // new name would replace byte E9 by the encoded replacement character.
    model.commitRename();
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(TestDir::namesIn(dir.path()), (QStringList{"a.txt", FilePath::displayText("caf\xe9.txt")}));
    EXPECT_TRUE(pathExists(odd));
    EXPECT_EQ(alerts.count(), 0);
    EXPECT_EQ(FileOperations::shared().undoStack().size(), undoEntries);
}

TEST(ExplorerModelRename, InvalidNamesShowWhyAndLeaveTheItem)
{
    TestDir dir;
    const FilePath a = dir.createFile("a.txt", "a");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    const struct {
        QString text;
        QString alert;
    } cases[] = {
        {"a/b", "O nome do arquivo não pode conter o caractere /"},
        {"..", "“..” não pode ser usado como nome de arquivo."},
        {QString(256, 'x'), "O nome do arquivo é longo demais."},
        {QString(128, QChar(0x00E9)), "O nome do arquivo é longo demais."}, // 128 characters, 256 bytes
    };
    for (const auto &row : cases) {
        // A refused name also closes the inline editor, so each round has to open it again.
        model.beginRename(a);
        model.setRenameText(row.text);
        model.commitRename();
        EXPECT_TRUE(qb::test::waitForListing(model));
        EXPECT_FALSE(model.inlineRenameURL());
        EXPECT_EQ(model.alertMessage(), row.alert);
        EXPECT_EQ(TestDir::namesIn(dir.path()), QStringList{"a.txt"});
    }
    // A colon is an ordinary character here.
    model.beginRename(a);
    model.setRenameText(QStringLiteral("10:30.txt"));
    model.commitRename();
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_TRUE(pathExists(dir / "10:30.txt"));
}

// A plain POSIX rename would silently replace b.txt. The check of both contents shows that a taken
// name is refused and not overwritten.
TEST(ExplorerModelRename, ATakenNameFailsAndBothItemsStayIntact)
{
    TestDir dir;
    const FilePath a = dir.createFile("a.txt", "first");
    const FilePath b = dir.createFile("b.txt", "second");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.beginRename(a);
    model.setRenameText(QStringLiteral("b.txt"));
    model.commitRename();
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(
        model.alertMessage(), QStringLiteral("Não foi possível renomear “a.txt”: já existe um item chamado “b.txt”"));
    EXPECT_EQ(TestDir::readFile(a), "first");
    EXPECT_EQ(TestDir::readFile(b), "second");
}

TEST(ExplorerModelRename, SeveralSelectedItemsOpenTheBatchSheetInDisplayOrder)
{
    TestDir dir;
    const FilePath c = dir.createFile("c.txt");
    const FilePath a = dir.createFile("a.txt");
    const FilePath folder = dir.createDir("z");
    dir.createFile("b.txt");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // The selection is a set without order, and "gone" is not among the listed items. The sheet
    // must drop it and arrange the rest as displayed: the folder z first, then a.txt and c.txt.
    model.setSelection({c, a, folder, dir / "gone"});
    model.renameSelection();
    ASSERT_TRUE(model.batchRename());
    EXPECT_EQ(qb::test::itemNames(model.batchRename()->items), (QStringList{"z", "a.txt", "c.txt"}));
    EXPECT_FALSE(model.inlineRenameURL());

    // Closes the sheet so that the last check can tell whether it opens again. With a special page
    // covering the folder, renaming the selection must do nothing.
    model.setBatchRename(std::nullopt);
    model.showMonitorPage();
    model.renameSelection();
    EXPECT_FALSE(model.batchRename());
}

TEST(ExplorerModelBatchRename, ItemsCanSwapNames)
{
    TestDir dir;
    const FilePath a = dir.createFile("a", "was a");
    const FilePath b = dir.createFile("b", "was b");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // Connected after the first listing and before the batch, so a notice delivered while waiting
    // for the new listing is still recorded.
    QSignalSpy notices(&FilesChanged::instance(), &FilesChanged::filesChanged);
    // Each pair is the present path and the wanted name. Both names are in use at the start, so
    // neither file can move directly to its goal without displacing the other.
    model.applyBatchRename({{a, "b"}, {b, "a"}});
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(TestDir::readFile(a), "was b");
    EXPECT_EQ(TestDir::readFile(b), "was a");
    EXPECT_EQ(TestDir::namesIn(dir.path()), (QStringList{"a", "b"}));
    EXPECT_EQ(model.selection(), (QSet<FilePath>{a, b}));
    EXPECT_FALSE(model.alertMessage());
    EXPECT_EQ(lastUndo().title, QStringLiteral("Renomear"));
    // The steps state the net moves, a to b and b to a. A temporary name used on the way does not
    // appear in them.
    EXPECT_EQ(lastUndo().steps, (QList<UndoStep>{UndoStep::moved(a, b), UndoStep::moved(b, a)}));
    // Waiting for the listing ran the event loop, which may have delivered it already.
    EXPECT_TRUE(!notices.isEmpty() || notices.wait(2000));
}

// Every exchange of names among three and among four items: swaps, chains through a
// name another item leaves, rotations. Undo brings every item back to its own name, a
// second rename (the same again) and its undo too, and no temporary name is left.
TEST(ExplorerModelBatchRename, EveryPermutationOfNamesUndoesAndRedoes)
{
    for (const QList<QByteArray> &names : {QList<QByteArray>{"a", "b", "c"}, QList<QByteArray>{"a", "b", "c", "d"}}) {
        // next_permutation walks upward from sorted order and returns false after the last one, so
        // the names must start sorted. The call comes before the body, which skips the unchanged
        // order: 5 orders for three names and 23 for four.
        QList<QByteArray> order = names;
        while (std::next_permutation(order.begin(), order.end())) {
            const QString label = QString::fromLatin1(names.join() + " → " + order.join());
            TestDir dir;
            QList<std::pair<FilePath, QByteArray>> renames;
            // Each file's content records the name it started with, so it can still be identified
            // after the names have been exchanged.
            for (qsizetype i = 0; i < names.size(); ++i)
                renames.append({dir.createFile(names[i], "was " + names[i]), order[i]});
            // An exchange leaves the set of names as it was, so this one list serves after every
            // rename and every undo. A leftover temporary name would show as an extra entry.
            const QStringList listed = TestDir::namesIn(dir.path());
            ExplorerModel model(dir.path());
            EXPECT_TRUE(qb::test::waitForListing(model));
            // Entry i of the argument is the name now held by the item that began as names[i]. For
            // the order b, c, a, file b must read "was a", c "was b" and a "was c".
            const auto expectNames = [&](const QList<QByteArray> &now, const char *when) {
                EXPECT_EQ(TestDir::namesIn(dir.path()), listed) << qPrintable(label) << ", " << when;
                for (qsizetype i = 0; i < names.size(); ++i) {
                    EXPECT_EQ(TestDir::readFile(dir / now[i]), "was " + names[i]) << qPrintable(label) << ", " << when;
                }
            };

            // The second round reuses the same pairs, which works only because the undo put every
            // item back at the path those pairs name.
            for (const char *round : {"first", "again"}) {
                model.applyBatchRename(renames);
                EXPECT_TRUE(qb::test::waitForListing(model));
                EXPECT_FALSE(model.alertMessage()) << qPrintable(label);
                expectNames(order, round);
                // Undo runs on the shared stack, where the batch just applied is the newest entry.
                // It has to finish before the next round adds another.
                const UndoOutcome undone = qb::test::runUndo();
                EXPECT_TRUE(undone.errors.isEmpty())
                    << qPrintable(label) << ": " << qPrintable(undone.errors.join('\n'));
                expectNames(names, round);
            }
        }
    }
}

TEST(ExplorerModelBatchRename, TheSecondOfTwoEqualNamesIsReportedAndKeepsItsName)
{
    TestDir dir;
    const FilePath a = dir.createFile("a.txt", "A");
    const FilePath b = dir.createFile("b.txt", "B");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // Order decides: a.txt comes first and gets the name, so b.txt finds it taken and stays where
    // it was.
    model.applyBatchRename({{a, "same.txt"}, {b, "same.txt"}});
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(TestDir::readFile(dir / "same.txt"), "A");
    EXPECT_EQ(TestDir::readFile(b), "B");
    EXPECT_EQ(TestDir::namesIn(dir.path()), (QStringList{"b.txt", "same.txt"})) << "no temporary name is left";
    EXPECT_EQ(model.alertMessage(), QStringLiteral("b.txt: já existe um item chamado “same.txt”"));
    // Selection and undo cover just the item that moved. Including b.txt would let undo try to
    // reverse a rename that never happened.
    EXPECT_EQ(model.selection(), QSet<FilePath>{dir / "same.txt"});
    EXPECT_EQ(lastUndo().steps, QList<UndoStep>{UndoStep::moved(a, dir / "same.txt")});
}

TEST(ExplorerModelBatchRename, AnUnchangedNameIsNoChangeAndKeepsItsBytes)
{
    TestDir dir;
    const FilePath odd = dir.createFile("caf\xe9.txt", "odd");
    const FilePath a = dir.createFile("a.txt");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    const qsizetype undoEntries = FileOperations::shared().undoStack().size();
    // Batch names are bytes, not text, so the odd name can be compared exactly with the existing
    // one and recognised as unchanged.
    model.applyBatchRename({{odd, "caf\xe9.txt"}, {a, "a.txt"}});
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(TestDir::readFile(odd), "odd");
    EXPECT_TRUE(pathExists(a));
    EXPECT_FALSE(model.alertMessage());
    EXPECT_EQ(FileOperations::shared().undoStack().size(), undoEntries) << "no step that could not be undone";
}

TEST(ExplorerModelBatchRename, AnItemWhoseOldNameWasTakenByTheBatchGetsAFreeOne)
{
    TestDir dir;
    const FilePath a = dir.createFile("a", "A");
    const FilePath c = dir.createFile("c", "C");
    dir.createFile("b", "B");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // c takes the name a; a cannot become b, which exists, nor go back to a.
    model.applyBatchRename({{c, "a"}, {a, "b"}});
    EXPECT_TRUE(qb::test::waitForListing(model));
    // File c holds "a" by the time the other item fails to become "b", so that item falls back to
    // the first free numbered form of its old name, "a (2)".
    EXPECT_EQ(TestDir::namesIn(dir.path()), (QStringList{"a", "a (2)", "b"})) << "no temporary name is left";
    EXPECT_EQ(TestDir::readFile(dir / "a"), "C");
    EXPECT_EQ(TestDir::readFile(dir / "a (2)"), "A");
    EXPECT_EQ(TestDir::readFile(dir / "b"), "B");
    // The line starts with the old name, as the user knows it, then gives the reason and the name
    // the item ended up with.
    EXPECT_EQ(model.alertMessage(), QStringLiteral("a: já existe um item chamado “b”; ficou como “a (2)”"));
    // The path a now belongs to the file that was c. The item moved aside to "a (2)" did not get
    // its wanted name and is not selected.
    EXPECT_EQ(model.selection(), QSet<FilePath>{a});
    EXPECT_EQ(lastUndo().steps, QList<UndoStep>{UndoStep::moved(c, a)});
}

TEST(ExplorerModelBatchRename, InvalidNamesAndFailedMovesAreReportedInOrder)
{
    TestDir dir;
    const FilePath a = dir.createFile("a.txt", "A");
    const FilePath b = dir.createFile("b.txt", "B");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    const qsizetype undoEntries = FileOperations::shared().undoStack().size();
    // Something is selected beforehand, so the empty selection at the end shows that the batch
    // replaces it with the renamed items, of which there are none.
    model.setSelection({a});
    // Three different failures in one batch: a slash in the name, a source that does not exist,
    // and a reserved name. One failure must not stop the entries after it.
    model.applyBatchRename({{a, "x/y"}, {dir / "gone.txt", "g.txt"}, {b, "."}});
    EXPECT_TRUE(qb::test::waitForListing(model));
    ASSERT_TRUE(model.alertMessage());
    const QStringList lines = model.alertMessage()->split('\n');
    // Asserts the count before indexing, since a shorter list would make the accesses below go out
    // of range. There is one line per failed item, in the order given.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("a.txt: O nome do arquivo não pode conter o caractere /"));
    // The rest of this line is the reason for the failed move, so just the item's name in front is
    // fixed here.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("gone.txt: "))) << qPrintable(lines[1]);
    EXPECT_EQ(lines[2], QStringLiteral("b.txt: “.” não pode ser usado como nome de arquivo."));
    EXPECT_EQ(TestDir::namesIn(dir.path()), (QStringList{"a.txt", "b.txt"}));
    EXPECT_TRUE(model.selection().isEmpty());
    EXPECT_EQ(FileOperations::shared().undoStack().size(), undoEntries) << "nothing changed, nothing to undo";
}

// During a search.
class ExplorerModelRenameInSearch : public qb::test::SearchingTabTest { };

TEST_F(ExplorerModelRenameInSearch, ARenamedResultIsReplacedInPlace)
{
    dir.createDir("sub");
    // The match lies in a subfolder of the folder shown. Its new path must stay in "sub" and not
    // be built from the tab's own folder.
    const FilePath report = dir.createFile("sub/relatorio.txt", "r");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    searchFor(model, QStringLiteral("relatorio"));
    ASSERT_EQ(model.searchResults().size(), 1);

    model.beginRename(report);
    model.setRenameText(QStringLiteral("relatorio final.txt"));
    model.commitRename();
    EXPECT_TRUE(qb::test::waitForListing(model));
    const FilePath renamed = dir / "sub/relatorio final.txt";
    ASSERT_EQ(model.searchResults().size(), 1);
    // The result row is updated in both path and name while the search stays active, so the list
    // does not keep pointing at a file that has gone.
    EXPECT_EQ(model.searchResults()[0].url, renamed);
    EXPECT_EQ(model.searchResults()[0].name, QStringLiteral("relatorio final.txt"));
    EXPECT_TRUE(model.isSearchActive());
    EXPECT_EQ(model.selection(), QSet<FilePath>{renamed});
}

TEST_F(ExplorerModelRenameInSearch, ANewItemEndsTheSearchAndGoesIntoTheFolder)
{
    dir.createFile("nota.txt");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    searchFor(model, QStringLiteral("nota"));
    // The new folder's name does not contain the search text, so it would not appear among the
    // results. Ending the search brings back the folder listing, where it can be selected and
    // renamed.
    model.newFolder(QStringLiteral("Nova pasta"));
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_FALSE(model.isSearchActive());
    // The text is cleared along with the active state, so the search field does not keep a query
    // that no longer applies.
    EXPECT_TRUE(model.searchText().isEmpty());
    EXPECT_TRUE(pathExists(dir / "Nova pasta"));
    EXPECT_EQ(model.inlineRenameURL(), dir / "Nova pasta");
}
