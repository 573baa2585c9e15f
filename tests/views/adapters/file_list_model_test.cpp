// The table over a tab's displayed items: the smallest change for each kind of update,
// the search column, header clicks, and the selection bridge.
#include "model/explorer_model.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/adapters/file_list_model.h"
#include "views/adapters/selection_bridge.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QItemSelectionModel>
#include <QSignalSpy>

#include "views/qt_printers.h"
#include "support/listing_wait.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>

using namespace qb;
using qb::test::TestDir;

namespace {

QStringList rowNames(const FileListModel &list)
{
    QStringList names;
    for (int row = 0; row < list.rowCount(); ++row)
        names.append(list.data(list.index(row, 0)).toString());
    return names;
}

// Counts the change signals of one update.
struct ChangeSpies {
    explicit ChangeSpies(const FileListModel &list)
        : reset(&list, &QAbstractItemModel::modelReset), inserted(&list, &QAbstractItemModel::rowsInserted),
          removed(&list, &QAbstractItemModel::rowsRemoved), moved(&list, &QAbstractItemModel::layoutChanged),
          changed(&list, &QAbstractItemModel::dataChanged)
    {
    }
    QSignalSpy reset, inserted, removed, moved, changed;
};

// a.txt, b.txt, c.txt and the folder "sub".
struct SmallFolder {
    SmallFolder()
    {
        dir.createFile("a.txt", "1");
        dir.createFile("b.txt", "22");
        dir.createFile("c.txt", "333");
        dir.createDir("sub");
    }
    TestDir dir;
};

class FileListModelTest : public ::testing::Test {
protected:
    SmallFolder folder;
    TestDir &dir = folder.dir;
    ExplorerModel model{dir.path()};
    FileListModel list{model};
    QAbstractItemModelTester tester{&list, QAbstractItemModelTester::FailureReportingMode::Fatal};

    void SetUp() override { ASSERT_TRUE(qb::test::waitForListing(model)); }
};

} // namespace

TEST_F(FileListModelTest, ARelistingChangesOnlyTheRowsThatChanged)
{
    ASSERT_EQ(rowNames(list), (QStringList{"sub", "a.txt", "b.txt", "c.txt"}));
    const QPersistentModelIndex c = list.index(3, 0);

    ChangeSpies spies(list);
    dir.createFile("b2.txt", "x");
    ::unlink((dir / "a.txt").c_str());
    QFile edited((dir / "c.txt").toString());
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
    edited.write("a longer content");
    edited.close();
    model.reload();
    EXPECT_TRUE(qb::test::waitForListing(model));

    EXPECT_EQ(rowNames(list), (QStringList{"sub", "b.txt", "b2.txt", "c.txt"}));
    EXPECT_EQ(spies.reset.count(), 0);
    ASSERT_EQ(spies.removed.count(), 1);
    EXPECT_EQ(spies.removed.at(0).at(1).toInt(), 1);
    ASSERT_EQ(spies.inserted.count(), 1);
    EXPECT_EQ(spies.inserted.at(0).at(1).toInt(), 2);
    EXPECT_EQ(spies.moved.count(), 0);
    // The edited file's row changed in place and its index followed it.
    ASSERT_EQ(spies.changed.count(), 1);
    EXPECT_EQ(spies.changed.at(0).at(0).value<QModelIndex>().row(), 3);
    EXPECT_EQ(c.row(), 3);
    EXPECT_EQ(list.item(3).size, 16);
}

TEST_F(FileListModelTest, ANewSortOrderMovesRowsAndCarriesIndexesAlong)
{
    const QPersistentModelIndex a = list.index(1, 2);
    ChangeSpies spies(list);
    model.setSortAscending(false);

    EXPECT_EQ(rowNames(list), (QStringList{"sub", "c.txt", "b.txt", "a.txt"}));
    EXPECT_EQ(spies.moved.count(), 1);
    EXPECT_EQ(spies.reset.count() + spies.inserted.count() + spies.removed.count(), 0);
    EXPECT_EQ(a.row(), 3);
    EXPECT_EQ(a.column(), 2);
    EXPECT_EQ(list.data(a.sibling(a.row(), 0)).toString(), "a.txt");
}

