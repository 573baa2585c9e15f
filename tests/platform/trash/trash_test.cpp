/*
 * Each test works on real files: TestDir creates them, trashForTest() or moveToTrash() puts them
 * in a trash, and the result is read back from disk through home(), infoOf() and the listing
 * calls. Calls that return an optional error count as successful when it is empty, hence the many
 * EXPECT_FALSE checks around restoring, deleting and emptying. The home trash is state on disk
 * that the tests share: one test expects exactly three items in it, so it must hold nothing else
 * when that test starts. Several tests also rename prepared files into it, which needs the test
 * folders and the trash to be on one file system.
 */
#include "platform/fs/file_status.h"
#include "platform/trash/trash.h"
#include "platform/trash/trash_info.h"
#include "platform/trash/trash_location.h"
#include "support/mount_namespace.h"
#include "support/test_dir.h"
#include "support/trash_fixtures.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;
using qb::test::trashForTest;

namespace {

// Looks the folder up anew at each call instead of keeping it, so a caller gets whatever
// homeTrash() answers at that moment.
TrashFolder home()
{
    const std::optional<TrashFolder> folder = homeTrash();
    EXPECT_TRUE(folder);
    return *folder;
}

// Uses just the last component of the path and looks for the info file in the home trash, so it
// must not be given an item of another volume's trash. ASSERT_TRUE cannot be used in a function
// that returns a value; after a failed parse a blank TrashInfo is returned and the caller's own
// comparisons fail too.
TrashInfo infoOf(const FilePath &trashed)
{
    const std::optional<TrashInfo> info =
        TrashInfo::parse(TestDir::readFile(home().infoFile(trashed.lastComponentBytes())));
    EXPECT_TRUE(info) << trashed.c_str();
    return info.value_or(TrashInfo{});
}

} // namespace

TEST(TrashInfo, RoundTripsRawPathsPercentEncoded)
{
    // Mixes a lone 0xE9 byte, which is not valid UTF-8 here, with a proper two-byte UTF-8 letter.
    // Both must survive, so the path has to be handled as bytes and not as decoded text.
    const QByteArray odd = "/home/ana/caf\xe9 100%/rel\xc3\xb3rio #1.pdf";
    const TrashInfo info{odd, QDateTime(QDate(2024, 5, 1), QTime(13, 45, 7))};
    const QByteArray text = info.encoded();
    // The exact text is checked as well as the round trip, because an encoder and a parser with
    // the same mistake would still agree with each other. Slashes stay as they are, while "100%"
    // becomes "100%25", a space "%20" and "#" "%23".
    EXPECT_EQ(text,
        "[Trash Info]\nPath=/home/ana/caf%E9%20100%25/rel%C3%B3rio%20%231.pdf\n"
        "DeletionDate=2024-05-01T13:45:07\n");
    const std::optional<TrashInfo> back = TrashInfo::parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->path, odd);
    EXPECT_EQ(back->deletionDate, info.deletionDate);
}

TEST(TrashInfo, ReadsWhatOtherProgramsWrite)
{
    // The rows cover a relative path returned unchanged, a Path in another group that must be
    // passed over, CRLF line ends that must not stay in the path, and a date that cannot be read,
    // which leaves the date empty without rejecting the entry.
    const struct {
        const char *text;
        const char *path;
        bool hasDate;
    } rows[] = {
        {"[Trash Info]\nPath=relative/file\nDeletionDate=2020-01-02T03:04:05\n", "relative/file", true},
        {"# note\n[Other]\nPath=/wrong\n[Trash Info]\r\nPath=/right\r\n", "/right", false},
        {"[Trash Info]\nPath=/a\nDeletionDate=yesterday\n", "/a", false},
    };
    for (const auto &row : rows) {
        const std::optional<TrashInfo> info = TrashInfo::parse(row.text);
        ASSERT_TRUE(info) << row.text;
        EXPECT_EQ(info->path, row.path);
        EXPECT_EQ(info->deletionDate.has_value(), row.hasDate) << row.text;
    }
    // The group header and a Path inside it are both required; a missing date alone is accepted,
    // as the second row above shows.
    EXPECT_FALSE(TrashInfo::parse("Path=/no/group\n"));
    EXPECT_FALSE(TrashInfo::parse("[Trash Info]\nDeletionDate=2020-01-02T03:04:05\n"));
}

