// The trash of a second file system is shared by every test process, so these tests
// hold a CTest resource lock (see CMakeLists.txt).
#include "platform/fs/file_status.h"
#include "platform/trash/trash.h"
#include "platform/trash/trash_info.h"
#include "support/other_file_system.h"
#include "support/test_dir.h"
#include "support/test_environment.h"
#include "support/trash_fixtures.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::OtherFileSystemDir;
using qb::test::TestDir;
using qb::test::trashForTest;

namespace {

const FilePath topDirectory(OtherFileSystemDir::topDirectory);

// Removes $topdir/.Trash afterwards when the test made it.
struct SharedTrashGuard {
    // Must stay declared before the flag below, whose initialiser reads it: members are
    // initialised in order of declaration.
    FilePath path = topDirectory.child(QByteArray(".Trash"));
    bool existed = pathExists(path);
    // Being a destructor, it also runs when a failed ASSERT or a skip leaves the test early. A
    // folder that existed beforehand is left alone.
    ~SharedTrashGuard()
    {
        if (!existed)
            qb::test::removeTree(path.bytes());
    }
};

// The base supplies "other", a folder on the second file system, and "guard", whose trashRoot() is
// the user's own trash there.
class VolumeTrash : public qb::test::VolumeTrashTest { };

} // namespace

TEST_F(VolumeTrash, AnItemOnAnotherFileSystemGoesToThatVolumesTrash)
{
    const FilePath item = other.dir().createDir("caf\xe9 item");
    const FilePath trashed = trashForTest(item);
    // Put together from the expected root instead of being looked up, so the checks do not depend
    // on the code they test.
    const TrashFolder volume{guard.trashRoot(), topDirectory, false};
    EXPECT_EQ(trashed.parent(), volume.files());
    EXPECT_FALSE(pathExists(item));

    const std::optional<TrashInfo> info =
        TrashInfo::parse(TestDir::readFile(volume.infoFile(trashed.lastComponentBytes())));
    ASSERT_TRUE(info);
    // Relative to the volume's top folder, so that it still holds on another machine.
    EXPECT_EQ(info->path, other.path().lastComponentBytes() + "/caf\xe9 item");
    const std::optional<TrashedItem> record = trashedItem(trashed);
    ASSERT_TRUE(record);
    // Reading joins the relative Path to the volume's top folder again, which gives back the
    // absolute original path.
    EXPECT_EQ(record->originalPath, item);

    struct stat st { };
    // lstat() looks at the entry itself, so a symlink put in place of the trash folder would not
    // pass with its target's mode and owner.
    ASSERT_EQ(::lstat(guard.trashRoot().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());

    EXPECT_FALSE(restoreTrashedItem(trashed, item));
    EXPECT_TRUE(statPath(item, FollowLinks::no)->isDirectory());
    EXPECT_FALSE(pathExists(volume.infoFile(trashed.lastComponentBytes())));
}

TEST_F(VolumeTrash, TheSharedTrashFolderIsUsedOnlyWhenItIsSafe)
{
    const SharedTrashGuard shared;
    if (shared.existed)
        GTEST_SKIP() << "/dev/shm/.Trash belongs to someone else here";
    const QByteArray uid = QByteArray::number(::geteuid());
    // Inside the shared folder each user has a folder named by the user id; the fallback is the
    // separate trashRoot() beside it.
    const FilePath sharedFiles = shared.path.child(uid).child(QByteArray("files"));

    // Sticky, as an administrator makes it: the user's folder inside it is used.
    ASSERT_EQ(::mkdir(shared.path.c_str(), 0777), 0);
    // mkdir() applies the umask, which with 022 would leave 0755, so the mode is set again
    // explicitly, now with the sticky bit.
    ASSERT_EQ(::chmod(shared.path.c_str(), 01777), 0);
    const auto make = [&](const char *name) { return other.dir().createFile(name); };
    EXPECT_EQ(trashForTest(make("a")).parent(), sharedFiles);

    // Without the sticky bit anyone could swap the user's folder: not used.
    ASSERT_EQ(::chmod(shared.path.c_str(), 0777), 0);
    // The shared folder and the user's folder in it still exist from the step before, so the
    // missing sticky bit alone must cause the fallback.
    EXPECT_EQ(trashForTest(make("b")).parent(), guard.trashRoot().child(QByteArray("files")));

    // Nor when it is a symlink.
    qb::test::removeTree(shared.path.bytes());
    // The target has the very mode that was accepted above, so being reached through a symlink is
    // the one reason left to refuse it.
    other.dir().createDir("elsewhere", 01777);
    ASSERT_EQ(::symlink((other / "elsewhere").c_str(), shared.path.c_str()), 0);
    EXPECT_EQ(trashForTest(make("c")).parent(), guard.trashRoot().child(QByteArray("files")));
    // The refusal has to come before anything is created through the link.
    EXPECT_FALSE(pathExists((other / "elsewhere").child(uid)));
}

TEST_F(VolumeTrash, ListingAndEmptyingCoverEveryTrash)
{
    TestDir dir;
    const FilePath here = dir.createFile("here", "h");
    const FilePath there = other.dir().createFile("there");
    const FilePath trashedHere = trashForTest(here);
    const FilePath trashedThere = trashForTest(there);

    const std::vector<TrashFolder> folders = existingTrashFolders();
    // At least two, since other mounted volumes may have a trash as well; the home trash is
    // expected first.
    ASSERT_GE(folders.size(), 2u);
    EXPECT_TRUE(folders.front().isHome);
    EXPECT_NE(std::find_if(folders.begin(), folders.end(),
                  [&](const TrashFolder &folder) { return folder.root == guard.trashRoot(); }),
        folders.end());

    // Items without an info file have no original path and are left out; the two just trashed must
    // both be found.
    std::vector<FilePath> originals;
    for (const TrashedItem &item : allTrashedItems()) {
        if (item.originalPath)
            originals.push_back(*item.originalPath);
    }
    EXPECT_NE(std::find(originals.begin(), originals.end(), here), originals.end());
    EXPECT_NE(std::find(originals.begin(), originals.end(), there), originals.end());

    EXPECT_FALSE(emptyAllTrash());
    EXPECT_FALSE(pathExists(trashedHere));
    EXPECT_FALSE(pathExists(trashedThere));
    EXPECT_TRUE(allTrashedItems().empty());
}
