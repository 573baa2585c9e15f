// The search in the tab: the typing delay, merging results, the cap, the sort order
// and the special pages. The folder walk is real; the desktop's metadata index is the
// scripted stand-in, installed as the process's index before each tab is made.
#include "model/explorer_model.h"

#include "disk/disk_usage_model.h"
#include "item_names.h"
#include "platform/fs/files_changed.h"
#include "search/search_query.h"
#include "searching_tab_test.h"
#include "support/scripted_index.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "support/listing_wait.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace qb;
using qb::test::ScriptedIndex;
using qb::test::TestDir;

namespace {

// The order a tab takes when a search starts; the tests compare against it to tell it from the
// folder's own order.
const QList<SortComparator> byRelevance{comparator(SortField::relevance, SortOrder::reverse)};

class ExplorerModelSearch : public qb::test::SearchingTabTest {
protected:
    static int count(const ExplorerModel &model, const FilePath &path)
    {
        // Counting, where a plain lookup would do for presence, lets a file that was merged twice
        // show up as 2.
        const QList<FileItem> &results = model.searchResults();
        return int(
            std::count_if(results.begin(), results.end(), [&](const FileItem &item) { return item.url == path; }));
    }
};

} // namespace

TEST_F(ExplorerModelSearch, TheSearchStartsOnceTypingHasPaused)
{
    const FilePath report = dir.createFile("relatorio.txt");
    dir.createFile("outro.txt");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // Keystrokes 25 ms apart, each far sooner than the delay (a test process that runs
    // late still types in time), all together later than it: only a delay counted again
    // from each keystroke has not ended after the last one.
    const int delay = 200;
    // The word has nine letters, so typing takes at least 9 x 25 = 225 ms against a delay of 200.
    // A delay counted from the first keystroke would end inside the loop and break the two checks
    // after it.
    model.setSearchTypingDelay(delay);
    model.setResultsMergeDelay(mergeDelay);
    const QString word = QStringLiteral("relatorio");
    for (qsizetype typed = 1; typed <= word.size(); ++typed) {
        model.setSearchText(word.first(typed));
        qb::test::letTimePass(25);
    }
    EXPECT_TRUE(index->requests().empty());
    EXPECT_FALSE(model.isSearchActive());
    // Both conditions are needed: before the delay ends the tab is not searching either, so
    // waiting on that alone would return at once.
    ASSERT_TRUE(qb::test::waitUntil([&] { return model.isSearchActive() && !model.isSearching(); }));
    // A second search left over from an earlier keystroke gets another full delay to appear, and
    // the workers are then waited for, so that the count of one request means something.
    qb::test::letTimePass(delay);
    ASSERT_TRUE(qb::test::waitForSearchWorkers());

    const std::vector<IndexRequest> requests = index->requests();
    ASSERT_EQ(requests.size(), 1u);
    // The request carries the complete word and not one of the prefixes typed on the way.
    EXPECT_EQ(requests[0].predicate, SearchQuery::parse(word).spotlightPredicate(true));
    EXPECT_EQ(requests[0].root, dir.path());
    ASSERT_EQ(model.searchResults().size(), 1);
    EXPECT_EQ(model.searchResults()[0].url, report);
    EXPECT_EQ(model.sortOrder(), byRelevance);
}

TEST_F(ExplorerModelSearch, AFileBothSourcesFindIsListedOnce)
{
    const FilePath note = dir.createFile("nota.txt");
    const FilePath byContents = dir.createFile("ata.txt");
    // The index reports `note` twice in one burst and the folder walk finds it by name as well,
    // yet it may be listed once. "ata.txt" does not hold the word in its name, so only the index
    // can bring it.
    index->setBursts({{note, byContents, note}});
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    searchFor(model, QStringLiteral("nota"));
    EXPECT_EQ(model.searchResults().size(), 2);
    EXPECT_EQ(count(model, note), 1);
    EXPECT_EQ(count(model, byContents), 1);
}

