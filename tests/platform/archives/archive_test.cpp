#include "platform/archives/archive_extractor.h"
#include "platform/archives/zip_writer.h"
#include "platform/fs/file_status.h"
#include "platform/fs/new_entries.h"

#include "support/test_dir.h"
#include "support/zip_fixtures.h"

#include <QUuid>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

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
    DIR *dir = ::opendir(root.c_str());
    if (!dir)
        return found;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const FilePath path = root.child(name);
        const QByteArray relative = prefix.isEmpty() ? name : prefix + '/' + name;
        struct stat st { };
        ::lstat(path.c_str(), &st);
        if (S_ISLNK(st.st_mode)) {
            char target[4096];
            const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
            found[relative] = "link:" + QByteArray(target, qsizetype(length));
        } else if (S_ISDIR(st.st_mode)) {
            found[relative] = "dir";
            found.merge(contentsBelow(path, relative));
        } else {
            found[relative] = "file:" + TestDir::readFile(path);
        }
    }
    ::closedir(dir);
    return found;
}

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
    EXPECT_EQ(contentsBelow(dir.path()).size(), 8u) << "no temporary file is left beside the archive";
}

TEST(ZipWriter, LongLinkTargetsAreStoredWhole)
{
    TestDir dir;
    QByteArray target;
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
    const FilePath locked = dir.createFile("a/two.txt", "2", 0);
    if (::access(locked.c_str(), R_OK) == 0)
        GTEST_SKIP() << "running with a user that reads everything";
    const FilePath zip = reserve(dir / "a.zip");

    EXPECT_TRUE(writeZipArchive({{dir / "a", "a"}}, zip));
    EXPECT_EQ(contentsBelow(dir.path()).count("a.zip"), 0u);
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
    EXPECT_EQ(contentsBelow(dir.path()).size(), 2u);
}

TEST(ArchiveExtractor, ExtractsWhatTheWriterStored)
{
    TestDir dir;
    dir.createDir("src");
    dir.createDir("src/Fotos");
    dir.createDir("src/Fotos/2024");
    dir.createFile("src/Fotos/caf\xe9.txt", "latin-1 name");
    dir.createFile("src/Fotos/2024/--unzip-command=x", "plain");
    dir.createSymlink("../caf\xe9.txt", "src/Fotos/2024/atalho");
    const FilePath zip = reserve(dir / "Fotos.zip");
    ASSERT_FALSE(writeZipArchive({{dir / "src/Fotos", "Fotos"}}, zip));

    const FilePath target = dir.createDir("out");
    char before[4096];
    ASSERT_TRUE(::getcwd(before, sizeof before));
    EXPECT_FALSE(extractArchive(zip, target));
    char after[4096];
    ASSERT_TRUE(::getcwd(after, sizeof after));
    EXPECT_STREQ(before, after) << "the working folder is given back";
    EXPECT_EQ(contentsBelow(target), contentsBelow(dir / "src"));
}

TEST(ArchiveExtractor, AHostileArchiveWritesNothingOutsideItsFolder)
{
    TestDir dir;
    const FilePath outside = dir.createDir("outside");
    dir.createFile("outside/secret", "keep me");
    const QByteArray absolute = "/tmp/quillbrook-escape-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    const FilePath zip = dir / "hostile.zip";
    qb::test::writeZip(zip,
        {{Type::file, "ok.txt", "fine"}, {Type::file, "../x", "up"}, {Type::file, "sub/../../y", "up again"},
            {Type::file, absolute, "absolute"}, {Type::symlink, "link", outside.bytes()},
            {Type::file, "link/escaped", "through the link"}, {Type::hardlink, "hard", "../outside/secret"},
            {Type::file, "ok.txt", "second copy"}});
    dir.createDir("work");
    ASSERT_EQ(qb::test::zipEntryNames(qb::test::readZip(zip)).mid(1, 3),
        (QList<QByteArray>{"../x", "sub/../../y", absolute}));
    const FilePath target = dir.createDir("work/new");

    EXPECT_TRUE(extractArchive(zip, target));

    EXPECT_FALSE(pathExists(dir / "work/x"));
    EXPECT_FALSE(pathExists(dir / "x"));
    EXPECT_FALSE(pathExists(dir / "work/y"));
    EXPECT_FALSE(pathExists(FilePath(absolute)));
    EXPECT_EQ(contentsBelow(outside), (std::map<QByteArray, QByteArray>{{"secret", "file:keep me"}}));
    struct stat st { };
    ASSERT_EQ(::stat((dir / "outside/secret").c_str(), &st), 0);
    EXPECT_EQ(st.st_nlink, 1u) << "no hard link to a file outside";
    // The harmless entries come out; nothing that existed is overwritten.
    const auto inside = contentsBelow(target);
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
    const FilePath truncated = dir.createFile("truncated.zip", whole.left(whole.size() / 2));
    EXPECT_TRUE(extractArchive(truncated, dir.createDir("t")));

    EXPECT_TRUE(extractArchive(dir / "missing.zip", dir.createDir("m")));
}
