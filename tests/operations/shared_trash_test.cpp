// These use the trash of a second file system, or list and empty every trash, which
// other test processes share: they hold a CTest resource lock (see CMakeLists.txt).
#include "operations/file_operations.h"
#include "operations/trash_items.h"
#include "operations_helpers.h"
#include "platform/fs/directory_listing.h"
#include "platform/fs/file_status.h"
#include "platform/trash/trash.h"
#include "support/other_file_system.h"
#include "support/test_dir.h"
#include "support/trash_fixtures.h"
#include "support/wait.h"

#include <QSignalSpy>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::OtherFileSystemDir;
using qb::test::TestDir;

namespace {

// Waits for the answer by turning the event loop. After a timeout the empty result carries no
// errors, so the failed expectation here is what tells it from a restore that had nothing to
// report.
TransferResult restore(const QList<FilePath> &items, const FilePath &folder)
{
    std::optional<TransferResult> result;
    FileOperations::shared().restoreFromTrash(items, folder, nullptr, [&](const TransferResult &r) { result = r; });
    EXPECT_TRUE(qb::test::waitUntil([&] { return result.has_value(); }, 30000));
    return result.value_or(TransferResult{});
}

// `start` receives the callback and has to hand it to the operation under test. The fallback list
// is not empty on purpose: a timeout can't be mistaken for an operation that ended without errors.
QStringList inBackground(const std::function<void(FileOperations::ErrorsDone)> &start)
{
    std::optional<QStringList> errors;
    start([&](const QStringList &done) { errors = done; });
    EXPECT_TRUE(qb::test::waitUntil([&] { return errors.has_value(); }, 30000));
    return errors.value_or(QStringList{QStringLiteral("did not end")});
}

// Adds nothing to the fixture; its own suite name lets these tests be selected apart from others
// built on the same base.
class SharedVolumeTrash : public qb::test::VolumeTrashTest { };

} // namespace

TEST_F(SharedVolumeTrash, AReplacedItemOnAnotherFileSystemComesBackFromItsTrash)
{
    // Root ignores mode 0000, so the move would succeed and there would be no failure to recover
    // from.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    // Between file systems a move has to copy, and the copy fails on the unreadable file. By then
    // the user has chosen to replace the existing "folder", so its old content must be put back.
    TestDir dir;
    dir.createDir("folder");
    dir.createFile("folder/unreadable", "x", 0000);
    other.dir().createDir("folder");
    other.dir().createFile("folder/old", "old");

    const TransferResult result = qb::test::runTransfer({dir / "folder"}, other.path(), true, ConflictChoice::replace);
    EXPECT_TRUE(result.destinations.isEmpty());
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_EQ(TestDir::readFile(other / "folder/old"), "old");
    EXPECT_TRUE(pathExists(dir / "folder/unreadable")) << "a failed move keeps its source";
    const TrashFolder volume{guard.trashRoot(), FilePath(OtherFileSystemDir::topDirectory), false};
    // The replaced folder would be recorded here under its original path if the failed move had
    // left it behind.
    for (const TrashedItem &item : trashedItems(volume))
        EXPECT_NE(item.originalPath, other / "folder") << "left in the volume's trash";
}

TEST(SharedTrash, TheTrashIsListedUnderTheOriginalNames)
{
    TestDir dir;
    dir.createDir("one");
    dir.createDir("two");
    // Both reports have the same name but come from different folders, so the trash has to store
    // them under different names while the listing shows the original one for both.
    const FilePath first = qb::test::trashForTest(dir.createFile("one/Relatório.pdf", "1"));
    const FilePath second = qb::test::trashForTest(dir.createFile("two/Relatório.pdf", "2"));
    qb::test::trashForTest(dir.createDir("Fotos"));

    std::vector<FileItem> items = trashFileItems();
    ASSERT_EQ(items.size(), 3u);
    // Sorting by stored path makes the checks independent of listing order. The second report is
    // expected ahead of the first, although both display the same name.
    std::sort(items.begin(), items.end(), [](const FileItem &a, const FileItem &b) { return a.url < b.url; });
    EXPECT_EQ(items[0].name, QStringLiteral("Fotos"));
    EXPECT_TRUE(items[0].isDirectory);
    EXPECT_EQ(items[0].kind(), QStringLiteral("Pasta de arquivos"));
    EXPECT_EQ(items[1].url, second);
    EXPECT_EQ(items[1].name, QStringLiteral("Relatório.pdf"));
    EXPECT_EQ(items[1].kind(), FileItem::kindText("Relatório.pdf", false));
    EXPECT_EQ(items[2].url, first);
    EXPECT_EQ(items[2].size, 1);
}

