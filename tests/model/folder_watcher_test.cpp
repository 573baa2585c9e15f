#include "model/folder_watcher.h"

#include "support/test_dir.h"
#include "support/wait.h"
#include "support/watch_wait.h"

#include <QElapsedTimer>

#include <unistd.h>

#include <algorithm>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitForWatch;

TEST(FolderWatcher, ABurstOfChangesGivesOneCallAfterTheQuietTime)
{
    // A loaded machine can stall the test between two changes for longer than the
    // quiet time, and then two calls are right: such a burst is tried again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        TestDir dir;
        FolderWatcher watcher;
        int calls = 0;
        QElapsedTimer sinceLastChange;
        qint64 delay = -1;
        watcher.watch(dir.path(), [&] {
            ++calls;
            delay = sinceLastChange.elapsed();
        });
        ASSERT_TRUE(waitForWatch(watcher));
        // Spread over about 0.2 s, so that only a quiet time counted again from each
        // change, not from the first, ends after the last one.
        qint64 longestGap = 0;
        for (int i = 0; i < 10; ++i) {
            if (i > 0)
                qb::test::letTimePass(20);
            longestGap = std::max(longestGap, sinceLastChange.isValid() ? sinceLastChange.elapsed() : 0);
            dir.createFile(QByteArray("f") + QByteArray::number(i));
            sinceLastChange.start();
        }
        ASSERT_TRUE(qb::test::waitUntil([&] { return calls > 0; }));
        // Every change was read before the call: a second call would come within a quiet time.
        qb::test::letTimePass(FolderWatcher::defaultQuietInterval);
        if (longestGap >= FolderWatcher::defaultQuietInterval / 2)
            continue;
        EXPECT_EQ(calls, 1);
        EXPECT_GE(delay, FolderWatcher::defaultQuietInterval - 20);
        return;
    }
    FAIL() << "no burst of changes came without a stall of half the quiet time in five attempts";
}

TEST(FolderWatcher, ChangesFurtherApartThanTheQuietTimeGiveTwoCalls)
{
    TestDir dir;
    FolderWatcher watcher;
    int calls = 0;
    watcher.watch(dir.path(), [&] { ++calls; });
    ASSERT_TRUE(waitForWatch(watcher));
    dir.createFile("one");
    ASSERT_TRUE(qb::test::waitUntil([&] { return calls == 1; }));
    dir.createFile("two");
    ASSERT_TRUE(qb::test::waitUntil([&] { return calls == 2; }));
}

TEST(FolderWatcher, ChangesInsideSubfoldersAreIgnored)
{
    TestDir dir;
    dir.createDir("sub");
    FolderWatcher watcher;
    watcher.setQuietInterval(5);
    int calls = 0;
    watcher.watch(dir.path(), [&] { ++calls; });
    ASSERT_TRUE(waitForWatch(watcher));
    dir.createFile("sub/deep");
    // The kernel queued any event of the change before createFile returned: read it,
    // then let a quiet time pass.
    qb::test::processReadyEvents();
    qb::test::letTimePass(5);
    EXPECT_EQ(calls, 0);
}

TEST(FolderWatcher, WatchingAMissingFolderEndsTheEarlierWatchAndItsPendingCall)
{
    TestDir dir;
    FolderWatcher watcher;
    int calls = 0;
    watcher.watch(dir.path(), [&] { ++calls; });
    ASSERT_TRUE(waitForWatch(watcher));
    dir.createFile("x");
    ASSERT_TRUE(qb::test::waitUntil([&] { return watcher.hasPendingChange(); }));
    watcher.watch(dir / "missing", [&] { ++calls; });
    EXPECT_FALSE(watcher.hasPendingChange());
    EXPECT_FALSE(waitForWatch(watcher));
    EXPECT_FALSE(watcher.hasPendingChange());
    qb::test::letTimePass(FolderWatcher::defaultQuietInterval);
    EXPECT_EQ(calls, 0);
}

TEST(FolderWatcher, DestroyingTheWatcherCancelsAPendingCall)
{
    TestDir dir;
    int calls = 0;
    {
        FolderWatcher watcher;
        watcher.watch(dir.path(), [&] { ++calls; });
        ASSERT_TRUE(waitForWatch(watcher));
        dir.createFile("x");
        ASSERT_TRUE(qb::test::waitUntil([&] { return watcher.hasPendingChange(); }));
    }
    qb::test::letTimePass(FolderWatcher::defaultQuietInterval);
    EXPECT_EQ(calls, 0);
}

TEST(FolderWatcher, AFolderDeletedAndMadeAgainCanBeWatchedAgain)
{
    TestDir dir;
    const FilePath folder = dir.createDir("w");
    FolderWatcher watcher;
    int calls = 0;
    watcher.watch(folder, [&] { ++calls; });
    ASSERT_TRUE(waitForWatch(watcher));
    ASSERT_EQ(::rmdir(folder.c_str()), 0);
    ASSERT_TRUE(qb::test::waitUntil([&] { return calls == 1; }));
    EXPECT_FALSE(watcher.isWatching());

    dir.createDir("w");
    watcher.watch(folder, [&] { ++calls; });
    EXPECT_TRUE(waitForWatch(watcher));
    dir.createFile("w/new");
    ASSERT_TRUE(qb::test::waitUntil([&] { return calls == 2; }));
}
