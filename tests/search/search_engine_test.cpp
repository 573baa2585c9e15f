// The search engine's own logic: two sources side by side, generations, cancel and
// the end of a search. The desktop's metadata index is replaced by a scripted one
// here (a real Tracker miner is exercised in tracker_index_test.cpp); the folder walk
// is real.
#include "search/search_engine.h"

#include "platform/index/metadata_index.h"

#include "support/scripted_index.h"
#include "support/search_workers.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <QThread>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::ScriptedIndex;
using qb::test::TestDir;

namespace {

// What an engine handed to its owner.
struct Receiver {
    QList<FileItem> results;
    int batches = 0;
    int finished = 0;
    // Starts at -1 so that a search that never finished can be told from one that finished with
    // nothing. Compared with the final size of results, it shows whether a batch came after the
    // end.
    qsizetype resultsWhenFinished = -1;

    // Both callbacks keep this receiver's address, so it has to stay where it is while the engine
    // can still deliver. Attach before start, or the first deliveries find no callbacks.
    void attach(SearchEngine &engine)
    {
        engine.onResults = [this](const QList<FileItem> &batch) {
            EXPECT_FALSE(batch.isEmpty());
            results += batch;
            ++batches;
        };
        engine.onFinished = [this] {
            ++finished;
            resultsWhenFinished = results.size();
        };
    }
    // Counts copies rather than presence: the engine does not merge its two sources, so a file
    // that the walk and the index both find counts as 2.
    int count(const FilePath &path) const
    {
        return int(
            std::count_if(results.begin(), results.end(), [&](const FileItem &item) { return item.url == path; }));
    }
};

// Waits without running the event loop, so that deliveries pile up in its queue.
bool waitWithoutEvents(const std::function<bool()> &done, int timeoutMs = 10000)
{
    // Running out of time returns false instead of failing here, so callers wrap the call in
    // ASSERT_TRUE. The short sleep leaves the processor to the workers being waited for.
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
    return true;
}

// Whether every source started so far has returned (its deliveries are queued).
bool bothSourcesReturned()
{
    // Without a pool the answer is false, so a wait on it ends at its deadline. A pool with
    // nothing to do looks the same as one whose work is done, so this means something only after
    // engine.start.
    const QThreadPool *pool = qb::test::searchWorkers();
    return pool && pool->activeThreadCount() == 0;
}

SearchQuery query(const char *text)
{
    return SearchQuery::parse(QString::fromUtf8(text));
}

} // namespace

// The walk finds the two files with the word in their names, and the index answers with the first
// of them and with notas.txt, which a walk by name cannot match. That makes 2 + 2 = 4 results,
// with only report counted twice.
TEST(SearchEngine, BothSourcesDeliverAndAFileBothFindComesOncePerSource)
{
    TestDir dir;
    const FilePath report = dir.createFile("relatorio.txt");
    dir.createDir("sub");
    const FilePath nested = dir.createFile("sub/relatorio-2.txt");
    const FilePath byContents = dir.createFile("notas.txt");
    auto index = std::make_shared<ScriptedIndex>();
    index->setBursts({{report}, {byContents}});

    SearchEngine engine(index);
    Receiver receiver;
    receiver.attach(engine);
    // The root takes a detour through sub and back. The index must still be asked about the plain
    // folder, which the check of requests[0].root relies on.
    engine.start(query("relatorio"), FilePath(dir.path().bytes() + "/sub/.."), {});
    // Stays 2 even if a worker has already returned, because a source's end reaches the engine
    // through the event loop and that has not run yet.
    EXPECT_EQ(engine.pending(), 2);
    ASSERT_TRUE(qb::test::waitUntil([&] { return receiver.finished > 0; }));

    EXPECT_EQ(receiver.count(report), 2);
    EXPECT_EQ(receiver.count(nested), 1);
    EXPECT_EQ(receiver.count(byContents), 1); // the index may have matched its contents
    EXPECT_EQ(receiver.results.size(), 4);
    EXPECT_EQ(receiver.finished, 1);
    EXPECT_FALSE(engine.isRunning());

    const std::vector<IndexRequest> requests = index->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].predicate, query("relatorio").spotlightPredicate(true));
    EXPECT_EQ(requests[0].root, dir.path()); // standardized
    EXPECT_EQ(requests[0].limit, SearchEngine::maxResultsPerSource);
}

