// The categories of folders and files.
#include "disk/disk_category.h"

#include "platform/trash/trash_location.h"

#include <gtest/gtest.h>

using namespace qb;

// The round trip finds a category whose raw value does not parse back, or two that share one raw
// value, since the parse can return just one of them. A consistent renaming would still pass it,
// so the literals after the loop fix some of the strings and one colour.
TEST(DiskCategory, RawValuesAndTitles)
{
    // A category added to allDiskCategories is checked here without any change to the test.
    for (const DiskCategory category : allDiskCategories) {
        EXPECT_EQ(diskCategoryFromRaw(rawValue(category)), category);
        EXPECT_FALSE(title(category).isEmpty());
        EXPECT_TRUE(color(category).isValid());
    }
    EXPECT_EQ(rawValue(DiskCategory::developer), QStringLiteral("developer"));
    EXPECT_EQ(title(DiskCategory::caches), QStringLiteral("Caches e temporários"));
    EXPECT_EQ(symbol(DiskCategory::other), QStringLiteral("questionmark.folder.fill"));
    EXPECT_EQ(symbol(DiskCategory::videos), QStringLiteral("film.fill"));
    EXPECT_EQ(color(DiskCategory::developer), QColor::fromRgbF(0.10f, 0.70f, 0.75f));
    EXPECT_EQ(diskCategoryFromRaw(QStringLiteral("Videos")), std::nullopt) << "compared exactly";
    // A null string gives no category; it does not fall back to DiskCategory::other.
    EXPECT_EQ(diskCategoryFromRaw(QString()), std::nullopt);
}

TEST(DiskCategory, FolderCategories)
{
    // Asked for at run time, so its row in the table holds wherever the trash lies on the machine
    // running the test.
    const FilePath homeTrash = homeTrashFolder();
    const struct {
        // Many rows are near misses. A number must follow ".Trash-", so "-1000" passes and "-abc"
        // does not. "build" is matched with its case, while the ".APP" extension is matched
        // without it. "/var/cache" covers what lies below it but not "/var/cachet", so the prefix
        // ends at a whole path component.
        QByteArray path;
        // No value means that the folder itself decides nothing, which is a different answer from
        // DiskCategory::other.
        std::optional<DiskCategory> category;
    } cases[] = {
        {"/home/ana/projeto/node_modules", DiskCategory::developer},
        {"/home/ana/src/.git", DiskCategory::developer},
        {"/home/ana/src/build", DiskCategory::developer},
        {"/home/ana/src/Build", std::nullopt},
        {"/home/ana/rust/target", DiskCategory::developer},
        {"/media/pen/.Trash", DiskCategory::trash},
        {"/media/pen/.Trash-1000", DiskCategory::trash},
        {"/media/pen/.Trash-", std::nullopt},
        {"/media/pen/.Trash-abc", std::nullopt},
        {homeTrash.bytes(), DiskCategory::trash},
        {"/home/ana/Trash", std::nullopt},
        {"/home/ana/Library/Caches", DiskCategory::caches},
        {"/home/ana/Caches.noindex", std::nullopt},
        {"/home/ana/.cache", DiskCategory::caches},
        {"/home/ana/tmp", DiskCategory::caches},
        {"/var/cache", DiskCategory::caches},
        {"/var/cache/apt/archives", DiskCategory::caches},
        {"/var/tmp/qualquer", DiskCategory::caches},
        {"/var/cachet", std::nullopt},
        {"/var/lib", std::nullopt},
        {"/home/ana/MyApp.APP", DiskCategory::apps},
        {"/home/ana/Photos Library.photoslibrary", DiskCategory::images},
        {"/home/ana/Music.musiclibrary", DiskCategory::music},
        {"/home/ana/TV.tvlibrary", DiskCategory::music},
        {"/home/ana/Projeto.xcodeproj", DiskCategory::developer},
        {"/home/ana/Documentos", std::nullopt},
    };
    for (const auto &c : cases) {
        const FilePath path(c.path);
        // Both arguments matter: "node_modules" is known by its name alone, while
        // "/var/tmp/qualquer" is known just by its place.
        EXPECT_EQ(folderCategory(path.lastComponentBytes(), path), c.category) << c.path.toStdString();
    }
}

// Unlike folders, files always get a category here: an empty or unknown extension gives
// DiskCategory::other.
TEST(DiskCategory, FileCategoriesByExtension)
{
    const struct {
        // Written without the dot, as fileCategory is given it.
        const char *extension;
        DiskCategory category;
    } cases[] = {
        {"", DiskCategory::other},
        {"qqqzzz", DiskCategory::other},
        {"mov", DiskCategory::videos},
        {"mp4", DiskCategory::videos},
        {"jpg", DiskCategory::images},
        {"svg", DiskCategory::images},
        {"mp3", DiskCategory::music},
        {"flac", DiskCategory::music},
        {"zip", DiskCategory::archives},
        {"tgz", DiskCategory::archives},
        {"iso", DiskCategory::archives},
        {"dmg", DiskCategory::archives},
        {"qcow2", DiskCategory::archives},
        {"pdf", DiskCategory::documents},
        {"txt", DiskCategory::documents},
        {"md", DiskCategory::documents},
        {"odt", DiskCategory::documents},
        {"docx", DiskCategory::documents},
        {"xlsx", DiskCategory::documents},
        {"pptx", DiskCategory::documents},
        {"epub", DiskCategory::documents},
        {"c", DiskCategory::developer},
        {"h", DiskCategory::developer},
        {"cpp", DiskCategory::developer},
        {"py", DiskCategory::developer},
        {"rs", DiskCategory::developer},
        {"sh", DiskCategory::developer},
        {"js", DiskCategory::developer},
        {"ttf", DiskCategory::other},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fileCategory(QString::fromLatin1(c.extension)), c.category) << c.extension;
}