TEST_F(SharedVolumeTrash, RestoringFindsFreeNamesAndCopiesAcrossFileSystems)
{
    TestDir dir;
    dir.createDir("to");
    // Occupies the name the trashed a.txt would return to, which forces the restore to pick "a
    // (2).txt".
    dir.createFile("to/a.txt", "taken");
    const FilePath home = qb::test::trashForTest(dir.createFile("a.txt", "home"));
    other.dir().createDir("far");
    other.dir().createFile("far/inner", "i");
    const FilePath far = qb::test::trashForTest(other / "far");
    // The info file's path is worked out while the item is still in the trash, so that both can be
    // checked as gone after the restore.
    const FilePath farInfo = TrashFolder{guard.trashRoot(), {}, false}.infoFile(far.lastComponentBytes());
    ASSERT_TRUE(pathExists(farInfo));

    // Created after the trashing, so that it counts the restore's signals alone. The two expected
    // are the copy job of "far" appearing and going away; "a.txt" comes back within its file
    // system and adds none.
    QSignalSpy jobs(&FileOperations::shared(), &FileOperations::jobsChanged);
    const TransferResult result = restore({home, far}, dir / "to");
    EXPECT_TRUE(result.errors.isEmpty()) << qPrintable(result.errors.join('\n'));
    EXPECT_EQ(result.destinations, QList<FilePath>({dir / "to/a (2).txt", dir / "to/far"}));
    EXPECT_EQ(TestDir::readFile(dir / "to/a (2).txt"), "home");
    EXPECT_EQ(TestDir::readFile(dir / "to/far/inner"), "i");
    EXPECT_EQ(jobs.count(), 2) << "the item of the other file system is copied in a job";
    EXPECT_FALSE(pathExists(far));
    EXPECT_FALSE(pathExists(farInfo));
    EXPECT_TRUE(trashedItems(*homeTrash()).empty());
    // An info file left without its item would not show up as a trashed item, so the folder is
    // looked at directly.
    EXPECT_TRUE(listDirectory(homeTrash()->info()).entries.empty());
}

TEST_F(SharedVolumeTrash, AnItemThatCannotLeaveItsTrashKeepsItsInfoFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root removes anything";
    TestDir dir;
    other.dir().createDir("far");
    other.dir().createDir("far/locked");
    // Has to exist before the chmod below: a directory of mode 0555 lets its owner read and copy
    // the content, but neither add nor remove entries.
    other.dir().createFile("far/locked/kept", "k");
    ::chmod((other / "far/locked").c_str(), 0555);
    // Trashing still works, since moving "far" changes its parent and not the locked directory
    // inside.
    const FilePath far = qb::test::trashForTest(other / "far");

    const TransferResult result = restore({far}, dir.path());
    // The copy arrived, so it counts as a destination even though removing the original failed and
    // is reported as an error.
    EXPECT_EQ(result.destinations, QList<FilePath>{dir / "far"});
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors[0].startsWith(QStringLiteral("“far” foi copiado, mas o original não pôde ser apagado: ")))
        << qPrintable(result.errors[0]);
    EXPECT_EQ(TestDir::readFile(dir / "far/locked/kept"), "k");
    // What is left in the trash can still be put back or deleted as the item it was.
    const std::optional<TrashedItem> left = trashedItem(far);
    ASSERT_TRUE(left);
    // The original path is known from the info file, so finding it shows that the file survived
    // the failed removal.
    EXPECT_EQ(left->originalPath, other / "far");
}

TEST(SharedTrash, DeletingForGoodTouchesOnlyWhatIsInTheTrash)
{
    TestDir dir;
    const FilePath outside = dir.createFile("outside", "o");
    dir.createDir("folder");
    dir.createDir("folder/read-only");
    // Here the read-only directory must not stop the deletion: "folder" is expected to be gone
    // entirely, unlike the restore above, which leaves such content in the trash.
    dir.createFile("folder/read-only/file");
    ::chmod((dir / "folder/read-only").c_str(), 0555);
    const FilePath folder = qb::test::trashForTest(dir / "folder");
    const FilePath kept = qb::test::trashForTest(dir.createFile("kept"));

    // One valid and one refused path in the same call: the error for "outside" must not keep
    // "folder" from being deleted.
    const QStringList errors = inBackground([&](FileOperations::ErrorsDone done) {
        FileOperations::shared().deleteFromTrash({folder, outside}, nullptr, std::move(done));
    });
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Não foi possível apagar “outside”: ")));
    EXPECT_EQ(TestDir::readFile(outside), "o");
    EXPECT_FALSE(pathExists(folder));
    // Not named in the call, so it stays, and it gives the emptying below something to remove.
    EXPECT_TRUE(pathExists(kept));

    int notices = 0;
    QStringList emptied;
    // Deletions in the trash are not children of the service, so settling alone would not wait for
    // them. Waiting for the answer inside the measured work keeps their notices in the count.
    notices = qb::test::filesChangedDuring([&] {
        emptied = inBackground(
            [](FileOperations::ErrorsDone done) { FileOperations::shared().emptyTrash(nullptr, std::move(done)); });
    });
    EXPECT_TRUE(emptied.isEmpty()) << qPrintable(emptied.join('\n'));
    EXPECT_GE(notices, 1);
    EXPECT_TRUE(trashFileItems().empty());
}
