/*
 * Runs the model's compress and extract jobs on real files and checks the archive or folder, the
 * selection, the alert and the undo entry they leave. Each test builds a temporary tree, waits for
 * the model's listing, starts one job and waits for it with waitForJob before looking at the disk.
 * The undo stack belongs to the shared FileOperations and outlives a test, so tests look at its
 * last entry or compare its size with one taken before the job.
 */
#include "model/explorer_model.h"

#include "operations/file_operations.h"
#include "platform/fs/file_status.h"
#include "support/mount_namespace.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "support/zip_fixtures.h"
#include "support/listing_wait.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::readZip;
using qb::test::TestDir;
using qb::test::ZipEntry;
using Type = ZipEntry::Type;

namespace {

// Waits for an archive job of `model` to end: the selection of its result, or its alert.
bool waitForJob(const ExplorerModel &model)
{
    // Success and failure both end the wait, so callers still have to check which one came. A
    // selection or alert already present would end it at once, which is why each test starts its
    // single job on a fresh model. After 30 seconds the wait gives up.
    return qb::test::waitUntil([&] { return !model.selection().isEmpty() || model.alertMessage(); }, 30000);
}

} // namespace

TEST(ExplorerModelArchives, OneFolderIsPackedWithItselfAtTheTopUnderAFreeName)
{
    TestDir dir;
    dir.createDir("Fotos");
    dir.createFile("Fotos/praia.jpg", "sol");
    dir.createFile("Fotos.zip", "an older archive");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.compress({dir / "Fotos"});
    ASSERT_TRUE(waitForJob(model));
    // The older "Fotos.zip" holds the plain name, so the number goes in before the extension and
    // the older file stays untouched.
    const FilePath archive = dir / "Fotos (2).zip";
    EXPECT_EQ(model.selection(), QSet<FilePath>{archive});
    EXPECT_FALSE(model.alertMessage());
    EXPECT_EQ(qb::test::zipEntryNames(readZip(archive)), (QList<QByteArray>{"Fotos/", "Fotos/praia.jpg"}));
    EXPECT_EQ(TestDir::readFile(dir / "Fotos.zip"), "an older archive");
    EXPECT_EQ(TestDir::namesIn(dir.path()), (QStringList{"Fotos", "Fotos (2).zip", "Fotos.zip"}));

    const UndoAction entry = FileOperations::shared().undoStack().last();
    EXPECT_EQ(entry.title, QStringLiteral("Compactar"));
    EXPECT_EQ(entry.steps, QList<UndoStep>{UndoStep::created(archive)});
    // The outcome arrives through a callback, so the test waits for it before checking that the
    // archive is gone.
    std::optional<UndoOutcome> undone;
    FileOperations::shared().undo(nullptr, [&](const UndoOutcome &outcome) { undone = outcome; });
    ASSERT_TRUE(qb::test::waitUntil([&] { return undone.has_value(); }));
    EXPECT_FALSE(pathExists(archive)) << "undo moves the archive to the trash";
}

TEST(ExplorerModelArchives, AnItemWithAFullLengthNameGetsAnArchiveNameThatFits)
{
    TestDir dir;
    // The "ç" takes two bytes in UTF-8: 1 + 125 × 2 + 4 = 255, the longest name common Linux file
    // systems accept.
    const QByteArray name = "x" + QByteArray("ç").repeated(125) + ".pdf"; // 255 bytes
    dir.createFile(name, "data");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.compress({dir / name});
    ASSERT_TRUE(waitForJob(model));
    EXPECT_FALSE(model.alertMessage());
    ASSERT_EQ(model.selection().size(), 1);
    const QByteArray archiveName = model.selection().begin()->lastComponentBytes();
    // The first 251 bytes are the "x" and the 125 letters, so the cut falls just before ".pdf" and
    // splits no character. With ".zip" added the name is 255 bytes again.
    EXPECT_EQ(archiveName, name.left(251) + ".zip");
    EXPECT_EQ(qb::test::zipEntryNames(readZip(*model.selection().begin())), QList<QByteArray>{name});
}

TEST(ExplorerModelArchives, SeveralItemsAreNamedAfterTheFirstByName)
{
    TestDir dir;
    dir.createFile("b.png", "b");
    dir.createFile("a.txt", "a");
    dir.createDir("c");
    dir.createFile("c/.DS_Store", "settings");
    dir.createFile("c/d.txt", "d");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // The paths are passed out of order on purpose: the archive is named after "a.txt" and its
    // entries are sorted by name. The ".DS_Store" file inside "c" is left out.
    model.compress({dir / "b.png", dir / "c", dir / "a.txt"});
    ASSERT_TRUE(waitForJob(model));
    EXPECT_EQ(model.selection(), QSet<FilePath>{dir / "a.zip"});
    EXPECT_EQ(qb::test::zipEntryNames(readZip(dir / "a.zip")), (QList<QByteArray>{"a.txt", "b.png", "c/", "c/d.txt"}));
}

