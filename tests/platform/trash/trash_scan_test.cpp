// The scan for the trashes of the mounted file systems, with a mount that hangs.
#include "platform/trash/trash_folder.h"

#include "support/hanging_mount.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <QElapsedTimer>

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace qb;

TEST(TrashScan, HungMountsAreLeftOutOfTheTrashesUntilTheyAnswer)
{
    qb::test::TestDir dir;
    const QByteArray trashName = ".Trash-" + QByteArray::number(::geteuid());
    // Two shares gone to sleep at once: the limit holds for each, not for their sum.
    std::vector<std::unique_ptr<qb::test::HangingMount>> mounts;
    std::vector<TrashFolder> volumeTrashes;
    for (const char *name : {"one", "two"}) {
        mounts.push_back(std::make_unique<qb::test::HangingMount>(
            dir.createDir(name), std::vector<QByteArray>{trashName + "/files", trashName + "/info"}));
        if (!mounts.back()->isMounted())
            GTEST_SKIP() << mounts.back()->reason().toStdString();
        // The mount table names the mount by its real path.
        char real[PATH_MAX];
        ASSERT_NE(::realpath(mounts.back()->path().c_str(), real), nullptr);
        const FilePath top{QByteArray(real)};
        volumeTrashes.push_back(TrashFolder{top.child(trashName), top, false});
    }
    ASSERT_TRUE(homeTrash());
    // How many of the mounts' trashes a scan finds.
    const auto scanFinds = [&] {
        const std::vector<TrashFolder> folders = existingTrashFolders();
        EXPECT_TRUE(!folders.empty() && folders.front().isHome) << "the home trash comes first, hung mounts or not";
        return std::count_if(volumeTrashes.begin(), volumeTrashes.end(), [&](const TrashFolder &trash) {
            return std::find(folders.begin(), folders.end(), trash) != folders.end();
        });
    };
    // A loaded machine may take longer than the limit to answer even a live mount.
    EXPECT_TRUE(qb::test::waitUntil([&] { return scanFinds() == 2; }));

    for (const auto &mount : mounts)
        mount->hang();
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(scanFinds(), 0);
    // Well above the limit, far below a wait for the answers, which never come; nor
    // one limit after the other for each mount.
    EXPECT_LT(timer.elapsed(), 2000);
    // On a loaded machine the questions may reach the file systems after the limit has passed.
    for (const auto &mount : mounts) {
        EXPECT_TRUE(qb::test::waitUntil([&] { return mount->blockedCalls() == 1; }))
            << "the scan really asked " << mount->path().c_str();
    }
    // Scanned again while they hang: left out again, and no hung question is asked twice.
    EXPECT_EQ(scanFinds(), 0);
    for (const auto &mount : mounts)
        EXPECT_EQ(mount->blockedCalls(), 1) << mount->path().c_str();

    // One answers again, the other still hangs.
    mounts.front()->release();
    EXPECT_TRUE(qb::test::waitUntil([&] { return scanFinds() == 1; }));
    mounts.back()->release();
    EXPECT_TRUE(qb::test::waitUntil([&] { return scanFinds() == 2; }));
}
