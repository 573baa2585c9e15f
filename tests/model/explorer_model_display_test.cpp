/*
 * Checks how a folder's listing turns into what the user sees: sorting, filtering by search text,
 * caching of the displayed rows, and selection. Each test fills a folder, waits for the model to
 * list it, then changes one setting and compares names in order. The sort order and the search
 * text shape displayedItems() but leave items() alone, and the selection tests rely on that
 * difference.
 */
#include "model/explorer_model.h"

#include "item_names.h"
#include "support/test_dir.h"
#include "support/listing_wait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::itemNames;
using qb::test::TestDir;

namespace {

// A folder with a.txt and B.txt beside the folder Z.
struct SmallFolder {
    // The names mix cases on purpose of the sort: by bytes "B.txt" would come before "a.txt",
    // while ignoring case it comes after. The files hold 10 and 2 bytes.
    SmallFolder()
    {
        dir.createFile("a.txt", "1234567890");
        dir.createFile("B.txt", "12");
        dir.createDir("Z");
    }
    TestDir dir;
};

} // namespace

TEST(ExplorerModelDisplay, FoldersComeFirstInEitherDirection)
{
    SmallFolder folder;
    ExplorerModel model(folder.dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(model.sortField(), SortField::name);
    EXPECT_TRUE(model.sortAscending());
    EXPECT_EQ(itemNames(model.displayedItems()), (QStringList{"Z", "a.txt", "B.txt"}));
    model.setSortAscending(false);
    // Only the files swap places. The folder stays on top, so the direction applies within each
    // group and not to the list as a whole.
    EXPECT_EQ(itemNames(model.displayedItems()), (QStringList{"Z", "B.txt", "a.txt"}));
}

TEST(ExplorerModelDisplay, SortFieldKeepsTheDirectionAndNameBreaksTiesAscending)
{
    TestDir dir;
    dir.createFile("b-same", "xx");
    dir.createFile("a-same", "xx");
    dir.createFile("big", "xxxxxxxx");
    dir.createDir("folder2");
    dir.createDir("folder10");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.setSortAscending(false);
    // Changing the field must keep the reverse direction set just before.
    model.setSortField(SortField::size);
    EXPECT_EQ(model.sortOrder(), QList<SortComparator>{comparator(SortField::size, SortOrder::reverse)});
    EXPECT_FALSE(model.sortAscending());
    // "big" with 8 bytes leads, then the two files of 2 bytes by ascending name, although the size
    // runs in reverse. The folders are ordered by name too, with numbers read as numbers: 2 comes
    // before 10.
    EXPECT_EQ(itemNames(model.displayedItems()), (QStringList{"folder2", "folder10", "big", "a-same", "b-same"}));
}

TEST(ExplorerModelDisplay, AnEmptySortOrderReadsAsNameAscending)
{
    SmallFolder folder;
    ExplorerModel model(folder.dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.setSortOrder({});
    EXPECT_EQ(model.sortField(), SortField::name);
    EXPECT_TRUE(model.sortAscending());
    EXPECT_EQ(itemNames(model.displayedItems()), (QStringList{"Z", "a.txt", "B.txt"}));
    // Emptied again so that the direction is set on an order with no comparator to change; the
    // model must then make one for the name.
    model.setSortOrder({});
    model.setSortAscending(false);
    EXPECT_EQ(model.sortOrder(), QList<SortComparator>{comparator(SortField::name, SortOrder::reverse)});
}

TEST(ExplorerModelDisplay, TheSearchTextFiltersTheListingByNameIgnoringCaseAndAccents)
{
    TestDir dir;
    dir.createFile("Relatório.pdf");
    dir.createFile("RELATORIO final.txt");
    dir.createFile("outro.txt");
    dir.createDir("relações");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // The blanks around the text are dropped, leaving "rel". That matches three of the four names,
    // whatever their case.
    model.setSearchText("  rel\t");
    EXPECT_EQ(itemNames(model.displayedItems()), (QStringList{"relações", "RELATORIO final.txt", "Relatório.pdf"}));
    model.setSearchText("relato");
    // The longer text loses "relações", which continues with "ç" where "t" is asked for, and still
    // finds both spellings of "relatório".
    EXPECT_EQ(itemNames(model.displayedItems()).size(), 2);
    model.setSearchText("");
    EXPECT_EQ(model.displayedItems().size(), 4);
}

TEST(ExplorerModelDisplay, TheDisplayedListIsComputedOncePerChange)
{
    SmallFolder folder;
    ExplorerModel model(folder.dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    const DisplayedRows first = model.displayedRows();
    const DisplayedRows second = model.displayedRows();
    // The cached rows are handed out again, not rebuilt.
    EXPECT_EQ(first.sharedPositions(), second.sharedPositions());
    EXPECT_TRUE(first.list().isSharedWith(second.list()));
    QSignalSpy displayed(&model, &ExplorerModel::displayedItemsChanged);
    model.setSortField(SortField::kind);
    // One change of the sort field gives one signal, and the rows read afterwards are new ones.
    EXPECT_EQ(displayed.count(), 1);
    EXPECT_NE(model.displayedRows().sharedPositions(), first.sharedPositions());
}

TEST(ExplorerModelDisplay, SelectedItemsFollowTheListingOrderAndIncludeFilteredOnes)
{
    SmallFolder folder;
    ExplorerModel model(folder.dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // "elsewhere" names nothing in the folder, so it must not turn up among the selected items.
    model.setSelection({folder.dir / "a.txt", folder.dir / "Z", folder.dir / "elsewhere"});
    // Hides both selected entries, since neither name contains a "b".
    model.setSearchText("B");
    QStringList expected;
    // The expected names are taken from items() because the unsorted listing order depends on the
    // file system and can't be written down here.
    for (const FileItem &item : model.items()) {
        if (item.name != "B.txt")
            expected.append(item.name);
    }
    EXPECT_EQ(itemNames(model.selectedItems()), expected);
}

TEST(ExplorerModelDisplay, SelectAllTakesOnlyWhatIsShown)
{
    SmallFolder folder;
    ExplorerModel model(folder.dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // Hides the folder Z, which selectAll() must then leave out.
    model.setSearchText(".txt");
    model.selectAll();
    EXPECT_EQ(model.selection(), (QSet<FilePath>{folder.dir / "a.txt", folder.dir / "B.txt"}));
}

TEST(ExplorerModelDisplay, ClickSelectsAloneAndCtrlClickToggles)
{
    SmallFolder folder;
    const FilePath a = folder.dir / "a.txt";
    const FilePath b = folder.dir / "B.txt";
    ExplorerModel model(folder.dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.click(a, Qt::NoModifier);
    EXPECT_EQ(model.selection(), QSet<FilePath>{a});
    model.click(b, Qt::ControlModifier);
    EXPECT_EQ(model.selection(), (QSet<FilePath>{a, b}));
    // The second Ctrl+click on a.txt takes it out again and leaves B.txt selected.
    model.click(a, Qt::ControlModifier);
    EXPECT_EQ(model.selection(), QSet<FilePath>{b});
    model.click(a, Qt::ShiftModifier); // no range selection in the grid
    EXPECT_EQ(model.selection(), QSet<FilePath>{a});
}
