/*
 * Checks the record built for one file-system entry, mostly against real files in a temporary
 * folder. Records come from a path, which may yield none, or from a name and status already read
 * by a directory listing. The tests follow the values from there to what a list needs: display
 * texts, sort keys, equality and hash. Two rules recur: the address keeps the raw bytes of the
 * name while the shown name is decoded text, and a missing value still has a defined sort key.
 */
#include "items/file_item.h"

#include "platform/fs/directory_listing.h"
#include "support/test_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

TEST(FileItem, AFolderHasNoSizeAndTheFolderKind)
{
    TestDir dir;
    const auto item = FileItem::fromPath(dir.createDir("Docs"));
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isDirectory);
    EXPECT_FALSE(item->size);
    EXPECT_EQ(item->kind(), QStringLiteral("Pasta de arquivos"));
    // A folder has no size at all rather than zero, and its key of -1 places it below an empty
    // file, whose size is 0.
    EXPECT_EQ(item->sortSize(), -1);
    EXPECT_EQ(item->relevance, 0);
}

TEST(FileItem, AFileCarriesItsValuesAndTypeDescription)
{
    TestDir dir;
    const auto item = FileItem::fromPath(dir.createFile("nota.txt", "12345"));
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->isDirectory);
    EXPECT_EQ(item->size, 5);
    EXPECT_TRUE(item->modified);
    EXPECT_FALSE(item->modifiedText().isEmpty());
    EXPECT_FALSE(item->kind().isEmpty());
    // The exact description is left open; it only has to differ from the two fixed texts, the
    // fallback for unknown types and the one for folders.
    EXPECT_NE(item->kind(), QStringLiteral("Arquivo"));
    EXPECT_NE(item->kind(), QStringLiteral("Pasta de arquivos"));
}

TEST(FileItem, KindFallsBackToArquivo)
{
    TestDir dir;
    for (const char *name : {"no-extension", "data.qbunknownext"}) {
        const auto item = FileItem::fromPath(dir.createFile(name));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->kind(), QStringLiteral("Arquivo")) << name;
    }
}

TEST(FileItem, UrlIsStandardizedButNameComesFromTheGivenAddress)
{
    TestDir dir;
    dir.createDir("Docs");
    dir.createFile("a.txt");
    // Docs has to exist: the system resolves "Docs/.." by walking through the folder, so the
    // unstandardized address would otherwise lead nowhere.
    const auto item = FileItem::fromPath(dir.path().child(QByteArray("Docs/../a.txt")));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->url, dir / "a.txt");
    EXPECT_EQ(item->name, QStringLiteral("a.txt"));
}

TEST(FileItem, ANameThatIsNotUtf8LeadsBackToTheSameFile)
{
    TestDir dir;
    // The byte E9 starts a longer UTF-8 sequence that the following dot breaks off, so the name
    // cannot be decoded. The shown name gets one U+FFFD in its place, while the address must keep
    // the byte, or opening the file through it would fail.
    dir.createFile("caf\xe9.txt", "x");
    const DirectoryListing listing = listDirectory(dir.path());
    ASSERT_EQ(listing.entries.size(), 1u);
    const FileItem item = FileItem::fromStatus(dir.path().child(listing.entries[0].name), listing.entries[0].status);
    EXPECT_EQ(item.url.lastComponentBytes(), QByteArray("caf\xe9.txt"));
    EXPECT_EQ(TestDir::readFile(item.url), QByteArray("x"));
    EXPECT_EQ(item.name, QStringLiteral("caf\uFFFD.txt"));
}

TEST(FileItem, AVanishedEntryYieldsNoRecord)
{
    TestDir dir;
    const FilePath file = dir.createFile("short-lived");
    // The path stays valid as a value after the file is gone, as when an entry is deleted between
    // listing a folder and looking at it.
    ASSERT_EQ(::unlink(file.c_str()), 0);
    EXPECT_FALSE(FileItem::fromPath(file));
}

TEST(FileItem, SymlinksFollowToFoldersAndDanglingOnesStillYieldARecord)
{
    TestDir dir;
    dir.createDir("real");
    const auto toFolder = FileItem::fromPath(dir.createSymlink("real", "link"));
    ASSERT_TRUE(toFolder);
    EXPECT_TRUE(toFolder->isDirectory);
    // A link whose target is missing still exists as an entry itself, so unlike the deleted file
    // above it gives a record, and one that is no folder.
    const auto dangling = FileItem::fromPath(dir.createSymlink("missing", "dangling"));
    ASSERT_TRUE(dangling);
    EXPECT_FALSE(dangling->isDirectory);
}

TEST(FileItem, MissingValuesSortAsOldestAndSmallest)
{
    FileItem item;
    item.url = FilePath("/x");
    EXPECT_EQ(item.modifiedText(), QString());
    EXPECT_EQ(item.sortDate(), FileItem::distantPast());
    EXPECT_LT(item.sortDate(), QDateTime::fromSecsSinceEpoch(0));
    EXPECT_EQ(item.sortSize(), -1);
}

TEST(FileItem, EqualityCoversEveryFieldButIdentityIsTheUrl)
{
    TestDir dir;
    const auto first = FileItem::fromPath(dir.createFile("a.txt"));
    ASSERT_TRUE(first);
    FileItem second = *first;
    EXPECT_EQ(*first, second);
    // Equal items must hash alike, or a hash container could hold the same item twice or miss it
    // on lookup.
    EXPECT_EQ(qHash(*first), qHash(second));
    second.relevance = 100;
    EXPECT_NE(*first, second);
    // The id ignores the changed relevance, so the same file can be recognised between two records
    // that compare as different.
    EXPECT_EQ(first->id(), second.id());
}

TEST(FileItem, TheKindWorkedOutWhenAskedIsTheKindOfTheNameOnDisk)
{
    // The kind is no longer stored when the record is built: it must still be what
    // the raw name on disk gives, whatever the name looks like.
    TestDir dir;
    // Covers upper case, accents, bytes that are not UTF-8, double extensions, names without one
    // and a hidden file.
    const QByteArray names[] = {"nota.txt", "FOTO.JPG", "Relatório.pdf", "caf\xe9.txt", "arquivo.tar.gz", "Makefile",
        "README", "sem-extensao", ".oculto.png", "x.qbunknownext", "v\xed\xdeo.mp4"};
    for (const QByteArray &name : names) {
        const auto item = FileItem::fromPath(dir.createFile(name));
        ASSERT_TRUE(item) << name.constData();
        EXPECT_EQ(item->kind(), FileItem::kindText(name, false)) << name.constData();
    }
    // The extension must not win over the entry being a folder.
    const auto folder = FileItem::fromPath(dir.createDir("pasta.txt"));
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->kind(), QStringLiteral("Pasta de arquivos"));
}

TEST(FileItem, AKindSetByHandCountsAsTheKindInEquality)
{
    TestDir dir;
    const auto worked = FileItem::fromPath(dir.createFile("a.txt"));
    ASSERT_TRUE(worked);
    FileItem set = *worked;
    // One item now holds its kind as set text and the other works it out on request; equality and
    // hash must not see that difference, only a different text.
    set.setKind(worked->kind());
    EXPECT_EQ(set, *worked);
    EXPECT_EQ(qHash(set), qHash(*worked));
    set.setKind(QStringLiteral("Outro tipo"));
    EXPECT_EQ(set.kind(), QStringLiteral("Outro tipo"));
    EXPECT_NE(set, *worked);
    // An item with nothing filled in has an empty kind, not the "Arquivo" fallback.
    FileItem blank;
    EXPECT_EQ(blank.kind(), QString());
}