TEST(TrashInfo, DirectorySizesDropOnlyTheNamedLine)
{
    const QByteArray text = "4096 1700000000 a%20b\n8192 1700000001 c\n";
    // The name is passed unencoded and must match the encoded "a%20b" of the line.
    EXPECT_EQ(withoutDirectorySize(text, "a b"), QByteArray("8192 1700000001 c\n"));
    // With no line for the name the result is an empty optional, not an unchanged copy, so a
    // caller can tell that there is nothing to rewrite.
    EXPECT_FALSE(withoutDirectorySize(text, "missing"));
}

TEST(Trash, MovesAnItemToTheHomeTrashWithItsInfoFile)
{
    TestDir dir;
    const FilePath file = dir.createFile("caf\xe9 notes.txt", "keep me");
    // The stored date has whole seconds while the clock has milliseconds: an item trashed at
    // 10:00:00.900 is dated 10:00:00. Without some slack the lower bound below would fail at
    // random.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const FilePath trashed = trashForTest(file);

    EXPECT_EQ(trashed, home().files().child(QByteArray("caf\xe9 notes.txt")));
    EXPECT_FALSE(pathExists(file));
    EXPECT_EQ(TestDir::readFile(trashed), "keep me");
    const TrashInfo info = infoOf(trashed);
    EXPECT_EQ(info.path, file.bytes());
    ASSERT_TRUE(info.deletionDate);
    EXPECT_GE(*info.deletionDate, before.addSecs(-1));
    EXPECT_LE(*info.deletionDate, QDateTime::currentDateTime());
    struct stat st { };
    ASSERT_EQ(::stat(home().infoFile(trashed.lastComponentBytes()).c_str(), &st), 0);
    // The mask drops the file type bits. The info file tells where the item came from, so no one
    // but its owner may read it.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(Trash, ItemsOfOneNameGetFreeNamesInBothFolders)
{
    TestDir dir;
    dir.createDir("one");
    dir.createDir("two");
    dir.createDir("three");
    // An entry without an info file, as another program might leave one.
    ASSERT_TRUE(ensureHomeTrash());
    // A folder takes "a (3).txt" in files/ while info/ has nothing of that name. A free name must
    // therefore be free in both: the three files below become "a.txt", "a (2).txt" and, skipping
    // 3, "a (4).txt".
    const FilePath orphan = home().files().child(QByteArray("a (3).txt"));
    dir.createFile("three/a.txt", "3");
    // mkdir() does not create parents, so files/ must already exist; that is why the home trash is
    // ensured first.
    ASSERT_EQ(::mkdir(orphan.c_str(), 0700), 0);

    EXPECT_EQ(trashForTest(dir.createFile("one/a.txt", "1")).lastComponentBytes(), "a.txt");
    EXPECT_EQ(trashForTest(dir.createFile("two/a.txt", "2")).lastComponentBytes(), "a (2).txt");
    const FilePath third = trashForTest(dir / "three/a.txt");
    EXPECT_EQ(third.lastComponentBytes(), "a (4).txt");
    EXPECT_EQ(TestDir::readFile(third), "3");
    // Trying "a (3).txt" and finding it taken must leave no info file behind, or the orphan would
    // seem to have come from three/a.txt.
    EXPECT_FALSE(pathExists(home().infoFile("a (3).txt")));
    EXPECT_EQ(infoOf(third).path, (dir / "three/a.txt").bytes());
}

TEST(Trash, LongNamesStillFitWithTheirInfoFile)
{
    TestDir dir;
    // 240 + 5 bytes make 245, and ".trashinfo" adds 10, which just reaches the usual limit of 255
    // bytes for a file name. The second item needs 4 more for " (2)", so its stem has to be
    // shortened while the extension stays.
    const QByteArray name = QByteArray(240, 'n') + ".jpeg";
    const FilePath first = trashForTest(dir.createFile(name));
    dir.createDir("again");
    const FilePath second = trashForTest(dir.createFile("again/" + name));
    for (const FilePath &trashed : {first, second}) {
        EXPECT_LE(trashed.lastComponentBytes().size() + 10, 255);
        EXPECT_TRUE(trashed.lastComponentBytes().endsWith(".jpeg"));
        // The info file must keep the full original name even where the name in the trash was cut,
        // or restoring would bring back the short one.
        EXPECT_EQ(infoOf(trashed).path.right(name.size()), name);
    }
    EXPECT_NE(first, second);
}

TEST(Trash, SymlinksGoAsLinksAndTheirTargetsStay)
{
    TestDir dir;
    dir.createDir("target");
    dir.createFile("target/inside", "x");
    const FilePath link = trashForTest(dir.createSymlink("target", "link"));
    const FilePath dangling = trashForTest(dir.createSymlink("nowhere", "dangling"));
    // The links are examined without following them; the dangling one has no target that a
    // following call could find.
    EXPECT_TRUE(statPath(link, FollowLinks::no)->isSymlink);
    EXPECT_TRUE(statPath(dangling, FollowLinks::no)->isSymlink);
    EXPECT_EQ(TestDir::readFile(dir / "target/inside"), "x");
}

TEST(Trash, RecognisesTheTrashAndWhatLiesInIt)
{
    TestDir dir;
    const FilePath folder = trashForTest(dir.createDir("folder"));
    dir.createFile("folder-again");
    // The trash folder, its files/ and info/ and the info files are machinery, a direct child of
    // files/ is an item, and anything deeper is inside an item. The /media/usb paths are not
    // created here, so their names decide: ".Trash-1000" and ".Trash/1000" count as trashes,
    // ".Trash-abc" does not.
    const struct {
        FilePath path;
        TrashPlace place;
    } rows[] = {
        {dir / "folder-again", TrashPlace::outside},
        {home().root, TrashPlace::machinery},
        {home().files(), TrashPlace::machinery},
        {home().info(), TrashPlace::machinery},
        {home().infoFile("folder"), TrashPlace::machinery},
        {folder, TrashPlace::item},
        {folder.child(QByteArray("x")), TrashPlace::insideItem},
        {FilePath("/media/usb/.Trash-1000/files/photo.jpg"), TrashPlace::item},
        {FilePath("/media/usb/.Trash/1000/files/a/b"), TrashPlace::insideItem},
        {FilePath("/media/usb/.Trash/1000/info/a.trashinfo"), TrashPlace::machinery},
        {FilePath("/media/usb/.Trash-abc/files/a"), TrashPlace::outside},
    };
    for (const auto &row : rows)
        EXPECT_EQ(trashPlaceOf(row.path), row.place) << row.path.c_str();

    const std::optional<TrashFailure> again = moveToTrash(folder);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->reason, TrashFailure::Reason::alreadyInTrash);
    const std::optional<TrashFailure> itself = moveToTrash(home().files());
    ASSERT_TRUE(itself);
    EXPECT_EQ(itself->reason, TrashFailure::Reason::trashMachinery);
    // A refusal must leave the item where it was.
    EXPECT_TRUE(pathExists(folder));
}