// The walk fills 4990 places and the index then offers 30 more, 5020 in all. Ten fit under the cap
// and the other 20 must be dropped, without refusing the whole merge.
TEST_F(ExplorerModelSearch, At4990ResultsAMergeOf30AddsOnlyTheFirst10)
{
    for (int i = 0; i < 4990; ++i)
        dir.createFile("nota-" + QByteArray::number(i));
    std::vector<FilePath> late;
    for (int i = 0; i < 30; ++i)
        late.push_back(dir.createFile("outro-" + QByteArray::number(i)));
    // The index answers only once the walk's results are in; it matched the
    // contents of 30 files whose names do not hold the word.
    index->setBursts({late});
    // The hold comes before the search starts; otherwise the index's files could take places first
    // and the walk's count would never stop at 4990.
    index->hold();
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    useShortDelays(model);
    model.setSearchText(QStringLiteral("nota"));
    // At this point just ten places are free. The long limit allows for a folder of over 5000
    // files.
    ASSERT_TRUE(qb::test::waitUntil([&] { return model.searchResults().size() == 4990; }, 30000));
    index->release();
    ASSERT_TRUE(qb::test::waitUntil([&] { return !model.isSearching(); }, 30000));

    const QList<FileItem> &results = model.searchResults();
    ASSERT_EQ(results.size(), ExplorerModel::maxSearchResults);
    // New results are appended after those already listed, in the order the index gave them:
    // places 4990 to 4999 hold the first ten of `late`.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(results[4990 + i].url, late[size_t(i)]);
}

TEST_F(ExplorerModelSearch, EndingTheSearchBringsBackTheFolderSortOrderSavedAtItsStart)
{
    dir.createFile("nota.txt");
    // This order differs from both relevance and the one set during the search, so a wrong restore
    // cannot look right.
    const QList<SortComparator> folderOrder{comparator(SortField::size, SortOrder::reverse)};
    // A text of blanks alone ends the search just as an empty one does.
    for (const char *ending : {"", " \t "}) {
        ExplorerModel model(dir.path());
        EXPECT_TRUE(qb::test::waitForListing(model));
        model.setSortOrder(folderOrder);
        searchFor(model, QStringLiteral("nota"));
        EXPECT_EQ(model.sortOrder(), byRelevance);
        // A change made during the search, and a restart, do not touch the saved order.
        model.setSortOrder({comparator(SortField::modified, SortOrder::forward)});
        // Were the order saved again on a restart, the one by modification date would overwrite
        // the folder's. The restart must not put relevance back either, since the user has chosen
        // another order by now.
        model.runSearch();
        EXPECT_EQ(model.sortOrder(), (QList<SortComparator>{comparator(SortField::modified, SortOrder::forward)}));

        // Ending does not go through the typing delay: the checks below follow without a wait.
        model.setSearchText(QString::fromLatin1(ending));
        EXPECT_FALSE(model.isSearchActive());
        EXPECT_FALSE(model.isSearching());
        EXPECT_TRUE(model.searchResults().isEmpty());
        EXPECT_EQ(model.sortOrder(), folderOrder);
    }
}

// The folder is named to fall between the two files. With folders first, "b nota" would lead in
// both directions; here it stays in the middle.
TEST_F(ExplorerModelSearch, ResultsSortAmongThemselvesWithoutFoldersFirst)
{
    dir.createFile("a nota.txt");
    dir.createDir("b nota");
    dir.createFile("c nota.txt");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    searchFor(model, QStringLiteral("nota"));
    ASSERT_EQ(model.searchResults().size(), 3);
    // The order is set after the search has begun, because starting one puts relevance in its
    // place.
    model.setSortField(SortField::name);
    model.setSortAscending(true);
    EXPECT_EQ(qb::test::itemNames(model.displayedItems()), (QStringList{"a nota.txt", "b nota", "c nota.txt"}));
    model.setSortAscending(false);
    EXPECT_EQ(qb::test::itemNames(model.displayedItems()), (QStringList{"c nota.txt", "b nota", "a nota.txt"}));
}

