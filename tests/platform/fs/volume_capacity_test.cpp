// Volume capacities, and the time limit that keeps a dead server from freezing the caller.
#include "platform/fs/volume_capacity.h"

#include "support/test_dir.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

using namespace qb;
using namespace std::chrono_literals;

TEST(VolumeCapacity, ReadsTheFileSystemOfAFolder)
{
    qb::test::TestDir dir;
    for (const std::optional<std::chrono::milliseconds> limit :
        {std::optional<std::chrono::milliseconds>(), std::optional(5000ms)}) {
        const std::optional<VolumeCapacity> capacity = volumeCapacity(dir.path(), limit);
        ASSERT_TRUE(capacity);
        EXPECT_GT(capacity->total, 0);
        EXPECT_GE(capacity->available, 0);
        EXPECT_LE(capacity->available, capacity->total);
    }
    EXPECT_FALSE(volumeCapacity(dir / "missing"));
    EXPECT_FALSE(volumeCapacity(dir / "missing", 5000ms));
}

// A server that never answers cannot be set up on a test machine: a probe that blocks
// until the test lets it go stands in for the statvfs call that hangs.
TEST(VolumeCapacity, AProbeThatHangsGivesNothingInTimeAndIsNotAskedAgainMeanwhile)
{
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
    };
    auto gate = std::make_shared<Gate>();
    auto calls = std::make_shared<std::atomic<int>>(0);
    const auto hangingProbe = [gate, calls]() -> std::optional<VolumeCapacity> {
        ++*calls;
        std::unique_lock lock(gate->mutex);
        gate->opened.wait(lock, [&] { return gate->open; });
        return VolumeCapacity{100, 40};
    };
    const FilePath share(QByteArrayLiteral("/mnt/dead-server"));

    EXPECT_FALSE(capacityWithin(share, 50ms, hangingProbe));
    ASSERT_TRUE(qb::test::waitUntil([&] { return *calls == 1; })) << "the probe runs on its own thread";
    // While the first question hangs, the same share gets no second thread: one would
    // answer this probe at once.
    EXPECT_FALSE(capacityWithin(share, 5000ms, [] { return std::optional(VolumeCapacity{1, 1}); }));
    EXPECT_EQ(*calls, 1);
    // Another share is asked as usual.
    EXPECT_TRUE(capacityWithin(FilePath(QByteArrayLiteral("/mnt/alive")), 5000ms, [] {
        return std::optional(VolumeCapacity{10, 5});
    }));

    {
        std::lock_guard lock(gate->mutex);
        gate->open = true;
    }
    gate->opened.notify_all();
    // Once the hung call has returned, the share is asked again and answers.
    std::optional<VolumeCapacity> answer;
    EXPECT_TRUE(qb::test::waitUntil([&] {
        answer = capacityWithin(share, 5000ms, hangingProbe);
        return answer.has_value();
    }));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->total, 100);
    EXPECT_EQ(answer->available, 40);
}