TEST(Trash, ListsItemsWithWhereTheyCameFrom)
{
    TestDir dir;
    const FilePath original = dir.createFile("report.pdf", "pdf");
    const FilePath trashed = trashForTest(original);
    dir.createDir("other");
    const FilePath second = trashForTest(dir.createFile("other/report.pdf"));
    const FilePath bare = home().files().child(QByteArray("bare"));
    ASSERT_EQ(::mkdir(bare.c_str(), 0700), 0);

    std::vector<TrashedItem> items = trashedItems(home());
    ASSERT_EQ(items.size(), 3u);
    // The listing order is not relied on, so the items are sorted by path before they are checked
    // by index.
    std::sort(items.begin(), items.end(), [](const auto &a, const auto &b) { return a.path < b.path; });
    EXPECT_EQ(items[0].path, bare);
    EXPECT_FALSE(items[0].originalPath);
    // Without an info file the name in the trash is the best one known; with one, the original
    // name comes back without the added " (2)".
    EXPECT_EQ(items[0].originalName(), "bare");
    EXPECT_TRUE(items[0].status.isDirectory());
    // "report (2).pdf" sorts before "report.pdf".
    EXPECT_EQ(items[1].path, second);
    EXPECT_EQ(items[1].originalName(), "report.pdf");
    EXPECT_EQ(items[2].path, trashed);
    EXPECT_EQ(items[2].originalPath, original);
    EXPECT_TRUE(items[2].deletionDate);

    const std::optional<TrashedItem> one = trashedItem(second);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->originalPath, dir / "other/report.pdf");
    EXPECT_FALSE(trashedItem(original));
}

