/*
 * Checks a query that reads the desktop's list of recently used files and reads it again when it
 * changes. Harvests collects the results in order of arrival, while helpers write the list's XML
 * and change the file in two ways: in place and by rename. Results arrive as signals, so tests
 * wait in the event loop, and those expecting nothing more first let time pass in which it could
 * happen. The connection to a query is made before start, so that no result is missed.
 */
#include "platform/desktop/recently_used_query.h"

#include "platform/desktop/file_list_mime.h"
#include "platform/fs/detached_work.h"
#include "support/event_loop_stalls.h"
#include "support/hanging_mount.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace qb;

namespace {

QByteArray listOf(const QList<FilePath> &files)
{
    // The files share one time stamp, the moment of the call. With no files the result is still a
    // complete document without bookmarks, not an empty file.
    const QString used = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    QByteArray text = "<?xml version=\"1.0\"?>\n<xbel version=\"1.0\">\n";
    for (const FilePath &file : files)
        text += "<bookmark href=\"" + fileUri(file) + "\" modified=\"" + used.toUtf8() + "\"/>\n";
    return text + "</xbel>\n";
}

// Rewrites the file in place: same inode, new contents.
void rewriteInPlace(const FilePath &file, const QByteArray &contents)
{
    // O_TRUNC empties the file before the write, so a reader between the two steps finds nothing
    // in it. A failed ASSERT leaves just this helper; the test itself goes on.
    const int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, contents.constData(), size_t(contents.size())), contents.size());
    ::close(fd);
}

// Writes a new file beside it and renames it over the old one, as the desktop does.
void replaceByRename(test::TestDir &dir, const FilePath &file, const QByteArray &contents)
{
    // The new file goes into the same folder, as rename cannot cross file systems. The list's name
    // then moves to another inode in one step, so a watch on the old file alone would miss later
    // changes.
    const FilePath fresh = dir.createFile("recently-used.xbel.NEW", contents);
    ASSERT_EQ(::rename(fresh.c_str(), file.c_str()), 0);
}

// Keeps the results of one query; they are added and never removed, so a count can only grow.
struct Harvests {
    std::vector<std::vector<RecentlyUsedEntry>> all;

    explicit Harvests(RecentlyUsedQuery &query)
    {
        // The lambda holds this, and without a receiver object the connection lasts as long as the
        // query. The object must therefore stay where it was made: a copy would receive nothing.
        QObject::connect(&query, &RecentlyUsedQuery::harvested,
            [this](const std::vector<RecentlyUsedEntry> &entries) { all.push_back(entries); });
    }
    bool waitFor(size_t count, int timeoutMs = 5000)
    {
        return test::waitUntil([&] { return all.size() >= count; }, timeoutMs);
    }
    QList<QByteArray> lastPaths() const
    {
        QList<QByteArray> paths;
        // Needs at least one harvest, since back on an empty vector is undefined; callers wait for
        // the first one beforehand.
        for (const RecentlyUsedEntry &entry : all.back())
            paths.append(entry.path.bytes());
        return paths;
    }
};

} // namespace

TEST(RecentlyUsedQuery, EndsWithoutTheListsFolder)
{
    test::TestDir dir;
    RecentlyUsedQuery query(dir / "missing/recently-used.xbel", dir.path());
    Harvests harvests(query);
    QSignalSpy failed(&query, &RecentlyUsedQuery::failed);
    query.start();
    // wait counts signals that arrive while it runs, so the failure has to come through the event
    // loop and not from inside start.
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_FALSE(query.isRunning());
    test::letTimePass(50);
    EXPECT_EQ(failed.count(), 1) << "the folder's failed watch ends nothing twice";
    EXPECT_EQ(query.readingsTaken(), 0);
    EXPECT_TRUE(harvests.all.empty());
}

TEST(RecentlyUsedQuery, ReadsOnceAtTheStartEvenWithoutAList)
{
    test::TestDir dir;
    RecentlyUsedQuery query(dir / "recently-used.xbel", dir.path());
    Harvests harvests(query);
    query.start();
    // The folder exists and just the file is missing. That gives an empty result, unlike the
    // missing folder in the test above, which ends the query.
    ASSERT_TRUE(harvests.waitFor(1));
    EXPECT_TRUE(harvests.all.back().empty());
    EXPECT_EQ(RecentlyUsedQuery::defaultFile(),
        FilePath(qgetenv("XDG_DATA_HOME")).standardized().child(QByteArray("recently-used.xbel")));
}

TEST(RecentlyUsedQuery, FollowsAListReplacedByRenameAndOneRewrittenInPlace)
{
    test::TestDir dir;
    const FilePath a = dir.createFile("a.txt");
    const FilePath b = dir.createFile("b.txt");
    const FilePath c = dir.createFile("c.txt");
    const FilePath file = dir.createFile("recently-used.xbel", listOf({a}));
    RecentlyUsedQuery query(file, dir.path());
    Harvests harvests(query);
    query.start();
    ASSERT_TRUE(harvests.waitFor(1));
    EXPECT_EQ(harvests.lastPaths(), QList<QByteArray>{a.bytes()});

    replaceByRename(dir, file, listOf({b}));
    // Waits for the contents and not for a number of harvests, since one change may bring more
    // than one reading.
    ASSERT_TRUE(test::waitUntil([&] { return harvests.lastPaths() == QList<QByteArray>{b.bytes()}; }));

    // The new file is watched for rewrites too.
    rewriteInPlace(file, listOf({c}));
    ASSERT_TRUE(test::waitUntil([&] { return harvests.lastPaths() == QList<QByteArray>{c.bytes()}; }));

    // Gone: nothing is listed.
    ASSERT_EQ(::unlink(file.c_str()), 0);
    ASSERT_TRUE(test::waitUntil([&] { return harvests.all.back().empty(); }));
}

