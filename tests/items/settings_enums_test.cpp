/*
 * Checks the enums kept in the user settings and the sort comparators built from them. The enum
 * tests turn values into their raw words and back, while the sort tests run small lists of records
 * through sortedNames. The start page tests write to the shared UserDefaults and then read through
 * currentStartPage and lastFolderURL, so each one sets or removes its key before it reads.
 */
#include "items/sort_field.h"
#include "items/start_page.h"
#include "items/view_mode.h"

#include "platform/settings/user_defaults.h"
#include "support/test_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace qb;
using qb::test::TestDir;

TEST(SettingsEnums, RawValuesRoundTripAndUnknownWordsYieldNothing)
{
    // The parsers return optionals, so a value whose raw word is not recognised compares unequal
    // and fails here.
    for (ViewMode mode : allViewModes)
        EXPECT_EQ(viewModeFromRaw(rawValue(mode)), mode);
    for (SortField field : allSortFields)
        EXPECT_EQ(sortFieldFromRaw(rawValue(field)), field);
    for (StartPage page : allStartPages)
        EXPECT_EQ(startPageFromRaw(rawValue(page)), page);
    EXPECT_FALSE(viewModeFromRaw(QStringLiteral("huge")));
    EXPECT_FALSE(sortFieldFromRaw(QStringLiteral("Name")));
    EXPECT_FALSE(startPageFromRaw(QString()));
    EXPECT_EQ(title(ViewMode::extraLargeIcons), QStringLiteral("Ícones extra grandes"));
    EXPECT_EQ(title(SortField::modified), QStringLiteral("Data de modificação"));
    EXPECT_EQ(title(StartPage::home), QStringLiteral("Mesa de trabalho"));
}

static FileItem item(const char *name, std::optional<qint64> size = std::nullopt, bool folder = false)
{
    FileItem record;
    record.url = FilePath("/t").child(QByteArray(name));
    record.name = QString::fromUtf8(name);
    record.size = size;
    record.isDirectory = folder;
    return record;
}

// Turns the three-way compare into the less-than that the sort needs. Ties keep the order of the
// input, so the expected lists are exact.
static QStringList sortedNames(std::vector<FileItem> items, SortComparator comparator)
{
    std::stable_sort(
        items.begin(), items.end(), [&](const FileItem &a, const FileItem &b) { return comparator.compare(a, b) < 0; });
    QStringList names;
    for (const FileItem &i : items)
        names.append(i.name);
    return names;
}

TEST(SortField, NamesCompareNumericallyWithoutCase)
{
    // The 2 and the 10 compare as numbers, so "a2" comes before "a10". Plain byte order would put
    // "a10" before "a2" and the capital "B1" ahead of both.
    EXPECT_EQ(sortedNames({item("B1"), item("a10"), item("a2")}, comparator(SortField::name, SortOrder::forward)),
        QStringList({QStringLiteral("a2"), QStringLiteral("a10"), QStringLiteral("B1")}));
}

TEST(SortField, FoldersAreSmallestBySize)
{
    // The folder carries no size and must still sort below a file of 0 bytes, so a missing size
    // cannot be treated as equal to zero.
    const std::vector<FileItem> items{item("big", 100), item("folder", std::nullopt, true), item("empty", 0)};
    EXPECT_EQ(sortedNames(items, comparator(SortField::size, SortOrder::forward)),
        QStringList({QStringLiteral("folder"), QStringLiteral("empty"), QStringLiteral("big")}));
    EXPECT_EQ(sortedNames(items, comparator(SortField::size, SortOrder::reverse)),
        QStringList({QStringLiteral("big"), QStringLiteral("empty"), QStringLiteral("folder")}));
}

TEST(SortField, UndatedItemsAreOldest)
{
    FileItem dated = item("dated");
    // Second 0 is a real date in 1970. It separates a missing date from the earliest plausible
    // one: the undated record must still come first.
    dated.modified = QDateTime::fromSecsSinceEpoch(0);
    EXPECT_EQ(sortedNames({dated, item("undated")}, comparator(SortField::modified, SortOrder::forward)),
        QStringList({QStringLiteral("undated"), QStringLiteral("dated")}));
}

TEST(SortField, ComparatorsForTheSameFieldAndOrderAreEqual)
{
    EXPECT_EQ(comparator(SortField::kind, SortOrder::reverse), comparator(SortField::kind, SortOrder::reverse));
    EXPECT_NE(comparator(SortField::kind, SortOrder::reverse), comparator(SortField::kind, SortOrder::forward));
}

TEST(StartPage, MissingEmptyOrUnknownMeansHome)
{
    UserDefaults &defaults = UserDefaults::shared();
    // The defaults are one shared object, so the key is removed to make the missing case real
    // whatever ran before.
    defaults.remove(QStringLiteral("startPage"));
    EXPECT_EQ(currentStartPage(), StartPage::home);
    for (const QString &raw : {QString(), QStringLiteral("desk"), QStringLiteral("HomeFolder")}) {
        defaults.setString(QStringLiteral("startPage"), raw);
        EXPECT_EQ(currentStartPage(), StartPage::home) << raw.toStdString();
    }
    // A stored value of another type must fall back to home as well.
    defaults.setBool(QStringLiteral("startPage"), true);
    EXPECT_EQ(currentStartPage(), StartPage::home);
    defaults.setString(QStringLiteral("startPage"), QStringLiteral("lastFolder"));
    EXPECT_EQ(currentStartPage(), StartPage::lastFolder);
}

TEST(StartPage, LastFolderMustStillExist)
{
    TestDir dir;
    UserDefaults &defaults = UserDefaults::shared();
    // This child of the temporary folder is not created, so the stored path leads nowhere and no
    // URL comes back.
    defaults.setString(QStringLiteral("lastFolder"), (dir / "deleted").toString());
    EXPECT_FALSE(lastFolderURL());
    const FilePath file = dir.createFile("plain.txt");
    // Existing is enough: a plain file is returned as stored, so callers cannot count on getting a
    // folder.
    defaults.setString(QStringLiteral("lastFolder"), file.toString());
    EXPECT_EQ(lastFolderURL(), file);
    defaults.remove(QStringLiteral("lastFolder"));
    EXPECT_FALSE(lastFolderURL());
}
