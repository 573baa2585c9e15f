/*
 * Checks that folders, links and odd names survive being packed into a ZIP archive and unpacked
 * again, and that failed or hostile input leaves behind just what the tests allow. Archives come
 * from the writer under test or from fixtures that also build malformed ones, and go through
 * extractArchive into a new folder. Both calls give back an optional error, so EXPECT_FALSE on
 * their result means success. The outcome is then judged on disk: contentsBelow turns a folder
 * tree into a map, and one comparison finds missing, changed and surplus entries alike.
 */
#include "platform/archives/archive_extractor.h"
#include "platform/archives/zip_writer.h"
#include "platform/fs/file_status.h"
#include "platform/fs/new_entries.h"

#include "support/mount_namespace.h"
#include "support/test_dir.h"
#include "support/zip_fixtures.h"

#include <QRandomGenerator>
#include <QUuid>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace qb;
using qb::test::TestDir;
using qb::test::ZipEntry;
using Type = ZipEntry::Type;

namespace {

// Every entry below `root` (relative path → "file:content", "dir", "link:target").
std::map<QByteArray, QByteArray> contentsBelow(const FilePath &root, const QByteArray &prefix = {})
{
    std::map<QByteArray, QByteArray> found;
    // A folder that is missing or cannot be opened gives an empty map, just like an empty folder,
    // so an expectation of emptiness holds in both cases.
    DIR *dir = ::opendir(root.c_str());
    if (!dir)
        return found;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const FilePath path = root.child(name);
        const QByteArray relative = prefix.isEmpty() ? name : prefix + '/' + name;
        // lstat looks at the link itself. With stat, a link to a folder would be walked as a
        // folder, and a broken link could not be recognised as a link.
        struct stat st { };
        ::lstat(path.c_str(), &st);
        if (S_ISLNK(st.st_mode)) {
            char target[4096];
            // readlink adds no closing zero, so the text is built from the returned length.
            const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
            found[relative] = "link:" + QByteArray(target, qsizetype(length));
        } else if (S_ISDIR(st.st_mode)) {
            found[relative] = "dir";
            // The relative name goes down as the prefix, so keys from different folders cannot
            // collide: b in folder a becomes a/b.
            found.merge(contentsBelow(path, relative));
        } else {
            found[relative] = "file:" + TestDir::readFile(path);
        }
    }
    ::closedir(dir);
    return found;
}

// Creates the archive's file before the writer runs and gives its path back. The writer tests pass
// it as the destination to be filled; the one test that skips this step expects the writer to
// refuse.
FilePath reserve(const FilePath &path)
{
    EXPECT_FALSE(createNewFile(path));
    return path;
}

} // namespace

TEST(ZipWriter, StoresFoldersRawNamesAndSymlinksAsLinks)
{
    TestDir dir;
    dir.createDir("Fotos");
    dir.createFile("Fotos/praia.jpg", "sol");
    dir.createFile("Fotos/caf\xe9.txt", "latin-1 name");
    dir.createDir("Fotos/2024");
    dir.createFile("Fotos/2024/-T", "dash");
    // This link leads to a real file and the next one to nothing; both must be stored as the
    // link's text and not be followed.
    dir.createSymlink("../praia.jpg", "Fotos/2024/atalho");
    dir.createSymlink("/nowhere/at/all", "Fotos/quebrado");
    const FilePath zip = reserve(dir / "Fotos.zip");

    ASSERT_FALSE(writeZipArchive({{dir / "Fotos", "Fotos"}}, zip));

    const QList<ZipEntry> entries = qb::test::readZip(zip);
    EXPECT_EQ(qb::test::zipEntryNames(entries),
        (QList<QByteArray>{"Fotos/", "Fotos/2024/", "Fotos/2024/-T", "Fotos/2024/atalho", "Fotos/caf\xe9.txt",
            "Fotos/praia.jpg", "Fotos/quebrado"}));
    EXPECT_TRUE(entries.contains(ZipEntry{Type::symlink, "Fotos/2024/atalho", "../praia.jpg"}));
    EXPECT_TRUE(entries.contains(ZipEntry{Type::symlink, "Fotos/quebrado", "/nowhere/at/all"}));
    EXPECT_TRUE(entries.contains(ZipEntry{Type::file, "Fotos/caf\xe9.txt", "latin-1 name"}));
    EXPECT_EQ(contentsBelow(dir.path()).count("Fotos.zip"), 1u);
    // Eight names: Fotos, the six below it, and Fotos.zip.
    EXPECT_EQ(contentsBelow(dir.path()).size(), 8u) << "no temporary file is left beside the archive";
}

