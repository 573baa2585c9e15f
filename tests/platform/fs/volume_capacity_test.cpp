// Volume capacities, and the time limit that keeps a hung file system from freezing the caller.
#include "platform/fs/volume_capacity.h"

#include "support/hanging_mount.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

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

TEST(VolumeCapacity, AFileSystemThatHangsIsLeftOutWithoutHoldingTheOthers)
{
    qb::test::TestDir dir;
    qb::test::HangingMount mount(dir.createDir("mount"));
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    mount.hang();

    const std::vector<FilePath> mounts{mount.path(), dir.path()};
    QElapsedTimer timer;
    timer.start();
    std::vector<std::optional<VolumeCapacity>> capacities = volumeCapacities(mounts, 300ms);
    // Well above the limit, far below a wait for the answer, which never comes.
    EXPECT_LT(timer.elapsed(), 2000);
    ASSERT_EQ(capacities.size(), 2u);
    EXPECT_FALSE(capacities[0]);
    EXPECT_TRUE(capacities[1]);
    // On a loaded machine the question may reach the file system after the limit has passed.
    EXPECT_TRUE(qb::test::waitUntil([&] { return mount.blockedCalls() == 1; }))
        << "the statfs really reached the hung file system";

    mount.release();
    capacities = volumeCapacities(mounts, 5000ms);
    ASSERT_TRUE(capacities[0]);
    EXPECT_EQ(capacities[0]->total, 1000 * 4096);
    EXPECT_EQ(capacities[0]->available, 250 * 4096);
    EXPECT_TRUE(capacities[1]);
}