TEST_F(FileListModelTest, AnotherFolderResetsAndAnUnchangedListSignalsNothing)
{
    ChangeSpies spies(list);
    model.reload();
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(spies.reset.count() + spies.inserted.count() + spies.removed.count() + spies.moved.count()
            + spies.changed.count(),
        0);

    model.navigate(dir / "sub");
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(list.rowCount(), 0);
    model.goBack();
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(list.rowCount(), 4);
    TestDir other;
    other.createFile("x");
    model.navigate(other.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(rowNames(list), QStringList{"x"});
    // Each move to another folder empties the rows at once, in one reset ("sub" and the
    // other folder; back in the first folder the rows were empty already), and its
    // rows then come in.
    EXPECT_EQ(spies.reset.count(), 2);
}

TEST_F(FileListModelTest, TheFilterRemovesRowsWithoutAReset)
{
    ChangeSpies spies(list);
    model.setSearchText(QStringLiteral("b."));
    EXPECT_EQ(rowNames(list), QStringList{"b.txt"});
    EXPECT_EQ(spies.reset.count(), 0);
    EXPECT_GE(spies.removed.count(), 1);
    model.setSearchText(QString());
    EXPECT_EQ(rowNames(list), (QStringList{"sub", "a.txt", "b.txt", "c.txt"}));
}

TEST_F(FileListModelTest, TypingBackBringsTheRowsBackAroundTheOnesKept)
{
    model.setSearchText(QStringLiteral("b."));
    ASSERT_EQ(rowNames(list), QStringList{"b.txt"});
    const QPersistentModelIndex b = list.index(0, 1);
    EXPECT_FALSE(list.rowOf(dir / "a.txt"));

    ChangeSpies spies(list);
    model.setSearchText(QString());
    EXPECT_EQ(rowNames(list), (QStringList{"sub", "a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(spies.reset.count() + spies.removed.count() + spies.moved.count() + spies.changed.count(), 0);
    EXPECT_EQ(spies.inserted.count(), 2);
    EXPECT_EQ(b.row(), 2);
    EXPECT_EQ(b.column(), 1);
    EXPECT_EQ(list.rowOf(dir / "a.txt"), 1);
    EXPECT_EQ(list.rowOf(dir / "c.txt"), 3);
}

TEST_F(FileListModelTest, ItsStepsLeaveTheRowsTheTabHandedOutAsTheyWere)
{
    // Between updates the table holds the tab's own rows; the moves, removals and
    // insertions of an update must change a copy, never rows someone else holds.
    const auto names = [](const DisplayedRows &rows) {
        QStringList shown;
        for (const FileItem &item : rows)
            shown.append(item.name);
        return shown;
    };
    const DisplayedRows ascending = model.displayedRows();
    model.setSortAscending(false);
    const DisplayedRows descending = model.displayedRows();
    ASSERT_EQ(rowNames(list), (QStringList{"sub", "c.txt", "b.txt", "a.txt"}));
    model.setSearchText(QStringLiteral("b."));
    ASSERT_EQ(rowNames(list), QStringList{"b.txt"});
    model.setSearchText(QString());
    model.setSortAscending(true);
    EXPECT_EQ(rowNames(list), (QStringList{"sub", "a.txt", "b.txt", "c.txt"}));

    EXPECT_EQ(names(ascending), (QStringList{"sub", "a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(names(descending), (QStringList{"sub", "c.txt", "b.txt", "a.txt"}));
}

TEST_F(FileListModelTest, HeaderClicksSortTheTabAndThePastaColumnShowsOnlyWhileSearching)
{
    const auto headers = [&] {
        QStringList titles;
        for (int column = 0; column < list.columnCount(); ++column)
            titles.append(list.headerData(column, Qt::Horizontal).toString());
        return titles;
    };
    EXPECT_EQ(headers(), (QStringList{"Nome", "Data de modificação", "Tipo", "Tamanho"}));
    EXPECT_EQ(list.sortIndicatorColumn(), 0);

    list.sortByColumn(0); // the column sorted by: reversed
    EXPECT_EQ(model.sortOrder(), QList<SortComparator>{comparator(SortField::name, SortOrder::reverse)});
    list.sortByColumn(3); // another column: forward
    EXPECT_EQ(model.sortOrder(), QList<SortComparator>{comparator(SortField::size, SortOrder::forward)});
    EXPECT_EQ(list.sortIndicatorColumn(), 3);
    EXPECT_EQ(list.sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(list.data(list.index(0, 3)).toString(), QString()) << "a folder has no size";
    EXPECT_EQ(list.data(list.index(1, 3), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));

    model.runSearch(); // nothing typed: no search
    model.setSearchText(QStringLiteral("txt"));
    model.runSearch();
    ASSERT_TRUE(model.isSearchActive());
    EXPECT_EQ(headers(), (QStringList{"Nome", "Pasta", "Data de modificação", "Tipo", "Tamanho"}));
    list.sortByColumn(1); // "Pasta": the whole path
    EXPECT_EQ(model.sortOrder(), QList<SortComparator>{comparator(SortField::path, SortOrder::forward)});
    EXPECT_EQ(list.sortIndicatorColumn(), 1);
    list.sortByColumn(1);
    EXPECT_EQ(model.sortOrder(), QList<SortComparator>{comparator(SortField::path, SortOrder::reverse)});
    EXPECT_EQ(list.sortIndicatorOrder(), Qt::DescendingOrder);
    model.clearSearch();
    EXPECT_EQ(headers(), (QStringList{"Nome", "Data de modificação", "Tipo", "Tamanho"}));
    // The folder gets back the order it had.
    EXPECT_EQ(model.sortOrder(), QList<SortComparator>{comparator(SortField::size, SortOrder::forward)});
}

// Plain byte order, not the name order: upper case before lower case, digits one by
// one, a shorter path before the longer one it begins.
TEST(FileListModel, ThePastaColumnSortsResultsByTheirWholePath)
{
    TestDir dir;
    for (const char *folder : {"b", "a2", "B", "a10", "b/c"}) {
        dir.createDir(folder);
        dir.createFile(QByteArray(folder) + "/nota.txt", "n");
    }
    dir.createFile("b/nota-b.txt", "n");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    FileListModel list(model);
    model.setSearchText(QStringLiteral("nota"));
    model.runSearch();
    ASSERT_TRUE(qb::test::waitUntil([&] { return !model.isSearching() && model.searchResults().size() == 6; }));
    const auto shownPaths = [&] {
        QStringList paths;
        for (int row = 0; row < list.rowCount(); ++row)
            paths.append(QString::fromUtf8(list.item(row).url.bytes().mid(dir.path().bytes().size() + 1)));
        return paths;
    };
    list.sortByColumn(list.columnIndex(FileListModel::Column::folder));
    const QStringList forward = {
        "B/nota.txt", "a10/nota.txt", "a2/nota.txt", "b/c/nota.txt", "b/nota-b.txt", "b/nota.txt"};
    EXPECT_EQ(shownPaths(), forward);
    list.sortByColumn(list.columnIndex(FileListModel::Column::folder));
    QStringList backward = forward;
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(shownPaths(), backward);
}

TEST_F(FileListModelTest, TheSelectionBridgeKeepsBothSelectionsTheSame)
{
    QItemSelectionModel selection(&list);
    SelectionBridge bridge(model, list, selection);

    // The tab selects: the view shows it, the current row follows a lone item.
    model.setSelection({dir / "b.txt"});
    ASSERT_EQ(selection.selectedRows().size(), 1);
    EXPECT_EQ(selection.selectedRows().first().row(), 2);
    EXPECT_EQ(selection.currentIndex().row(), 2);

    // The user selects in the view: the tab takes it.
    selection.select(list.index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(model.selection(), (QSet<FilePath>{dir / "b.txt", dir / "c.txt"}));

    // A relisting that adds a row above keeps both the selection and the current row.
    dir.createFile("a0.txt");
    model.reload();
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(model.selection(), (QSet<FilePath>{dir / "b.txt", dir / "c.txt"}));
    EXPECT_EQ(selection.selectedRows().size(), 2);
    EXPECT_EQ(list.item(selection.currentIndex().row()).name, "b.txt");

    // An item the filter hides stays selected in the tab.
    model.setSearchText(QStringLiteral("c."));
    EXPECT_EQ(model.selection(), (QSet<FilePath>{dir / "b.txt", dir / "c.txt"}));
    EXPECT_EQ(selection.selectedRows().size(), 1);
}