TEST(Trash, RestoreAndDeleteKeepInfoAndDirectorySizesInStep)
{
    TestDir dir;
    dir.createDir("kept");
    dir.createFile("kept/file", "k");
    dir.createDir("gone");
    dir.createDir("gone/locked");
    // The file has to be created before its folder becomes read-only. Afterwards an ordinary user
    // cannot unlink it until the folder is writable again, which deleting "gone" has to cope with.
    dir.createFile("gone/locked/file", "g");
    ::chmod((dir / "gone/locked").c_str(), 0555);
    const FilePath kept = trashForTest(dir / "kept");
    const FilePath gone = trashForTest(dir / "gone");
    dir.createFile("unrelated");
    // "elsewhere" matches no item of this test, and its line must still survive both rewrites.
    const QByteArray sizes = "1 1700000000 kept\n2 1700000000 gone\n3 1700000000 elsewhere\n";
    {
        TestDir scratch;
        const FilePath written = scratch.createFile("sizes", sizes);
        ASSERT_EQ(::rename(written.c_str(), home().directorySizes().c_str()), 0);
    }

    EXPECT_FALSE(restoreTrashedItem(kept, dir / "back"));
    EXPECT_EQ(TestDir::readFile(dir / "back/file"), "k");
    EXPECT_FALSE(pathExists(home().infoFile("kept")));
    EXPECT_EQ(TestDir::readFile(home().directorySizes()), "2 1700000000 gone\n3 1700000000 elsewhere\n");

    EXPECT_FALSE(deleteTrashedItem(gone));
    EXPECT_FALSE(pathExists(gone));
    EXPECT_FALSE(pathExists(home().infoFile("gone")));
    EXPECT_EQ(TestDir::readFile(home().directorySizes()), "3 1700000000 elsewhere\n");

    // Never outside a trash, and never over an existing item.
    const FilePath third = trashForTest(dir.createFile("third", "3"));
    EXPECT_TRUE(deleteTrashedItem(dir / "unrelated"));
    EXPECT_TRUE(pathExists(dir / "unrelated"));
    // The failed restore must change nothing: the item and its info file both stay, so it can be
    // tried again with another destination.
    const std::optional<FsError> taken = restoreTrashedItem(third, dir / "unrelated");
    ASSERT_TRUE(taken);
    EXPECT_TRUE(taken->isAlreadyExists());
    EXPECT_TRUE(pathExists(third));
    EXPECT_TRUE(pathExists(home().infoFile("third")));
}

TEST(Trash, ALargeDirectorySizesCacheKeepsEveryOtherLine)
{
    TestDir dir;
    dir.createDir("folder");
    const FilePath trashed = trashForTest(dir / "folder");
    // Megabytes of lines of other folders: every one must survive the rewrite.
    QByteArray others;
    // A line has about 30 bytes, so reaching 2 MiB takes some 70,000 of them. The line of the
    // trashed folder is put in front, which makes the expected result exactly this text.
    for (int i = 0; others.size() < 2 * 1024 * 1024; ++i)
        others += "4096 1700000000 pasta%20" + QByteArray::number(i) + '\n';
    TestDir scratch;
    ASSERT_EQ(::rename(scratch.createFile("sizes", "1 1700000000 folder\n" + others).c_str(),
                  home().directorySizes().c_str()),
        0);

    EXPECT_FALSE(deleteTrashedItem(trashed));
    EXPECT_EQ(TestDir::readFile(home().directorySizes()), others);
}