TEST(ZipWriter, LongLinkTargetsAreStoredWhole)
{
    TestDir dir;
    QByteArray target;
    // The 15-byte piece is added 200 times, which reaches 3000 exactly and ends the loop. With the
    // last three bytes the target is 3003 long, still under Linux's limit of 4096 for a path.
    while (target.size() < 3000)
        target += "pasta-comprida/";
    target += "fim";
    dir.createSymlink(target, "atalho");
    const FilePath zip = reserve(dir / "atalho.zip");
    ASSERT_FALSE(writeZipArchive({{dir / "atalho", "atalho"}}, zip));
    EXPECT_EQ(qb::test::readZip(zip), (QList<ZipEntry>{{Type::symlink, "atalho", target}}));
}

TEST(ZipWriter, CanLeaveOutFolderSettingsFiles)
{
    TestDir dir;
    dir.createDir("a");
    dir.createFile("a/.DS_Store", "x");
    dir.createFile("a/nota.txt", "y");
    const FilePath zip = reserve(dir / "a.zip");
    ASSERT_FALSE(writeZipArchive({{dir / "a", "a"}}, zip, ZipOptions{.skipFolderSettingsFiles = true}));
    EXPECT_EQ(qb::test::zipEntryNames(qb::test::readZip(zip)), (QList<QByteArray>{"a/", "a/nota.txt"}));
}

TEST(ZipWriter, AFailureRemovesThePartialArchiveAndTheReservation)
{
    TestDir dir;
    dir.createDir("a");
    dir.createFile("a/one.txt", "1");
    // Mode 0 makes this source unreadable, so the writer has to fail on a file inside the folder.
    // Root can read it regardless, and then there is no failure to test, hence the skip.
    const FilePath locked = dir.createFile("a/two.txt", "2", 0);
    if (::access(locked.c_str(), R_OK) == 0)
        GTEST_SKIP() << "running with a user that reads everything";
    const FilePath zip = reserve(dir / "a.zip");

    EXPECT_TRUE(writeZipArchive({{dir / "a", "a"}}, zip));
    EXPECT_EQ(contentsBelow(dir.path()).count("a.zip"), 0u);
    // Three names: a, a/one.txt and a/two.txt. The reserved a.zip has to go as well, though the
    // test and not the writer created it.
    EXPECT_EQ(contentsBelow(dir.path()).size(), 3u) << "only the sources are left";
}

TEST(ZipWriter, ANameTakenInPlaceOfTheReservationIsNeverReplaced)
{
    TestDir dir;
    dir.createFile("a.txt", "data");
    // Something else now stands where the reservation was.
    const FilePath zip = dir.createFile("a.zip", "someone else's");
    EXPECT_TRUE(writeZipArchive({{dir / "a.txt", "a.txt"}}, zip));
    EXPECT_EQ(TestDir::readFile(zip), "someone else's");
    // The refusal must clean up too: a.txt and a.zip are the two names allowed, so a temporary
    // file would show as a third.
    EXPECT_EQ(contentsBelow(dir.path()).size(), 2u);
}

TEST(ArchiveExtractor, ExtractsWhatTheWriterStored)
{
    TestDir dir;
    dir.createDir("src");
    dir.createDir("src/Fotos");
    dir.createDir("src/Fotos/2024");
    dir.createFile("src/Fotos/caf\xe9.txt", "latin-1 name");
    // Handed to a command-line tool, this name would read as an option; here it has to come back
    // as a plain file name.
    dir.createFile("src/Fotos/2024/--unzip-command=x", "plain");
    dir.createSymlink("../caf\xe9.txt", "src/Fotos/2024/atalho");
    const FilePath zip = reserve(dir / "Fotos.zip");
    ASSERT_FALSE(writeZipArchive({{dir / "src/Fotos", "Fotos"}}, zip));

    const FilePath target = dir.createDir("out");
    // The working folder belongs to the whole process, so an extraction that moved it and did not
    // return would change how relative paths resolve in unrelated code.
    char before[4096];
    ASSERT_TRUE(::getcwd(before, sizeof before));
    EXPECT_FALSE(extractArchive(zip, target));
    char after[4096];
    ASSERT_TRUE(::getcwd(after, sizeof after));
    EXPECT_STREQ(before, after) << "the working folder is given back";
    // The entry names begin with Fotos, so out and src should hold the same tree. The archive lies
    // beside src, not in it, and so stays out of the comparison.
    EXPECT_EQ(contentsBelow(target), contentsBelow(dir / "src"));
}