TEST(SearchEngine, AnIndexThatDoesNotAnswerEndsTheSearchOnceAfterTheWalk)
{
    TestDir dir;
    // 450 files at 200 to a batch make at least three batches, 200 + 200 + 50, so the test also
    // covers a last batch that is not full.
    for (int i = 0; i < 450; ++i)
        dir.createFile("nota" + QByteArray::number(i));
    auto refusing = std::make_shared<ScriptedIndex>();
    refusing->setRefuses(true);
    // A refusing index, Tracker with no session bus (the test's bus address leads
    // nowhere), and no index at all.
    const std::shared_ptr<MetadataIndex> indexes[] = {refusing, makeTrackerIndex(), nullptr};
    // Each kind of silent index gets a new engine and receiver, so the counts below belong to one
    // search. The walk alone has to supply the 450 files and bring the search to its end.
    for (const std::shared_ptr<MetadataIndex> &index : indexes) {
        SearchEngine engine(index);
        Receiver receiver;
        receiver.attach(engine);
        engine.start(query("nota"), dir.path(), {});
        ASSERT_TRUE(qb::test::waitUntil([&] { return receiver.finished > 0; }));
        ASSERT_TRUE(qb::test::waitForSearchWorkers());
        EXPECT_EQ(receiver.finished, 1);
        // The same number at the finish and after the workers are done means that no batch trailed
        // behind the end.
        EXPECT_EQ(receiver.resultsWhenFinished, 450);
        EXPECT_EQ(receiver.results.size(), 450);
        EXPECT_GE(receiver.batches, 3); // batches of 200
    }
}

TEST(SearchEngine, ARestartDropsEveryQueuedBatchOfTheOldSearch)
{
    TestDir dir;
    dir.createDir("velha");
    dir.createDir("nova");
    std::vector<FilePath> old;
    // Every old file is found by the walk and also scripted as a burst of its own, so 80 stale
    // results are waiting when the second search starts.
    for (int i = 0; i < 40; ++i)
        old.push_back(dir.createFile("velha/nota" + QByteArray::number(i)));
    const FilePath fresh = dir.createFile("nova/nota-nova");
    auto index = std::make_shared<ScriptedIndex>();
    std::vector<std::vector<FilePath>> bursts;
    for (const FilePath &path : old)
        bursts.push_back({path});
    index->setBursts(bursts);

    SearchEngine engine(index);
    Receiver receiver;
    receiver.attach(engine);
    engine.start(query("nota"), dir / "velha", {});
    const qint64 firstGeneration = engine.generation();
    // Both sources of the first search finish while the event loop does not run:
    // their batches and their ends wait in its queue.
    ASSERT_TRUE(waitWithoutEvents(bothSourcesReturned));

    // The script may be changed here only because the first index run has returned; a run still
    // going could pick up the new burst and blur which search it came from.
    index->setBursts({{fresh}});
    engine.start(query("nota"), dir / "nova", {});
    EXPECT_GT(engine.generation(), firstGeneration);
    ASSERT_TRUE(qb::test::waitUntil([&] { return receiver.finished > 0; }));
    ASSERT_TRUE(qb::test::waitForSearchWorkers());
    // The new file comes once from the walk and once from the index. A single old batch let
    // through would raise this total, and an old end let through could finish the new search early
    // or a second time.
    EXPECT_EQ(receiver.results.size(), 2);
    EXPECT_EQ(receiver.count(fresh), 2);
    EXPECT_EQ(receiver.finished, 1);
}

TEST(SearchEngine, ACancelAfterBothSourcesEndedDropsWhatTheyQueued)
{
    TestDir dir;
    std::vector<FilePath> notes;
    for (int i = 0; i < 30; ++i)
        notes.push_back(dir.createFile("nota" + QByteArray::number(i)));
    auto index = std::make_shared<ScriptedIndex>();
    // One burst names the same 30 files that the walk finds, so 60 results are queued before the
    // cancel.
    index->setBursts({notes});
    SearchEngine engine(index);
    Receiver receiver;
    receiver.attach(engine);
    engine.start(query("nota"), dir.path(), {});
    // Their batches and their ends wait in the event loop's queue when cancel comes.
    ASSERT_TRUE(waitWithoutEvents(bothSourcesReturned));
    // Both workers are done by now, so stopping them cannot be what keeps the receiver empty: the
    // engine has to discard deliveries that are already in the queue.
    engine.cancel();
    ASSERT_TRUE(qb::test::waitForSearchWorkers());
    EXPECT_TRUE(receiver.results.isEmpty());
    EXPECT_EQ(receiver.finished, 0);
    EXPECT_FALSE(engine.isRunning());
}