TEST(ExplorerModelArchives, ItemsOfOneNameFromDifferentFoldersGetDistinctEntries)
{
    TestDir dir;
    dir.createDir("x");
    dir.createDir("y");
    dir.createFile("x/nota.txt", "from x");
    dir.createFile("y/nota.txt", "from y");
    ExplorerModel model(dir / "x");
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.compress({dir / "x/nota.txt", dir / "y/nota.txt"});
    ASSERT_TRUE(waitForJob(model));
    EXPECT_FALSE(model.alertMessage());
    EXPECT_EQ(model.selection(), QSet<FilePath>{dir / "x/nota.zip"});
    const QList<ZipEntry> entries = readZip(dir / "x/nota.zip");
    // The second file of the same name is renamed inside the archive; two equal entry names would
    // overwrite each other when extracted.
    EXPECT_EQ(entries, (QList<ZipEntry>{{Type::file, "nota.txt", "from x"}, {Type::file, "nota (2).txt", "from y"}}));
}

TEST(ExplorerModelArchives, NamesThatLookLikeOptionsArePlainFilesAndNothingRuns)
{
    TestDir dir;
    // The zip command-line tool would read these names as options, one to test the archive and one
    // giving the command to test it with. Here they must end up as ordinary entries.
    dir.createFile("-T", "test");
    dir.createFile("--unzip-command=touch pwned", "command");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.compress({dir / "-T", dir / "--unzip-command=touch pwned"});
    ASSERT_TRUE(waitForJob(model));
    const FilePath archive = dir / "--unzip-command=touch pwned.zip";
    EXPECT_EQ(model.selection(), QSet<FilePath>{archive});
    EXPECT_EQ(readZip(archive),
        (QList<ZipEntry>{{Type::file, "--unzip-command=touch pwned", "command"}, {Type::file, "-T", "test"}}));
    EXPECT_EQ(TestDir::namesIn(dir.path()),
        (QStringList{"--unzip-command=touch pwned", "--unzip-command=touch pwned.zip", "-T"}));
    // The listing above covers the temporary folder. This covers the working directory, where a
    // command that did run would have created its file.
    EXPECT_FALSE(pathExists(FilePath("pwned").standardized()));
}

TEST(ExplorerModelArchives, AFailedArchiveLeavesNothingAndSaysSo)
{
    TestDir dir;
    dir.createDir("docs");
    // Mode 0 makes the file unreadable, so packing fails partway through the folder. A user such
    // as root can read it regardless, in which case the failure cannot be provoked and the test is
    // skipped.
    const FilePath secret = dir.createFile("docs/secret.txt", "x", 0);
    if (::access(secret.c_str(), R_OK) == 0)
        GTEST_SKIP() << "running with a user that reads everything";
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    const qsizetype undoEntries = FileOperations::shared().undoStack().size();
    model.compress({dir / "docs"});
    ASSERT_TRUE(waitForJob(model));
    EXPECT_EQ(model.alertMessage(), QStringLiteral("Não foi possível criar o arquivo ZIP."));
    // No partly written archive may remain beside the folder.
    EXPECT_EQ(TestDir::namesIn(dir.path()), QStringList{"docs"});
    EXPECT_EQ(FileOperations::shared().undoStack().size(), undoEntries);
}

TEST(ExplorerModelArchives, ExtractsIntoAFreshFolderBesideTheArchive)
{
    TestDir dir;
    // An existing folder named "x" forces the result into "x (2)"; the check further down that "x"
    // is still empty shows nothing was merged into it.
    dir.createDir("x");
    qb::test::writeZip(
        dir / "x.zip", {{Type::folder, "fotos/", {}}, {Type::file, "fotos/a.txt", "a"}, {Type::file, "b.txt", "b"}});
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.extract(dir / "x.zip");
    ASSERT_TRUE(waitForJob(model));
    const FilePath folder = dir / "x (2)";
    EXPECT_EQ(model.selection(), QSet<FilePath>{folder});
    EXPECT_EQ(TestDir::readFile(folder.child(QByteArray("fotos/a.txt"))), "a");
    EXPECT_EQ(TestDir::readFile(folder.child(QByteArray("b.txt"))), "b");
    EXPECT_TRUE(TestDir::namesIn(dir / "x").isEmpty());
    const UndoAction entry = FileOperations::shared().undoStack().last();
    EXPECT_EQ(entry.title, QStringLiteral("Extrair"));
    EXPECT_EQ(entry.steps, QList<UndoStep>{UndoStep::created(folder)});
}