TEST(ArchiveExtractor, AHostileArchiveWritesNothingOutsideItsFolder)
{
    TestDir dir;
    const FilePath outside = dir.createDir("outside");
    dir.createFile("outside/secret", "keep me");
    // The random part keeps the name from matching a file left in /tmp by another run, so finding
    // it later could be blamed on this extraction.
    const QByteArray absolute = "/tmp/quillbrook-escape-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    const FilePath zip = dir / "hostile.zip";
    qb::test::writeZip(zip,
        {{Type::file, "ok.txt", "fine"}, {Type::file, "../x", "up"}, {Type::file, "sub/../../y", "up again"},
            {Type::file, absolute, "absolute"}, {Type::symlink, "link", outside.bytes()},
            {Type::file, "link/escaped", "through the link"}, {Type::hardlink, "hard", "../outside/secret"},
            {Type::file, "ok.txt", "second copy"}});
    dir.createDir("work");
    // Makes sure the fixture stored the climbing and absolute names unchanged. Had it tidied them,
    // the checks below would pass without testing anything.
    ASSERT_EQ(qb::test::zipEntryNames(qb::test::readZip(zip)).mid(1, 3),
        (QList<QByteArray>{"../x", "sub/../../y", absolute}));
    // The target sits two folders deep so that names which climb land inside the test folder: from
    // work/new, ../x leads to work/x, and sub/../../y leads to work/y.
    const FilePath target = dir.createDir("work/new");

    // An error is due even though ok.txt is extracted: refused entries must be reported, not
    // passed over in silence.
    EXPECT_TRUE(extractArchive(zip, target));

    EXPECT_FALSE(pathExists(dir / "work/x"));
    EXPECT_FALSE(pathExists(dir / "x"));
    EXPECT_FALSE(pathExists(dir / "work/y"));
    EXPECT_FALSE(pathExists(FilePath(absolute)));
    // Comparing the whole folder catches both a changed secret and a new file written through the
    // link.
    EXPECT_EQ(contentsBelow(outside), (std::map<QByteArray, QByteArray>{{"secret", "file:keep me"}}));
    struct stat st { };
    ASSERT_EQ(::stat((dir / "outside/secret").c_str(), &st), 0);
    EXPECT_EQ(st.st_nlink, 1u) << "no hard link to a file outside";
    // The harmless entries come out; nothing that existed is overwritten.
    const auto inside = contentsBelow(target);
    // at throws when the name is missing, which fails the test. The archive holds ok.txt twice,
    // and the first copy is the one to keep.
    EXPECT_EQ(inside.at("ok.txt"), "file:fine");
    EXPECT_EQ(inside.count("link/escaped"), 0u);
}

TEST(ArchiveExtractor, ADamagedArchiveFails)
{
    TestDir dir;
    const FilePath garbage = dir.createFile("garbage.zip", QByteArray(4096, 'z'));
    EXPECT_TRUE(extractArchive(garbage, dir.createDir("g")));

    const FilePath good = dir / "good.zip";
    qb::test::writeZip(good, {{Type::file, "a.txt", QByteArray(100000, 'a')}, {Type::file, "b.txt", "b"}});
    const QByteArray whole = TestDir::readFile(good);
    // A ZIP keeps its central directory at the end, so the first half lacks the part that closes
    // the archive.
    const FilePath truncated = dir.createFile("truncated.zip", whole.left(whole.size() / 2));
    EXPECT_TRUE(extractArchive(truncated, dir.createDir("t")));

    // Nothing exists at this path: a missing archive is an error, not an empty one.
    EXPECT_TRUE(extractArchive(dir / "missing.zip", dir.createDir("m")));
}

