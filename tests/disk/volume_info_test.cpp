// Volumes: which one holds a folder, and the list read from the system.
#include "disk/volume_info.h"

#include "platform/fs/detached_work.h"
#include "support/hanging_mount.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace qb;

namespace {

// Only the address, the name and a total are filled in. The lookup test compares names alone,
// which is what tells two volumes mounted at the same place apart.
VolumeInfo volume(const char *mountPoint, const char *name)
{
    VolumeInfo info;
    info.url = FilePath(QByteArray(mountPoint));
    info.name = QString::fromUtf8(name);
    info.total = 1000;
    return info;
}

} // namespace

TEST(VolumeInfo, TheVolumeHoldingAFolderIsTheDeepestMountAboveIt)
{
    // Two entries share the mount point /mnt/data: where the depth is equal, the earlier one in
    // the list must win, so "data" is expected and never "data again".
    const std::vector<VolumeInfo> volumes{volume("/", "root"), volume("/mnt/data", "data"),
        volume("/mnt/data/inner", "inner"), volume("/mnt/data", "data again")};
    // A mount point holds a folder by whole path components, not by leading characters:
    // /mnt/database falls to "root" and /mnt/data/innerx to "data". A mount point also counts as
    // held by its own volume.
    const struct {
        const char *folder;
        const char *volume; // none when nullptr
    } cases[] = {
        {"/mnt/data/Projects", "data"},
        {"/mnt/data", "data"},
        {"/mnt/database", "root"},
        {"/mnt/data/inner/x", "inner"},
        {"/mnt/data/innerx", "data"},
        {"/", "root"},
        {"/home/ana", "root"},
    };
    for (const auto &c : cases) {
        const std::optional<VolumeInfo> found = volumeHolding(volumes, FilePath(QByteArray(c.folder)));
        ASSERT_TRUE(found) << c.folder;
        EXPECT_EQ(found->name, QString::fromUtf8(c.volume)) << c.folder;
    }
    // Without a volume at / in the list a folder may lie under none of them, and an empty list
    // holds nothing, not even the root.
    EXPECT_FALSE(volumeHolding({volume("/mnt/data", "data")}, FilePath(QByteArrayLiteral("/home"))));
    EXPECT_FALSE(volumeHolding({}, FilePath(QByteArrayLiteral("/"))));
}

TEST(VolumeInfo, TheSystemVolumeIsListedWithItsCapacity)
{
    QObject receiver;
    const auto path = std::make_shared<ReturnPath>(&receiver);
    // Stays empty until the callback has run, so an answer with no volumes is told apart from no
    // answer yet. The callback captures it by reference, so it has to outlive the wait.
    std::optional<std::vector<VolumeInfo>> answer;
    askVolumesLater(path, [&](std::vector<VolumeInfo> volumes) { answer = std::move(volumes); });
    ASSERT_TRUE(qb::test::waitUntil([&] { return answer.has_value(); }, 10000));
    path->close();
    const std::vector<VolumeInfo> &volumes = *answer;
    const auto root = std::find_if(volumes.begin(), volumes.end(), [](const VolumeInfo &v) { return v.url.isRoot(); });
    // Fatal, because the iterator is dereferenced after the loop.
    ASSERT_NE(root, volumes.end());
    for (const VolumeInfo &info : volumes) {
        EXPECT_GT(info.total, 0) << info.url.toString().toStdString();
        EXPECT_GE(info.free, 0);
        EXPECT_LE(info.free, info.total);
        EXPECT_EQ(info.freeWithPurgeable, info.free);
    }
    EXPECT_TRUE(root->isInternal);
}

TEST(VolumeInfo, AVolumeThatHangsIsLeftOutUntilItAnswersWhateverItsType)
{
    qb::test::TestDir dir;
    qb::test::HangingMount mount(dir.createDir("mount"));
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    // A FUSE folder on this machine: not a network share, and hung all the same.
    const std::vector<MountedVolume> mounted{
        {FilePath(QByteArrayLiteral("/")), QStringLiteral("Sistema"), false, false},
        {mount.path(), QStringLiteral("Pendurado"), true, false}};
    const auto names = [](const std::vector<VolumeInfo> &volumes) {
        QStringList listed;
        for (const VolumeInfo &volume : volumes)
            listed.append(volume.name);
        return listed;
    };

    // The mount hangs before the first question, so no earlier answer of this volume can stand in
    // for the missing one.
    mount.hang();
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(names(volumesWithCapacity(mounted)), QStringList{QStringLiteral("Sistema")});
    // Well above the limit, far below a wait for the answer, which never comes.
    EXPECT_LT(timer.elapsed(), 2000);
    // On a loaded machine the question may reach the file system after the limit has passed.
    EXPECT_TRUE(qb::test::waitUntil([&] { return mount.blockedCalls() == 1; })) << "the hung volume was really asked";

    mount.release();
    // The answer to the hung question arrives some time after the release.
    std::vector<VolumeInfo> volumes;
    // Each round asks for both volumes again. Two entries mean that the hung one has joined the
    // list, since the root volume answered even during the hang.
    EXPECT_TRUE(qb::test::waitUntil([&] {
        volumes = volumesWithCapacity(mounted);
        return volumes.size() == 2;
    }));
    // The list keeps the order of the mounts passed in, and this fatal check on both names is what
    // makes index 1 below the released mount.
    ASSERT_EQ(names(volumes), (QStringList{QStringLiteral("Sistema"), QStringLiteral("Pendurado")}));
    EXPECT_EQ(volumes[1].url, mount.path());
    // The capacity comes out in bytes: 4,096,000 in total, of which a quarter, 1,024,000, is free.
    EXPECT_EQ(volumes[1].total, 1000 * 4096);
    EXPECT_EQ(volumes[1].free, 250 * 4096);
    EXPECT_FALSE(volumes[1].isInternal);
}
