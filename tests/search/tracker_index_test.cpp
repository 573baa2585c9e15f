// The Tracker back end of the metadata index, against a real Tracker file miner on a
// private session bus that indexes a small fixture folder.
#include "platform/index/metadata_index.h"
#include "search/search_engine.h"

#include "private_tracker.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::PrivateTracker;
using qb::test::TestDir;

namespace {

struct IndexAnswer {
    IndexOutcome outcome = IndexOutcome::refused;
    std::vector<FilePath> paths;
};

IndexAnswer ask(MetadataIndex &index, const QString &predicate, const FilePath &root)
{
    IndexAnswer answer;
    answer.outcome = index.run(
        {predicate, root, 0}, [] { return false; },
        [&](std::vector<FilePath> paths) {
            answer.paths.insert(answer.paths.end(), paths.begin(), paths.end());
            return true;
        });
    return answer;
}

bool contains(const std::vector<FilePath> &paths, const FilePath &path)
{
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

class TrackerIndexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.createDir("docs");
        budget = dir.createFile("docs/nota.txt", "este documento fala de orcamento anual\n");
        dir.createFile("outro.txt", "nada aqui\n");
        report = dir.createFile("Relat\xc3\xb3rio Final.txt", "texto qualquer\n");
        tracker = std::make_unique<PrivateTracker>(dir.path());
        if (!tracker->failure().isEmpty())
            GTEST_SKIP() << "Tracker cannot run here: " << tracker->failure().toStdString();
        index = makeTrackerIndex();
        // The miner indexes in the background; wait until it holds the contents, asking
        // a few times a second so as not to slow it down.
        const bool indexed = qb::test::waitUntil(
            [&] {
                const QString predicate = QStringLiteral("kMDItemTextContent == \"anual*\"cdw");
                return contains(ask(*index, predicate, dir.path()).paths, budget);
            },
            90000, 100);
        ASSERT_TRUE(indexed) << "the miner did not index the fixture";
    }

    TestDir dir;
    FilePath budget;
    FilePath report;
    std::unique_ptr<PrivateTracker> tracker;
    std::shared_ptr<MetadataIndex> index;
};

} // namespace

TEST_F(TrackerIndexTest, ContentSearchFindsAFileByAWordInside)
{
    SearchEngine engine(index);
    QList<FileItem> results;
    int finished = 0;
    engine.onResults = [&](const QList<FileItem> &batch) { results += batch; };
    engine.onFinished = [&] { ++finished; };
    engine.start(SearchQuery::parse(QStringLiteral("conteudo:orcamento")), dir.path(), {});
    ASSERT_TRUE(qb::test::waitUntil([&] { return finished > 0; }, 30000));
    // Only the index looks into contents: the walk finds nothing for this query.
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].url, budget);
    EXPECT_GE(results[0].relevance, 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(TrackerIndexTest, NamesMatchIgnoringCaseAndAccentsBelowTheRootOnly)
{
    const IndexAnswer answer = ask(*index, QStringLiteral("kMDItemFSName == \"*RELATORIO*\"cd"), dir.path());
    EXPECT_EQ(answer.outcome, IndexOutcome::finished);
    EXPECT_EQ(answer.paths, std::vector<FilePath>{report});

    const IndexAnswer below = ask(*index, QStringLiteral("kMDItemFSName == \"*.txt\"c"), dir / "docs");
    EXPECT_EQ(below.paths, std::vector<FilePath>{budget});

    // Once the service has gone the index refuses, and the walk alone serves.
    tracker.reset();
    EXPECT_EQ(ask(*index, QStringLiteral("kMDItemFSName == \"*nota*\"cd"), dir.path()).outcome, IndexOutcome::refused);
}

TEST_F(TrackerIndexTest, TypedTextNeverChangesTheQuery)
{
    // Texts that would end the string, the filter or the full-text phrase if they were
    // pasted into the query: they are looked for as they stand and find nothing.
    const char *hostile[] = {
        "kMDItemFSName == \"*\\\") } UNION { ?x ?y ?z *\"cd",
        "kMDItemTextContent == \"anual\\\" OR \\\"nada*\"cdw",
        "kMDItemTextContent == \"nada OR anual\"w",
        "kMDItemFSName == \"*~v0*\"cd",
    };
    for (const char *predicate : hostile) {
        const IndexAnswer answer = ask(*index, QString::fromUtf8(predicate), dir.path());
        EXPECT_EQ(answer.outcome, IndexOutcome::finished) << predicate;
        EXPECT_TRUE(answer.paths.empty()) << predicate;
    }
}

TEST_F(TrackerIndexTest, AnAddressThatIsNotValidUtf8ComesBackAsItsOwnBytes)
{
    // Made once the miner runs: it notices the new file and indexes it.
    const FilePath latin1 = dir.createFile("planilha-\xe7\xe3o.txt", "balancete trimestral\n");
    const QString predicate = QStringLiteral("kMDItemTextContent == \"trimestral*\"cdw");
    std::vector<FilePath> paths;
    const bool found = qb::test::waitUntil(
        [&] {
            paths = ask(*index, predicate, dir.path()).paths;
            return !paths.empty();
        },
        60000, 100);
    ASSERT_TRUE(found) << "the miner did not index the new file";
    EXPECT_EQ(paths, std::vector<FilePath>{latin1});
}