TEST(ArchiveExtractor, ArchivesThatLieFailAndLeaveNoFileLookingWhole)
{
    const QByteArray text = "Quillbrook keeps every byte. ";
    // The text is 29 bytes, so data holds 29 x 400 = 11600 bytes. The false sizes below lie on
    // both sides of it: 100 claims too little, 20000 too much.
    const QByteArray data = text.repeated(400);
    using Entry = qb::test::CraftedZipEntry;
    // This entry stands first in each failing case, so what becomes of it shows how far a failure
    // reaches.
    const Entry good{"good.txt", "whole"};
    struct Case {
        const char *what;
        QList<Entry> entries;
        std::map<QByteArray, QByteArray> left;
    };
    // Two kinds of failure end differently. In the first five cases an entry's data contradicts
    // its checksum or size, and nothing may remain, not even good.txt. In the last four an entry's
    // name is repeated, empty or badly encoded: the call reports an error, but the entries before
    // it stay. After the data, an entry's values say whether it is deflated, then give a false
    // checksum, a false size and the UTF-8 mark; {} skips one.
    const Case cases[] = {
        {"a stored entry with a wrong checksum", {good, {"bad.txt", data, false, 0x12345678}}, {}},
        {"a deflated entry with a wrong checksum", {good, {"bad.txt", data, true, 0x12345678}}, {}},
        {"a stored entry claiming more bytes than it has", {good, {"bad.txt", data, false, {}, 20000}}, {}},
        {"a deflated entry claiming fewer bytes than it has", {good, {"bad.txt", data, true, {}, 100}}, {}},
        {"a deflated entry claiming more bytes than it has", {good, {"bad.txt", data, true, {}, 20000}}, {}},
        {"a file named twice", {good, {"twice.txt", "first"}, {"twice.txt", "second, longer"}},
            {{"good.txt", "file:whole"}, {"twice.txt", "file:first"}}},
        {"an empty file named again", {good, {"twice.txt", "first"}, {"twice.txt", ""}},
            {{"good.txt", "file:whole"}, {"twice.txt", "file:first"}}},
        {"an entry without a name", {good, {"", "nameless"}}, {{"good.txt", "file:whole"}}},
        {"a name marked as UTF-8 that is not", {good, {"caf\xe9.txt", "x", false, {}, {}, true}},
            {{"good.txt", "file:whole"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TestDir dir;
        const FilePath zip = dir.createFile("hostile.zip", qb::test::craftZip(c.entries));
        const FilePath target = dir.createDir("out");
        EXPECT_TRUE(extractArchive(zip, target));
        EXPECT_EQ(contentsBelow(target), c.left);
    }
    // The fixture itself makes archives that extract.
    TestDir dir;
    // Without this control, a fixture that built broken archives would let the cases above pass
    // for the wrong reason. The raw byte e9 is accepted here because the entry does not claim to
    // be UTF-8.
    const FilePath zip = dir.createFile(
        "fine.zip", qb::test::craftZip({good, {"deflated.txt", data, true}, {"caf\xe9.txt", "raw name"}}));
    const FilePath target = dir.createDir("out");
    EXPECT_FALSE(extractArchive(zip, target));
    EXPECT_EQ(contentsBelow(target),
        (std::map<QByteArray, QByteArray>{
            {"good.txt", "file:whole"}, {"deflated.txt", "file:" + data}, {"caf\xe9.txt", "file:raw name"}}));
}

TEST(ArchiveExtractor, AFileSystemThatFillsUpFailsTheExtractionAndKeepsNothing)
{
    // The test mounts a file system, which needs a mount namespace of its own. When this returns
    // true, the body has nothing left to do in this process.
    if (qb::test::rerunInsideMountNamespace())
        return;
    constexpr qint64 room = 4 << 20;
    // 6 MiB against 4 MiB of room, so the file cannot fit even alone. The fixed seed gives the
    // same bytes on each run, and the division turns bytes into 32-bit numbers: 6291456 / 4 =
    // 1572864.
    QByteArray noise(6 << 20, Qt::Uninitialized); // does not compress
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    // 64 MiB of zeros deflate to a small fraction, so the archive's own size gives no hint of the
    // space needed.
    const QByteArray zeros(64 << 20, '\0');
    struct Case {
        const char *what;
        // Writes the archive to the test folder, outside the small file system, so that space runs
        // out during extraction and not while the fixture is built.
        std::function<FilePath(const TestDir &)> write;
    };
    const Case cases[] = {
        {"a file larger than the file system, its size told only after its data",
            [&](const TestDir &dir) {
                qb::test::writeZip(
                    dir / "archive.zip", {{Type::file, "first.txt", "small"}, {Type::file, "noise.bin", noise}});
                return dir / "archive.zip";
            }},
        {"a small archive that expands far past the free space",
            [&](const TestDir &dir) {
                return dir.createFile(
                    "archive.zip", qb::test::craftZip({{"first.txt", "small"}, {"zeros.bin", zeros, true}}));
            }},
        {"the same, its size told only after its data",
            [&](const TestDir &dir) {
                qb::test::writeZip(
                    dir / "archive.zip", {{Type::file, "first.txt", "small"}, {Type::file, "zeros.bin", zeros}});
                return dir / "archive.zip";
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TestDir dir;
        const FilePath zip = c.write(dir);
        const FilePath small = dir.createDir("small");
        const qb::test::SmallFileSystem fileSystem(small, room);
        ASSERT_TRUE(fileSystem.isMounted());
        // Must come after the mount: a folder made earlier would be hidden beneath the mounted
        // file system.
        const FilePath target = dir.createDir("small/out");

        const std::optional<FsError> error = extractArchive(zip, target);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code, ENOSPC) << qPrintable(error->message);
        // first.txt is small enough to fit, yet it has to be gone too: running out of space undoes
        // the entries already written.
        EXPECT_TRUE(contentsBelow(target).empty());
        struct statvfs fs { };
        ASSERT_EQ(::statvfs(small.c_str(), &fs), 0);
        // More than 9/10 of the 4194304 bytes, that is 3774873, must be free again. The remaining
        // tenth leaves room for what the file system and its folders take themselves.
        EXPECT_GT(qint64(fs.f_bavail * fs.f_frsize), room * 9 / 10) << "what was written is gone";
    }
}

TEST(ZipWriter, NamesWithBackslashesComeBackByteForByte)
{
    // On Linux a backslash is an ordinary byte of a name, so C:\dados\nota.txt is one file. If
    // writer or extractor took it for a separator, the map would show folders instead of the
    // single name.
    for (const QByteArray &name :
        {QByteArray("a\\b"), QByteArray("\\"), QByteArray("C:\\dados\\nota.txt"), QByteArray("caf\xe9\\x")}) {
        SCOPED_TRACE(name.constData());
        TestDir dir;
        const FilePath file = dir.createFile(name, "content");
        const FilePath zip = reserve(dir / "item.zip");
        ASSERT_FALSE(writeZipArchive({{file, name}}, zip));
        EXPECT_EQ(qb::test::zipEntryNames(qb::test::readZip(zip)), QList<QByteArray>{name});

        const FilePath target = dir.createDir("out");
        EXPECT_FALSE(extractArchive(zip, target));
        EXPECT_EQ(contentsBelow(target), (std::map<QByteArray, QByteArray>{{name, "file:content"}}));
    }
    // Folders keep them too, in every name below them.
    TestDir dir;
    dir.createDir("pasta\\x");
    dir.createFile("pasta\\x/a\\b", "inner");
    const FilePath zip = reserve(dir / "pasta.zip");
    ASSERT_FALSE(writeZipArchive({{dir / "pasta\\x", "pasta\\x"}}, zip));
    const FilePath target = dir.createDir("out");
    EXPECT_FALSE(extractArchive(zip, target));
    EXPECT_EQ(contentsBelow(target),
        (std::map<QByteArray, QByteArray>{{"pasta\\x", "dir"}, {"pasta\\x/a\\b", "file:inner"}}));
}

// libarchive reads a FIFO entry as a regular file; without data it is a FIFO and
// nothing else, refused like the other special files. With data it is what Info-ZIP's
// "zip -FI" read through a pipe, and comes out as a file.
TEST(ArchiveExtractor, AnEmptyFifoEntryIsRefusedAndNotMadeAnEmptyFile)
{
    using Entry = qb::test::CraftedZipEntry;
    const Entry good{"good.txt", "whole"};
    // In a Unix mode, octal 010000 is the FIFO type and 0644 the permissions.
    const Entry fifo{.name = "pipe", .data = {}, .unixMode = 010644};
    // Refusing a FIFO does not stop the rest: in the third case good.txt comes after it and is
    // still extracted. The last two cases mark the limits of the rule: data turns the entry into a
    // file, and an empty regular file is not mistaken for a FIFO.
    const struct {
        const char *what;
        QList<Entry> entries;
        // Bytes put before the archive, so that it no longer starts at offset 0.
        QByteArray prefix;
        bool refused;
        std::map<QByteArray, QByteArray> left;
    } cases[] = {
        {"a FIFO alone", {fifo}, {}, true, {}},
        {"a FIFO beside a file", {good, fifo}, {}, true, {{"good.txt", "file:whole"}}},
        {"a FIFO in an archive after other data", {fifo, good}, QByteArray(300, 'x'), true,
            {{"good.txt", "file:whole"}}},
        {"a FIFO entry that holds data", {{.name = "piped", .data = "read through a pipe", .unixMode = 010644}}, {},
            false, {{"piped", "file:read through a pipe"}}},
        {"an empty regular file", {{"empty", ""}}, {}, false, {{"empty", "file:"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TestDir dir;
        const FilePath zip = dir.createFile("special.zip", qb::test::craftZip(c.entries, c.prefix));
        const FilePath target = dir.createDir("out");
        const std::optional<FsError> error = extractArchive(zip, target);
        EXPECT_EQ(error.has_value(), c.refused);
        // A missing error has already been judged above; reading the code of an empty optional
        // would be undefined.
        if (error) {
            EXPECT_EQ(error->code, EPERM);
        }
        EXPECT_EQ(contentsBelow(target), c.left);
    }
}