TEST_F(ExplorerModelSearch, TheSubfoldersOptionRestartsARunningSearchOnly)
{
    const FilePath direct = dir.createFile("nota.txt");
    dir.createDir("sub");
    dir.createFile("sub/nota.txt");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    useShortDelays(model);
    // With no search running, switching the option off and on again must ask nothing of the index.
    // It ends up on, which the first search below relies on to find both files.
    model.setSearchSubfolders(false);
    model.setSearchSubfolders(true);
    letSearchesSettle();
    EXPECT_TRUE(index->requests().empty());

    searchFor(model, QStringLiteral("nota"));
    EXPECT_EQ(model.searchResults().size(), 2);
    model.setSearchSubfolders(false);
    // Read straight after the setter: the restart is immediate, with the indicator already on.
    EXPECT_TRUE(model.isSearching());
    ASSERT_TRUE(qb::test::waitUntil([&] { return !model.isSearching(); }));
    // One request for each run. The second run's results replace the first's, so "sub/nota.txt"
    // must be gone and not merely left unrefreshed.
    EXPECT_EQ(index->requests().size(), 2u);
    ASSERT_EQ(model.searchResults().size(), 1);
    EXPECT_EQ(model.searchResults()[0].url, direct);
}

// In a folder the search becomes active only after the typing delay. On a page the keystroke
// itself must replace the page, so everything up to the sort order is checked before any wait.
TEST_F(ExplorerModelSearch, TypingOnAPageShowsAnEmptyResultListWithTheIndicatorAtOnce)
{
    const FilePath note = dir.createFile("nota.txt");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    useShortDelays(model);
    model.showHomePage();
    model.setSearchText(QStringLiteral("nota"));
    EXPECT_FALSE(model.isShowingSpecialPage());
    EXPECT_TRUE(model.isSearchActive());
    EXPECT_TRUE(model.isSearching());
    EXPECT_TRUE(model.searchResults().isEmpty());
    EXPECT_EQ(model.sortOrder(), byRelevance);
    ASSERT_TRUE(qb::test::waitUntil([&] { return !model.isSearching(); }));
    EXPECT_EQ(count(model, note), 1);
}

TEST_F(ExplorerModelSearch, TypingOnAPageATextWithNothingToLookForLeavesNoIndicatorRunning)
{
    dir.createFile("nota.txt");
    // If this text ever parsed to something to look for, a real search would run and the rest
    // would prove nothing about the empty case.
    ASSERT_TRUE(SearchQuery::parse(QStringLiteral("E")).isEmpty()); // a joining word alone
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    useShortDelays(model);
    model.showDiskUsage(dir.path());
    model.setSearchText(QStringLiteral("E"));
    // The indicator comes on with the keystroke, as on any page, so the path that finds nothing to
    // look for has to turn it off itself.
    EXPECT_TRUE(model.isSearching());
    ASSERT_TRUE(qb::test::waitUntil([&] { return !model.isSearching(); }));
    // The empty result list that replaced the page stays; no search ran.
    EXPECT_TRUE(model.isSearchActive());
    EXPECT_TRUE(model.searchResults().isEmpty());
    EXPECT_FALSE(model.diskUsage());
    EXPECT_TRUE(index->requests().empty());
}

// The first folder holds a matching file, so a search that outlived the step back would have
// something to find there.
TEST_F(ExplorerModelSearch, BackDuringTheTypingDelayStartsNoSearch)
{
    const FilePath first = dir.createDir("primeira");
    dir.createFile("primeira/nota.txt");
    const FilePath second = dir.createDir("segunda");
    ExplorerModel model(first);
    EXPECT_TRUE(qb::test::waitForListing(model));
    useShortDelays(model);
    // Gives the tab a history, so that `goBack` has a folder to return to.
    model.navigate(second);
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.setSearchText(QStringLiteral("nota"));
    model.goBack();
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(model.currentURL(), first);
    // Lets the pending delay run out; checking at once would pass even if the search were still
    // about to start.
    letSearchesSettle();
    EXPECT_TRUE(index->requests().empty());
    EXPECT_FALSE(model.isSearchActive());
    EXPECT_FALSE(model.isSearching());
}

