// These list or empty every trash, the second file system's included, which other test
// processes share: they hold a CTest resource lock (see CMakeLists.txt).
#include "model/explorer_model.h"

#include "item_names.h"
#include "operations/operations_helpers.h"
#include "platform/fs/file_status.h"
#include "platform/fs/files_changed.h"
#include "platform/trash/trash.h"
#include "platform/trash/trash_location.h"
#include "scripted_folder_chooser.h"
#include "support/other_file_system.h"
#include "support/test_dir.h"
#include "support/trash_fixtures.h"
#include "support/wait.h"
#include "support/listing_wait.h"

#include <QSignalSpy>

#include <unistd.h>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::itemNames;
using qb::test::TestDir;

namespace {

// The base class supplies `other`, a directory on the second file system, and `guard`, which knows
// that volume's trash root.
class ExplorerModelSharedTrash : public qb::test::VolumeTrashTest { };

} // namespace

TEST(ExplorerModelListing, TheTrashIsItsHomeTrashFilesFolderAndIsMadeWhenMissing)
{
    EXPECT_EQ(ExplorerModel::trashURL(), homeTrashFilesFolder());
    // The trash must not exist yet, or the checks below could not show that opening it creates
    // both the files folder and the info folder.
    ASSERT_FALSE(pathExists(homeTrashFolder()));
    ExplorerModel model(ExplorerModel::trashURL());
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_FALSE(model.loadError());
    EXPECT_TRUE(model.items().isEmpty());
    EXPECT_TRUE(pathExists(homeTrashInfoFolder()));
    EXPECT_EQ(model.tabTitle(), QStringLiteral("Lixeira"));
    EXPECT_FALSE(model.trashViaFinder());
    EXPECT_FALSE(model.trashNeedsFinder());
}

TEST_F(ExplorerModelSharedTrash, TheTrashShowsEveryTrashUnderTheOriginalNames)
{
    TestDir dir;
    // Two files with the same name go to two different trashes. Their contents, "home" and
    // "volume", later tell which of them was restored.
    const FilePath home = qb::test::trashForTest(dir.createFile("Relatório.pdf", "home"));
    const FilePath volume = qb::test::trashForTest(other.dir().createFile("Relatório.pdf", "volume"));
    qb::test::trashForTest(dir.createFile(".oculto"));
    // If this file had landed in the home trash, the test would no longer cover a second trash.
    ASSERT_TRUE(volume.bytes().startsWith(guard.trashRoot().bytes())) << "trashed on its own volume";

    ExplorerModel model(ExplorerModel::trashURL());
    EXPECT_TRUE(qb::test::waitForListing(model));
    QList<FilePath> paths;
    for (const FileItem &item : model.items())
        paths.append(item.url);
    EXPECT_TRUE(paths.contains(home));
    EXPECT_TRUE(paths.contains(volume));
    EXPECT_EQ(itemNames(model.items()).count(QStringLiteral("Relatório.pdf")), 2);
    EXPECT_FALSE(itemNames(model.items()).contains(QStringLiteral(".oculto")));
    // Hidden files are judged by the original name too, and changing the option calls for a new
    // listing, hence the wait.
    model.setShowHidden(true);
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_TRUE(itemNames(model.items()).contains(QStringLiteral(".oculto")));

    // An item of the volume's trash is selected, restored and deleted like any other.
    model.setSelection({volume});
    model.reload();
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(model.selection(), QSet<FilePath>{volume});
    qb::test::ScriptedFolderChooser chooser;
    // Stands in for the user's choice of folder, so the restore goes where the test says and
    // `asked` records that the question was put.
    chooser.answer = other.path();
    model.setFolderChooser(&chooser);
    model.restoreFromTrash({volume});
    ASSERT_TRUE(qb::test::waitUntil([&] { return chooser.asked.size() == 1; }));
    ASSERT_TRUE(qb::test::waitUntil([&] { return pathExists(other / "Relatório.pdf"); }));
    // The contents prove that the volume's entry came back and not its namesake from the home
    // trash.
    EXPECT_EQ(TestDir::readFile(other / "Relatório.pdf"), "volume");
    // The selection is updated some time after the file has moved, so it is waited for.
    ASSERT_TRUE(qb::test::waitUntil([&] { return !model.selection().contains(volume); }));
}