TEST(Trash, TheHomeTrashLivesInTheDataFolderWhateverItsBytes)
{
    TestDir dir;
    // Not valid UTF-8, and not made yet.
    const FilePath data = dir / "dados\xff";
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.bytes());
    const FilePath trashed = trashForTest(dir.createFile("nota.txt", "n"));
    // Put back before the checks, so home() no longer names the trash used here and the expected
    // path is built from the data folder instead.
    qputenv("XDG_DATA_HOME", saved);
    EXPECT_EQ(trashed, FilePath(data.bytes() + "/Trash/files/nota.txt"));
    EXPECT_EQ(TestDir::readFile(trashed), "n");
}

TEST(Trash, EmptyingRemovesItemsOrphanInfoFilesAndTheSizesCache)
{
    TestDir dir;
    dir.createDir("folder");
    dir.createDir("folder/read-only");
    dir.createFile("folder/read-only/file");
    ::chmod((dir / "folder/read-only").c_str(), 0555);
    trashForTest(dir / "folder");
    trashForTest(dir.createFile("file"));
    // A link to the root folder: emptying must remove the link itself and not walk through it.
    trashForTest(dir.createSymlink("/", "root link"));
    TestDir scratch;
    ASSERT_EQ(::rename(scratch.createFile("orphan.trashinfo", "[Trash Info]\nPath=/x\n").c_str(),
                  home().infoFile("orphan").c_str()),
        0);
    ASSERT_EQ(::rename(scratch.createFile("sizes", "1 1 folder\n").c_str(), home().directorySizes().c_str()), 0);

    EXPECT_FALSE(emptyTrash(home()));
    EXPECT_TRUE(trashedItems(home()).empty());
    // Emptying clears the contents of files/ and info/ but keeps the two folders.
    for (const FilePath &folder : {home().files(), home().info()}) {
        ASSERT_TRUE(statPath(folder, FollowLinks::no)->isDirectory());
    }
    EXPECT_FALSE(pathExists(home().infoFile("orphan")));
    EXPECT_FALSE(pathExists(home().directorySizes()));
}

// A folder holding a mount point, a bind mount of this same file system included,
// neither goes to the trash nor leaves it, and is never deleted from it: deleting it
// one day would delete the files the mount shows.
TEST(Trash, NothingThatHoldsAMountPointIsTrashedRestoredOrDeleted)
{
    // A true result means this process has nothing left to do. The rest mounts things, which an
    // ordinary process may not do outside such a namespace.
    if (qb::test::rerunInsideMountNamespace())
        return;
    TestDir dir;
    const qb::test::MountSource source(dir);
    dir.createDir("box");
    const FilePath mountPoint = dir / "box/mounted";
    auto mount = source.mountAt(mountPoint);

    const std::optional<TrashFailure> refused = moveToTrash(dir / "box");
    ASSERT_TRUE(refused);
    // The message names the mount point found inside, not just the folder that was to be moved.
    EXPECT_EQ(refused->text(dir / "box"),
        QStringLiteral("Não foi possível mover “box” para a Lixeira: há um ponto de montagem em “%1”")
            .arg(mountPoint.toString()));
    EXPECT_TRUE(source.isWhole());
    // Unmounts, so that the same folder can now go to the trash.
    mount.reset();

    // Something mounted in an item after it went to the trash.
    const FilePath trashed = trashForTest(dir / "box");
    const FilePath trashedMountPoint = trashed.child(QByteArray("mounted"));
    // Declared after the source and the test folder, so it is destroyed before them and the mount
    // is gone by the time they are cleaned up.
    const auto later = source.mountAt(trashedMountPoint);
    // The calls run from left to right on the same item, so each must refuse before it removes or
    // moves anything, or the next would meet a damaged item.
    for (const std::optional<FsError> &error :
        {deleteTrashedItem(trashed), emptyTrash(home()), restoreTrashedItem(trashed, dir / "back")}) {
        ASSERT_TRUE(error);
        EXPECT_EQ(error->message, QStringLiteral("há um ponto de montagem em “%1”").arg(trashedMountPoint.toString()));
    }
    EXPECT_TRUE(source.isWhole());
    EXPECT_TRUE(pathExists(home().infoFile("box"))) << "the item stays with its info file";
    EXPECT_FALSE(pathExists(dir / "back"));
}