TEST(RecentlyUsedQuery, AnUnchangedListIsNotReadAgain)
{
    test::TestDir dir;
    const FilePath file = dir.createFile("recently-used.xbel", listOf({dir.createFile("a.txt")}));
    RecentlyUsedQuery query(file, dir.path());
    Harvests harvests(query);
    query.start();
    ASSERT_TRUE(harvests.waitFor(1));

    // Other files come and go in the folder; the list is opened and closed unchanged.
    dir.createFile("other.txt");
    ::close(::open(file.c_str(), O_WRONLY | O_CLOEXEC));
    // Delivers pending notices, waits until a postponed reading would be due, then lets it run.
    // Without the second round the count could be taken too early.
    test::processReadyEvents();
    test::letTimePass(RecentlyUsedQuery::minimumIntervalMs);
    test::processReadyEvents();
    EXPECT_EQ(query.readingsTaken(), 1);
    EXPECT_EQ(harvests.all.size(), 1u);
}

TEST(RecentlyUsedQuery, ABurstOfChangesIsReadAtMostEveryHalfSecond)
{
    test::TestDir dir;
    const FilePath a = dir.createFile("a.txt");
    const FilePath file = dir.createFile("recently-used.xbel", listOf({}));
    RecentlyUsedQuery query(file, dir.path());
    Harvests harvests(query);
    query.start();
    ASSERT_TRUE(harvests.waitFor(1));

    QElapsedTimer burst;
    burst.start();
    for (int i = 0; i < 40; ++i) {
        // The growing run of spaces makes successive versions differ by more than the listed file.
        // The last round, i = 39, is odd and lists a, which the final wait relies on.
        rewriteInPlace(file, listOf(i % 2 ? QList<FilePath>{a} : QList<FilePath>{}) + QByteArray(i, ' '));
        test::processReadyEvents();
    }
    const qint64 spent = burst.elapsed();
    const int readings = query.readingsTaken() - 1;
    // Allows one reading per full interval, one at the start and one for the interval still open.
    // With an interval of 500 ms and 1200 ms spent, 2 + 1200 / 500 gives at most 4.
    EXPECT_LE(readings, 2 + spent / RecentlyUsedQuery::minimumIntervalMs) << "in " << spent << " ms";
    // The last version is read in the end.
    ASSERT_TRUE(test::waitUntil([&] { return harvests.lastPaths() == QList<QByteArray>{a.bytes()}; }));
}

TEST(RecentlyUsedQuery, AStoppedQueryHarvestsNoMore)
{
    test::TestDir dir;
    const FilePath file = dir.createFile("recently-used.xbel", listOf({}));
    RecentlyUsedQuery query(file, dir.path());
    Harvests harvests(query);
    query.start();
    query.stop(); // the first reading is under way
    rewriteInPlace(file, listOf({dir.createFile("a.txt")}));
    test::letTimePass(RecentlyUsedQuery::minimumIntervalMs);
    // The first look may still be running when stop returns. Its end is waited for and the events
    // are then delivered, so a late result would have had its chance to show up.
    ASSERT_TRUE(waitForDetachedWork(std::chrono::seconds(5)));
    test::processReadyEvents();
    EXPECT_TRUE(harvests.all.empty());
    EXPECT_EQ(query.readingsTaken(), 0);
}

// A home folder on a share gone to sleep: the query starts and stops at once, and the
// list is read once the share answers. A query stopped and let go while its first
// look hangs hands nothing to anyone when the look ends.
TEST(RecentlyUsedQuery, AListOnAHungMountHoldsNoEventLoopAndIsReadOnceItAnswers)
{
    test::TestDir dir;
    test::HangingMount mount(dir.createDir("share"), {"dados"}, {"dados/recently-used.xbel"});
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    const FilePath file = mount.path().child(QByteArrayLiteral("dados/recently-used.xbel"));
    // Hung before either query starts, so that their first look meets a mount that does not
    // answer.
    mount.hang();
    test::EventLoopStalls stalls;
    // Held by pointer so that it can be destroyed in the middle of the test. Its Harvests lives on
    // to show whether anything still arrives.
    auto forsaken = std::make_unique<RecentlyUsedQuery>(file, dir.path());
    Harvests forsakenHarvests(*forsaken);
    forsaken->start();
    RecentlyUsedQuery query(file, dir.path());
    Harvests harvests(query);
    query.start();
    // Waits for proof that a look has reached the mount; stopping earlier would not test a look
    // that hangs.
    ASSERT_TRUE(test::waitUntil([&] { return mount.blockedCalls() > 0; }));
    forsaken->stop();
    forsaken.reset();
    test::letTimePass(300);
    EXPECT_GT(mount.blockedCalls(), 0);
    // Calls were still blocked after those 300 ms. Had one of them blocked this thread, the event
    // loop would have stalled for longer than the 100 ms allowed.
    EXPECT_LT(stalls.longestMs(), 100);
    EXPECT_TRUE(query.isRunning());
    EXPECT_TRUE(harvests.all.empty());

    mount.release();
    ASSERT_TRUE(harvests.waitFor(1));
    EXPECT_TRUE(harvests.all.back().empty()) << "the fixture's list holds nothing";
    EXPECT_TRUE(query.isRunning());
    // The mount has answered by now, and the destroyed query has still handed over nothing.
    EXPECT_TRUE(forsakenHarvests.all.empty());
}