TEST(ExplorerModelArchives, ADamagedArchiveShowsTheAlertAndLeavesNoFolder)
{
    TestDir dir;
    // The same byte 2048 times contains no zip structure at all, so there is no entry to extract.
    dir.createFile("x.zip", QByteArray(2048, '\x7f'));
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    const qsizetype undoEntries = FileOperations::shared().undoStack().size();
    model.extract(dir / "x.zip");
    ASSERT_TRUE(waitForJob(model));
    EXPECT_EQ(model.alertMessage(), QStringLiteral("Não foi possível extrair “x.zip”."));
    EXPECT_EQ(TestDir::namesIn(dir.path()), QStringList{"x.zip"});
    EXPECT_EQ(FileOperations::shared().undoStack().size(), undoEntries);
}

TEST(ExplorerModelArchives, AnArchiveWithABrokenEntryLeavesNoFolder)
{
    TestDir dir;
    // The intact "good.txt" comes first, yet it is not kept either: one broken entry means the
    // whole new folder has to go.
    dir.createFile(
        "x.zip", qb::test::craftZip({{"good.txt", "whole"}, {"bad.txt", QByteArray(5000, 'b'), true, 0xBADC0DE}}));
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.extract(dir / "x.zip");
    ASSERT_TRUE(waitForJob(model));
    EXPECT_EQ(model.alertMessage(), QStringLiteral("Não foi possível extrair “x.zip”."));
    EXPECT_EQ(TestDir::namesIn(dir.path()), QStringList{"x.zip"});
}

TEST(ExplorerModelArchives, AnArchiveTooLargeForTheFreeSpaceSaysSo)
{
    // A true result ends the test in this process; the mount below is made only in a run that
    // continues past this point.
    if (qb::test::rerunInsideMountNamespace())
        return;
    TestDir dir;
    const FilePath small = dir.createDir("small");
    const qb::test::SmallFileSystem fileSystem(small, 1 << 20);
    ASSERT_TRUE(fileSystem.isMounted());
    const FilePath archive = small.child(QByteArray("bomba.zip"));
    QFile file(archive.toString());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file system holds 1 MiB and the entry unpacks to 16 MiB of zeros. The archive must
    // itself fit on it, which works because zeros compress to very little.
    file.write(qb::test::craftZip({{"zeros.bin", QByteArray(16 << 20, '\0'), true}}));
    // Closing writes out what QFile still buffers, so the model finds a complete archive.
    file.close();
    ExplorerModel model(small);
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.extract(archive);
    ASSERT_TRUE(waitForJob(model));
    EXPECT_EQ(model.alertMessage(), QStringLiteral("Não há espaço livre suficiente para extrair “bomba.zip”."));
    EXPECT_EQ(TestDir::namesIn(small), QStringList{"bomba.zip"});
}

TEST(ExplorerModelArchives, AHostileArchiveStaysInsideItsNewFolder)
{
    TestDir dir;
    const FilePath outside = dir.createDir("outside");
    const FilePath work = dir.createDir("work");
    // From "work/evil", the entry "../x" would land in "work" and the absolute one beside "work".
    // The link points to "outside", and the last entry tries to write through it.
    qb::test::writeZip(work.child(QByteArray("evil.zip")),
        {{Type::file, "fine.txt", "fine"}, {Type::file, "../x", "up"}, {Type::file, (dir / "abs").bytes(), "absolute"},
            {Type::symlink, "link", outside.bytes()}, {Type::file, "link/escaped", "through"}});
    ExplorerModel model(work);
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.extract(work.child(QByteArray("evil.zip")));
    ASSERT_TRUE(waitForJob(model));
    EXPECT_EQ(model.alertMessage(), QStringLiteral("Não foi possível extrair “evil.zip”."));
    EXPECT_EQ(TestDir::namesIn(dir.path()), (QStringList{"outside", "work"}));
    EXPECT_TRUE(TestDir::namesIn(outside).isEmpty());
    // Neither "x" nor "abs" has appeared in the listings. Unlike after a broken entry, the new
    // folder stays, with "fine.txt" in it, although the alert is shown.
    EXPECT_EQ(TestDir::namesIn(work), (QStringList{"evil", "evil.zip"}));
    EXPECT_EQ(TestDir::readFile(work.child(QByteArray("evil/fine.txt"))), "fine");
}
