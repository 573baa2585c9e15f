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

using namespace qb;

TEST(TrashScan, AHungMountIsLeftOutOfTheTrashesUntilItAnswers)
{
    qb::test::TestDir dir;
    const QByteArray trashName = ".Trash-" + QByteArray::number(::geteuid());
    qb::test::HangingMount mount(dir.createDir("mount"), {trashName + "/files", trashName + "/info"});
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    // The mount table names the mount by its real path.
    char real[PATH_MAX];
    ASSERT_NE(::realpath(mount.path().c_str(), real), nullptr);
    const FilePath top{QByteArray(real)};
    const TrashFolder volumeTrash{top.child(trashName), top, false};
    ASSERT_TRUE(homeTrash());
    const auto scanFindsIt = [&] {
        const std::vector<TrashFolder> folders = existingTrashFolders();
        EXPECT_TRUE(!folders.empty() && folders.front().isHome) << "the home trash comes first, hung mounts or not";
        return std::find(folders.begin(), folders.end(), volumeTrash) != folders.end();
    };
    // A loaded machine may take longer than the limit to answer even a live mount.
    EXPECT_TRUE(qb::test::waitUntil(scanFindsIt));

    mount.hang();
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(scanFindsIt());
    // Well above the limit, far below a wait for the answer, which never comes.
    EXPECT_LT(timer.elapsed(), 2000);
    // On a loaded machine the question may reach the file system after the limit has passed.
    EXPECT_TRUE(qb::test::waitUntil([&] { return mount.blockedCalls() == 1; }))
        << "the scan really asked the hung mount";
    // Scanned again while it hangs: left out again, and the hung question is not asked twice.
    EXPECT_FALSE(scanFindsIt());
    EXPECT_EQ(mount.blockedCalls(), 1);

    mount.release();
    EXPECT_TRUE(qb::test::waitUntil(scanFindsIt));
}
