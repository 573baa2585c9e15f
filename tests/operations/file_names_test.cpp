/*
 * Works on real entries in a test directory to check how a free name is found for a new item or a
 * duplicate, and whether an entry is on the same volume as a folder.
 */
#include "operations/file_names.h"
#include "operations/file_operations.h"
#include "platform/fs/file_status.h"
#include "support/test_dir.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

TEST(FileNames, UniqueUrlNumbersTakenNames)
{
    TestDir dir;
    EXPECT_EQ(FileOperations::uniqueURL("Fotos.zip", dir.path()), dir / "Fotos.zip");
    dir.createFile("Fotos.zip");
    // Numbers start at 2 and go before the extension.
    EXPECT_EQ(FileOperations::uniqueURL("Fotos.zip", dir.path()), dir / "Fotos (2).zip");
    dir.createFile("Fotos (2).zip");
    EXPECT_EQ(FileOperations::uniqueURL("Fotos.zip", dir.path()), dir / "Fotos (3).zip");
    dir.createDir("Fotos");
    EXPECT_EQ(FileOperations::uniqueURL("Fotos", dir.path()), dir / "Fotos (2)");
    // A link that leads nowhere still occupies its name. The leading period starts no extension,
    // so the number goes at the very end.
    dir.createSymlink("nowhere", ".bashrc");
    EXPECT_EQ(FileOperations::uniqueURL(".bashrc", dir.path()), dir / ".bashrc (2)");
}

TEST(FileNames, DuplicatesAreNamedAsCopies)
{
    TestDir dir;
    dir.createFile("Relatório.pdf");
    const NameTaken taken = pathExists;
    EXPECT_EQ(duplicateAddress(dir.path(), "Relatório.pdf", taken), dir / "Relatório - Cópia.pdf");
    dir.createFile("Relatório - Cópia.pdf");
    EXPECT_EQ(duplicateAddress(dir.path(), "Relatório.pdf", taken), dir / "Relatório - Cópia (2).pdf");
    dir.createFile("Relatório - Cópia (2).pdf");
    EXPECT_EQ(duplicateAddress(dir.path(), "Relatório.pdf", taken), dir / "Relatório - Cópia (3).pdf");
    // A period with nothing after it is part of the stem, so the copy's ending follows it.
    dir.createDir("nota.");
    EXPECT_EQ(duplicateAddress(dir.path(), "nota.", taken), dir / "nota. - Cópia");
}

TEST(FileNames, IsSameVolumeComparesTheEntryWithTheFolder)
{
    TestDir dir;
    dir.createDir("folder");
    dir.createSymlink("/proc", "link to another file system");
    EXPECT_TRUE(FileOperations::isSameVolume(dir.createFile("file"), dir / "folder"));
    // The link itself lives here, whatever it points to.
    EXPECT_TRUE(FileOperations::isSameVolume(dir / "link to another file system", dir / "folder"));
    // The folder argument is followed through the link, unlike the entry above, so this compares
    // the file's volume with that of /proc.
    EXPECT_FALSE(FileOperations::isSameVolume(dir / "file", dir / "link to another file system"));
    // An entry that does not exist is on no volume, and the answer is false.
    EXPECT_FALSE(FileOperations::isSameVolume(dir / "missing", dir / "folder"));
}