namespace {

// A search for one file that both sources find, its index run held at its start until
// the test lets it go.
class HeldIndexSearch : public ::testing::Test {
protected:
    // The index is held before the search starts; the other way round, its run could be over
    // before a test looked at it. Each test must call release, or the index run does not end.
    void SetUp() override
    {
        file = dir.createFile("nota.txt");
        index->setBursts({{file}});
        index->hold();
        receiver.attach(engine);
        engine.start(query("nota"), dir.path(), {});
    }

    TestDir dir;
    FilePath file;
    std::shared_ptr<ScriptedIndex> index = std::make_shared<ScriptedIndex>();
    // Must stay below index: members are initialised in the order they are declared, and the
    // engine takes its copy of that pointer here.
    SearchEngine engine{index};
    Receiver receiver;
};

} // namespace

TEST_F(HeldIndexSearch, TheSearchEndsOnlyWhenASlowIndexIsDoneToo)
{
    // With the index held, this one result can only have come from the walk.
    ASSERT_TRUE(qb::test::waitUntil([&] { return receiver.results.size() == 1; }));
    // The walk has returned and its end was delivered; the held index still runs.
    ASSERT_TRUE(qb::test::waitUntil([] { return qb::test::searchWorkers()->activeThreadCount() == 1; }));
    // Handles what the walk queued before its thread went idle, its end included. Only then does a
    // pending count of 1 show that the engine is waiting for the index alone.
    qb::test::processReadyEvents();
    EXPECT_EQ(receiver.finished, 0);
    EXPECT_EQ(engine.pending(), 1);
    index->release();
    ASSERT_TRUE(qb::test::waitUntil([&] { return receiver.finished > 0; }));
    EXPECT_EQ(receiver.count(file), 2);
}

TEST_F(HeldIndexSearch, CancelGivesNoFinishedAndNoResults)
{
    // No events have run since the search started, so nothing the walk found can have been
    // delivered before this. The pending count drops to 0 at once, although the index run is still
    // held.
    engine.cancel();
    EXPECT_EQ(engine.pending(), 0);
    // Released only after the cancel, so the run wakes up in a search that is already over.
    // Waiting for runsEnded makes the checks below look at a finished run.
    index->release();
    ASSERT_TRUE(qb::test::waitUntil([&] { return index->runsEnded == 1; }));
    ASSERT_TRUE(qb::test::waitForSearchWorkers());
    EXPECT_EQ(receiver.results.size(), 0);
    EXPECT_EQ(receiver.finished, 0);
    // A cancelled index run is told so and takes no more bursts.
    EXPECT_EQ(index->burstsTaken, 0);
}

// Eight bursts of 1000 offer 8000 paths, and the fifth burst reaches the limit of 5000. The paths
// are only names, with no files behind them, so answers count towards the limit even when they
// give no result.
TEST(SearchEngine, TheIndexSourceStopsAfter5000Answers)
{
    TestDir dir;
    auto index = std::make_shared<ScriptedIndex>();
    std::vector<std::vector<FilePath>> bursts(8);
    for (int burst = 0; burst < 8; ++burst) {
        for (int i = 0; i < 1000; ++i)
            bursts[burst].push_back(dir.path().child("sumiu-" + QByteArray::number(burst * 1000 + i)));
    }
    index->setBursts(bursts);
    SearchEngine engine(index);
    Receiver receiver;
    receiver.attach(engine);
    engine.start(query("sumiu"), dir.path(), {});
    ASSERT_TRUE(qb::test::waitUntil([&] { return receiver.finished > 0; }));
    EXPECT_TRUE(index->toldToStop);
    // 5 × 1000 = 5000: the run stops there and leaves three bursts untaken.
    EXPECT_EQ(index->burstsTaken, 5);
    EXPECT_TRUE(receiver.results.isEmpty()); // none of them exists any more
}