TEST_F(ExplorerModelSearch, OpeningAPageDuringTheTypingDelayStartsNoSearch)
{
    dir.createFile("nota.txt");
    const std::vector<std::pair<const char *, std::function<void(ExplorerModel &)>>> pages{
        {"desk", [](ExplorerModel &m) { m.showHomePage(); }},
        {"monitor", [](ExplorerModel &m) { m.showMonitorPage(); }},
        {"disk usage", [](ExplorerModel &m) { m.showDiskUsage(std::nullopt); }},
    };
    // Each page gets a fresh tab, but all of them use the same index, so the single check after
    // the loop covers the three cases.
    for (const auto &[name, open] : pages) {
        ExplorerModel model(dir.path());
        EXPECT_TRUE(qb::test::waitForListing(model));
        useShortDelays(model);
        model.setSearchText(QStringLiteral("nota"));
        open(model);
        // A delay that was not cancelled would end here and put a result list in place of the page
        // just opened.
        letSearchesSettle();
        EXPECT_TRUE(model.isShowingSpecialPage()) << name;
        EXPECT_FALSE(model.isSearchActive()) << name;
        EXPECT_FALSE(model.isSearching()) << name;
    }
    EXPECT_TRUE(index->requests().empty());
}

TEST_F(ExplorerModelSearch, ClearingEndsARunningSearchAndDropsItsLateResults)
{
    dir.createFile("nota.txt");
    index->setBursts({{dir / "nota.txt"}});
    // Holding the index keeps the search running after the walk has delivered, so the clear below
    // interrupts it for certain.
    index->hold();
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    useShortDelays(model);
    model.setSearchText(QStringLiteral("nota"));
    ASSERT_TRUE(qb::test::waitUntil([&] { return !model.searchResults().isEmpty(); }));
    model.clearSearch();
    index->release();
    // The held run must really have ended, and its answer had time to reach the tab, before an
    // empty list shows that the late results were dropped.
    ASSERT_TRUE(qb::test::waitUntil([&] { return index->runsEnded == 1; }));
    letSearchesSettle();
    EXPECT_TRUE(model.searchText().isEmpty());
    EXPECT_FALSE(model.isSearchActive());
    EXPECT_FALSE(model.isSearching());
    EXPECT_TRUE(model.searchResults().isEmpty());
}

TEST_F(ExplorerModelSearch, EndingTheSearchKeepsOnlyTheSelectedItemsTheFolderLists)
{
    const FilePath here = dir.createFile("nota.txt");
    dir.createDir("sub");
    const FilePath below = dir.createFile("sub/nota.txt");
    const std::vector<std::pair<const char *, std::function<void(ExplorerModel &)>>> endings{
        {"clear", [](ExplorerModel &m) { m.clearSearch(); }},
        {"empty text", [](ExplorerModel &m) { m.setSearchText(QString()); }},
        {"back", [](ExplorerModel &m) { m.goBack(); }},
    };
    for (const auto &[name, end] : endings) {
        ExplorerModel model(dir.path());
        EXPECT_TRUE(qb::test::waitForListing(model));
        searchFor(model, QStringLiteral("nota"));
        // Both are search results, but the folder itself lists only `here`; `below` sits in "sub"
        // and would stay selected without being visible.
        model.setSelection({here, below});
        end(model);
        EXPECT_FALSE(model.isSearchActive()) << name;
        EXPECT_EQ(model.selection(), QSet<FilePath>{here}) << name;
    }
}

TEST_F(ExplorerModelSearch, AResultDeletedElsewhereLeavesTheResultsAndTheSelection)
{
    dir.createDir("sub");
    const FilePath kept = dir.createFile("sub/nota 1.txt");
    const FilePath gone = dir.createFile("sub/nota 2.txt");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    searchFor(model, QStringLiteral("nota"));
    ASSERT_EQ(model.searchResults().size(), 2);
    model.setSelection({kept, gone});

    // The file is removed behind the model's back; the notice posted next is what tells it to look
    // again.
    ASSERT_EQ(::unlink(gone.c_str()), 0);
    FilesChanged::post();
    ASSERT_TRUE(qb::test::waitUntil([&] { return model.searchResults().size() == 1; }));
    EXPECT_EQ(model.searchResults()[0].url, kept);
    // Only the missing file goes: the search stays open and the other result stays selected.
    EXPECT_TRUE(model.isSearchActive());
    EXPECT_EQ(model.selection(), QSet<FilePath>{kept});
}
