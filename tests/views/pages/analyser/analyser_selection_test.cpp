// Picking analysed items and moving them to the Trash: what a click does to the
// selection, what the question says, and what a confirmed move leaves behind.
#include "views/pages/analyser/analyser_selection.h"

#include "analyser_fixture.h"
#include "operations/file_operations.h"
#include "platform/fs/file_status.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace qb;
using qb::test::TestDir;

namespace {

// No file is made at these paths: the tests that use them hand each size to the selection
// themselves.
const FilePath a("/data/a.mov");
const FilePath b("/data/b.iso");
const FilePath c("/data/c");
const FilePath d("/data/d.txt");

} // namespace

TEST(AnalyserSelection, APlainClickPicksOneItemAndACtrlClickToggles)
{
    AnalyserSelection selection;
    // Counts the signals, so the last check can tell a click that changed something from one that
    // did not.
    QSignalSpy changed(&selection, &AnalyserSelection::changed);
    const auto picked = [&] { return selection.items(); };

    selection.select(a, 100, Qt::NoModifier);
    EXPECT_EQ(picked(), (AnalyserSelection::Items{{a, 100}}));
    // The size differs on purpose: 100 must stay recorded, so the repeated click neither adds a
    // second entry nor overwrites the first.
    selection.select(a, 999, Qt::NoModifier);
    EXPECT_EQ(picked(), (AnalyserSelection::Items{{a, 100}})) << "the same lone item again changes nothing";
    selection.select(b, 200, Qt::ControlModifier);
    selection.select(c, 300, Qt::ControlModifier);
    EXPECT_EQ(picked(), (AnalyserSelection::Items{{a, 100}, {b, 200}, {c, 300}}));
    EXPECT_EQ(selection.totalSize(), 600);
    // b is in the selection, so Ctrl takes it out; a and c keep their order and their sizes.
    selection.select(b, 200, Qt::ControlModifier);
    EXPECT_EQ(picked(), (AnalyserSelection::Items{{a, 100}, {c, 300}}));
    selection.select(d, 5, Qt::NoModifier);
    EXPECT_EQ(picked(), (AnalyserSelection::Items{{d, 5}})) << "a plain click replaces the whole selection";
    EXPECT_EQ(selection.single(), d);
    selection.select(d, 5, Qt::ControlModifier);
    EXPECT_TRUE(selection.isEmpty()) << "Ctrl on the only item empties the selection";
    // Seven clicks, six signals: the silent one is the second plain click on a.
    EXPECT_EQ(changed.size(), 6);
}

