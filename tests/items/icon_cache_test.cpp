#include "items/icon_cache.h"
#include "items/theme_icons.h"

#include "support/test_dir.h"

#include <gtest/gtest.h>

using namespace qb;

static FileItem record(const char *path, bool isDirectory = false)
{
    FileItem item;
    item.url = FilePath(path);
    item.isDirectory = isDirectory;
    return item;
}

TEST(IconCache, AsksForEachAddressOnce)
{
    int lookups = 0;
    IconCache cache([&](const FileItem &) {
        ++lookups;
        return QIcon();
    });
    cache.icon(record("/a"));
    cache.icon(record("/a"));
    EXPECT_EQ(lookups, 1);
    cache.icon(record("/b"));
    EXPECT_EQ(lookups, 2);
}

// Paint asks for icons, so the record decides, never the disk: a folder that looks like
// a text file by its name, or an address that is gone, draws as the record says.
TEST(IconCache, TheRecordAloneDecidesTheIcon)
{
    installIconThemes();
    qb::test::TestDir dir;
    const FilePath folderNamedLikeText = dir.createDir("notes.txt");
    FileItem asFile = record("");
    asFile.url = folderNamedLikeText;
    const QIcon fileIcon = IconCache::recordIcon(asFile);
    const QIcon folderIcon = IconCache::recordIcon(record("/gone/for/good", true));
    EXPECT_FALSE(fileIcon.isNull());
    EXPECT_FALSE(folderIcon.isNull());
    EXPECT_NE(fileIcon.name(), folderIcon.name());
    EXPECT_EQ(fileIcon.name(), IconCache::recordIcon(record("/elsewhere/other.txt")).name());
    EXPECT_EQ(IconCache::themeIcon(folderNamedLikeText).name(), folderIcon.name());
}