TEST_F(ExplorerModelSharedTrash, EmptyingClearsFilesAndInfoAndPostsOneNotice)
{
    TestDir dir;
    qb::test::trashForTest(dir.createFile("a.txt"));
    qb::test::trashForTest(dir.createDir("pasta"));
    qb::test::trashForTest(other.dir().createFile("b.txt"));
    ExplorerModel model(ExplorerModel::trashURL());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // At least three, because the trashes are shared and may hold more than this test put there.
    ASSERT_GE(model.items().size(), 3);
    // The spy is attached after the setup, so notices from trashing the fixtures are not counted.
    QSignalSpy notices(&FilesChanged::instance(), &FilesChanged::filesChanged);

    model.emptyTrash();
    ASSERT_TRUE(qb::test::waitUntil([&] { return notices.count() > 0; }, 30000));
    qb::test::processReadyEvents(); // it came with the answer: anything else was queued by now
    EXPECT_EQ(notices.count(), 1);
    // Each trash keeps a files folder and an info folder; all four must end up empty, since an
    // info record without its file would be a leftover.
    EXPECT_TRUE(TestDir::namesIn(homeTrashFilesFolder()).isEmpty());
    EXPECT_TRUE(TestDir::namesIn(homeTrashInfoFolder()).isEmpty());
    EXPECT_TRUE(TestDir::namesIn(guard.trashRoot().child(QByteArray("files"))).isEmpty());
    EXPECT_TRUE(TestDir::namesIn(guard.trashRoot().child(QByteArray("info"))).isEmpty());
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_TRUE(model.items().isEmpty());
    EXPECT_FALSE(model.alertMessage());
}

TEST_F(ExplorerModelSharedTrash, AnItemLeavesAVolumeTrashAsARestoreOnItsVolumeOrAcross)
{
    TestDir dir;
    const FilePath onVolume = other.dir().createDir("to");
    // Pasted on its own volume, then dragged to another file system.
    for (const FilePath &to : {onVolume, dir.path()}) {
        SCOPED_TRACE(to.c_str());
        other.dir().createFile("b.txt", "volume");
        const FilePath entry = qb::test::trashForTest(other / "b.txt");
        ASSERT_TRUE(entry.bytes().startsWith(guard.trashRoot().bytes()));
        // The item's own name is taken in the trash: the entry carries a number.
        other.dir().createFile("b.txt", "again");
        const FilePath second = qb::test::trashForTest(other / "b.txt");
        // The first entry still holds "b.txt" in the trash, so the second has to be stored under
        // another name. That difference is what makes the restored name below worth checking.
        ASSERT_NE(second.lastComponentBytes(), QByteArray("b.txt"));
        ExplorerModel model(ExplorerModel::trashURL());
        EXPECT_TRUE(qb::test::waitForListing(model));
        if (to == onVolume) {
            // The cut is made in the trash and pasted after the same tab has moved to the target,
            // so it has to survive the navigation.
            model.cut({second});
            model.navigate(to);
            EXPECT_TRUE(qb::test::waitForListing(model));
            model.paste();
        } else {
            // No modifier is held, yet the item must leave the trash: this drop moves even between
            // file systems.
            EXPECT_TRUE(model.drop({second}, to, Qt::NoModifier));
        }
        // The entry disappearing does not mean the whole operation is over, so the operations are
        // waited for as well before the results are read.
        ASSERT_TRUE(qb::test::waitUntil([&] { return !pathExists(second); }, 30000));
        ASSERT_TRUE(qb::test::waitForFileOperations());
        // The file arrives under its original name and not the numbered one, and "again"
        // identifies it as the second entry.
        EXPECT_EQ(TestDir::readFile(to.child(QByteArray("b.txt"))), "again");
        EXPECT_FALSE(
            pathExists(guard.trashRoot().child(QByteArray("info/" + second.lastComponentBytes() + ".trashinfo"))));
        EXPECT_TRUE(pathExists(entry)) << "the other entry stays";
        EXPECT_FALSE(model.alertMessage());
        ::unlink((to.child(QByteArray("b.txt"))).c_str());
        // Clears the remaining entry so the next round finds "b.txt" free in the volume's trash. A
        // result that tests false means the deletion worked.
        ASSERT_FALSE(deleteTrashedItem(entry));
    }
}