TEST(AnalyserSelection, TheQuestionCoversTheSelectionOnlyWhenTheItemIsPartOfIt)
{
    AnalyserSelection selection;
    EXPECT_EQ(selection.trashRequest(std::nullopt), std::nullopt) << "nothing selected: nothing to ask";
    // The sizes add up to 1,500,000 + 2,000,000 + 500,000 = 4,000,000 bytes, which the question
    // further down writes as 4 MB.
    selection.select(a, 1'500'000, Qt::NoModifier);
    selection.select(b, 2'000'000, Qt::ControlModifier);
    selection.select(c, 500'000, Qt::ControlModifier);

    // An item outside the selection is asked about alone, by name, without a size:
    // its size is not recorded.
    const std::optional<QSet<FilePath>> alone = selection.trashRequest(d);
    ASSERT_EQ(alone, QSet<FilePath>{d});
    EXPECT_EQ(AnalyserSelection::trashButtonText(*alone), QStringLiteral("Mover para a Lixeira"));
    EXPECT_EQ(selection.trashMessage(*alone),
        QStringLiteral("“d.txt” vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for "
                       "esvaziada. Dá para desfazer com Ctrl+Z."));

    // One of the three: all three, with their summed size.
    const std::optional<QSet<FilePath>> all = selection.trashRequest(b);
    ASSERT_EQ(all, (QSet<FilePath>{a, b, c}));
    EXPECT_EQ(AnalyserSelection::trashButtonText(*all), QStringLiteral("Mover 3 itens para a Lixeira"));
    EXPECT_EQ(selection.trashMessage(*all),
        QStringLiteral("3 itens (4 MB) vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for "
                       "esvaziada. Dá para desfazer com Ctrl+Z."));
    // Without an item the request stands for the selection itself, so it gives the same set as a
    // request for one of its members.
    EXPECT_EQ(selection.trashRequest(std::nullopt), all);

    // A selected item recorded at 0 bytes has no size to tell.
    selection.select(d, 0, Qt::NoModifier);
    // The plain click left d alone, so the total is 0 and the bracketed size must be missing from
    // the text. Looking for the bracket is enough to tell.
    EXPECT_FALSE(selection.trashMessage({d}).contains(u'(')) << selection.trashMessage({d}).toStdString();
}

namespace {

// Moves `urls` to the trash through the selection, and waits until the moves ended.
std::optional<QString> trashed(AnalyserSelection &selection, const QSet<FilePath> &urls, DiskUsageModel &usage)
{
    // The outer optional tells whether the callback has run, the inner one is its answer: nullopt
    // when no move failed, otherwise the text to show.
    std::optional<std::optional<QString>> failures;
    selection.performTrash(urls, usage, [&](const std::optional<QString> &answer) { failures = answer; });
    // Checked before the wait: performTrash must return with the selection still filled and empty
    // it later, when it reports the outcome.
    EXPECT_FALSE(selection.isEmpty()) << "the items leave the selection once the moves ended";
    EXPECT_TRUE(qb::test::waitUntil([&] { return failures.has_value(); }, 10000));
    // A run that never answered becomes a text, so it cannot pass for the nullopt of a run without
    // failures.
    return failures.value_or(QStringLiteral("no answer"));
}

} // namespace

TEST(AnalyserSelection, OneFailureOfTwoLeavesTheOtherTrashedBothDeselectedAndOneLineToRead)
{
    TestDir dir;
    const FilePath root = dir.createDir("home");
    const FilePath movie = dir.createFile("home/movie.mkv", QByteArray(50000, 'm'));
    dir.createDir("home/locked");
    const FilePath stuck = dir.createFile("home/locked/stuck.iso", QByteArray(40000, 's'));
    std::unique_ptr<DiskUsageModel> usage = qb::test::analysed(root);
    // Taking an entry out of a folder needs write permission on that folder, so stuck.iso cannot
    // leave while movie.mkv, directly in home, can. This holds only for a user without root's
    // privileges. The mode is given back right after the move, before any ASSERT could end the
    // test.
    ASSERT_EQ(::chmod((dir / "home/locked").c_str(), 0555), 0);

    AnalyserSelection selection;
    selection.select(movie, 50000, Qt::NoModifier);
    selection.select(stuck, 40000, Qt::ControlModifier);
    const std::optional<QString> failures = trashed(selection, {movie, stuck}, *usage);
    ::chmod((dir / "home/locked").c_str(), 0755);

    EXPECT_FALSE(pathExists(movie));
    EXPECT_TRUE(pathExists(stuck));
    EXPECT_TRUE(selection.isEmpty()) << "both leave the selection, moved or not";
    ASSERT_TRUE(failures);
    // No line break means a single line: the film that did move adds nothing to the text.
    EXPECT_EQ(failures->count(u'\n'), 0) << failures->toStdString();
    // Only the name in front is compared; what follows the colon is the reason and is left open.
    EXPECT_TRUE(failures->startsWith(QStringLiteral("stuck.iso: "))) << failures->toStdString();

    // Ctrl+Z brings the moved one back.
    bool undone = false;
    // The undo ends later and its callback writes to a local variable, so the test waits for it
    // before it looks at the disk.
    FileOperations::shared().undo(nullptr, [&](const UndoOutcome &) { undone = true; });
    ASSERT_TRUE(qb::test::waitUntil([&] { return undone; }));
    EXPECT_TRUE(pathExists(movie));
}

TEST(AnalyserSelection, AnItemInsideASelectedFolderLeavesWithItUnreported)
{
    TestDir dir;
    const FilePath root = dir.createDir("home");
    const FilePath project = dir.createDir("home/project");
    const FilePath inner = dir.createFile("home/project/big.bin", QByteArray(60000, 'b'));
    const FilePath other = dir.createFile("home/other.bin", QByteArray(30000, 'o'));
    std::unique_ptr<DiskUsageModel> usage = qb::test::analysed(root);
    // The stack belongs to the shared instance and may hold entries of earlier tests, so the check
    // at the end compares with this count and not with a fixed number.
    const qsizetype undoEntries = FileOperations::shared().undoStack().size();

    AnalyserSelection selection;
    // The file is picked before the folder that holds it, so the order of the clicks does not put
    // the folder first.
    selection.select(inner, 60000, Qt::NoModifier);
    selection.select(project, 60000, Qt::ControlModifier);
    selection.select(other, 30000, Qt::ControlModifier);
    // Once the folder has moved, big.bin is no longer at its path. That must not count as a
    // failure, hence nullopt.
    EXPECT_EQ(trashed(selection, {inner, project, other}, *usage), std::nullopt);

    EXPECT_FALSE(pathExists(project));
    EXPECT_FALSE(pathExists(other));
    EXPECT_TRUE(selection.isEmpty());
    // Three items were selected but only two moves can be undone: big.bin has no entry of its own.
    EXPECT_EQ(FileOperations::shared().undoStack().size(), undoEntries + 2) << "the folder once, the file once";
    // Nothing is left below home, and the stored result must say so without a new scan. The
    // folder's size already includes big.bin, which must not be subtracted twice.
    EXPECT_EQ(usage->result()->root->size, 0);
}