TEST(SearchEngine, OptionsApplyToBothSources)
{
    TestDir dir;
    // The searched folder is itself hidden by its name. The first row still expects its files, so
    // showHidden is about what lies below the root, not about the root.
    const FilePath root = dir.createDir(".projeto");
    dir.createDir(".projeto/sub");
    dir.createDir(".projeto/.cache");
    const FilePath direct = dir.createFile(".projeto/nota.txt");
    const FilePath nested = dir.createFile(".projeto/sub/nota.txt");
    const FilePath hidden = dir.createFile(".projeto/.cache/nota.txt");
    auto index = std::make_shared<ScriptedIndex>();
    // The script names all three files whatever the options are, so a 0 in the table shows that
    // the engine filters the index's answers as well as the walk.
    index->setBursts({{direct, nested, hidden}});

    // Expected copies of each file: 2 when both sources may deliver it, 0 when neither may. A 1
    // would mean that the two sources treat an option differently.
    struct Row {
        SearchEngine::Options options;
        int direct, nested, hidden;
    };
    const Row rows[] = {
        {{.includeSubfolders = true, .showHidden = false, .includeContents = true}, 2, 2, 0},
        {{.includeSubfolders = false, .showHidden = false, .includeContents = true}, 2, 0, 0},
        {{.includeSubfolders = true, .showHidden = true, .includeContents = true}, 2, 2, 2},
    };
    for (const Row &row : rows) {
        SearchEngine engine(index);
        Receiver receiver;
        receiver.attach(engine);
        engine.start(query("nota"), root, row.options);
        ASSERT_TRUE(qb::test::waitUntil([&] { return receiver.finished > 0; }));
        EXPECT_EQ(receiver.count(direct), row.direct);
        EXPECT_EQ(receiver.count(nested), row.nested);
        EXPECT_EQ(receiver.count(hidden), row.hidden);
    }
}

TEST(SearchEngine, ASearchFromTheRootFolderLeavesSystemFoldersOut)
{
    // Given no bursts, so the folders found come from the walk.
    auto index = std::make_shared<ScriptedIndex>();
    SearchEngine engine(index);
    Receiver receiver;
    receiver.attach(engine);
    SearchEngine::Options options;
    // Keeps the walk to the top level; the test needs only the names directly under the root and
    // not a walk of the whole machine.
    options.includeSubfolders = false;
    engine.start(SearchQuery::parse(QStringLiteral("tipo:pasta")), FilePath("/"), options);
    ASSERT_TRUE(qb::test::waitUntil([&] { return receiver.finished > 0; }));
    QStringList names;
    for (const FileItem &item : receiver.results)
        names.append(item.name);
    EXPECT_TRUE(names.contains(QStringLiteral("usr")));
    EXPECT_TRUE(names.contains(QStringLiteral("tmp")));
    for (const char *skipped : {"proc", "sys", "dev", "run"})
        EXPECT_FALSE(names.contains(QString::fromLatin1(skipped))) << skipped;
}

TEST(SearchEngine, AClosedTabsEngineLeavesItsWorkersHarmless)
{
    TestDir dir;
    for (int i = 0; i < 300; ++i)
        dir.createFile("nota" + QByteArray::number(i));
    auto index = std::make_shared<ScriptedIndex>();
    index->setBursts({{dir.path().child(QByteArray("nota1"))}});
    index->hold();
    // Lives outside the block below because the callbacks hold a reference to it, and a late call
    // would have to be counted after the engine is gone.
    int calls = 0;
    {
        // The engine is destroyed at the end of this block while its index run is held and the
        // event loop has not run, so whatever its sources deliver comes too late for it.
        SearchEngine engine(index);
        engine.onResults = [&](const QList<FileItem> &) { ++calls; };
        engine.onFinished = [&] { ++calls; };
        engine.start(query("nota"), dir.path(), {});
    }
    // Lets the index worker go on after its engine is gone. Neither its answer nor the walk's
    // batches from 300 files may reach a callback.
    index->release();
    ASSERT_TRUE(qb::test::waitUntil([&] { return index->runsEnded == 1; }));
    ASSERT_TRUE(qb::test::waitForSearchWorkers());
    EXPECT_EQ(calls, 0);
}
