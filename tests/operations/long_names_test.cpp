// Names at the 255-byte limit: every name the program makes from another one (a copy
// beside the original, a numbered name, a restore under a taken name) still fits.
#include "operations/file_names.h"
#include "operations/file_operations.h"
#include "operations_helpers.h"
#include "platform/fs/file_name.h"
#include "platform/fs/file_status.h"
#include "platform/trash/trash.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <QUtf8StringView>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::runTransfer;
using qb::test::TestDir;

namespace {

// "x" and 125 two-byte characters: 251 bytes of base, so any cut at an even byte
// count would split a character.
const QByteArray longBase = "x" + QByteArray("ç").repeated(125);
const QByteArray longName = longBase + ".pdf"; // 255 bytes

// The name fits, is still text, keeps `ending` whole and starts with a part of `base`.
void expectFitted(const QByteArray &name, const QByteArray &base, const QByteArray &ending)
{
    SCOPED_TRACE(name.constData());
    EXPECT_LE(name.size(), fileNameMaxBytes);
    EXPECT_TRUE(QUtf8StringView(name).isValidUtf8());
    ASSERT_TRUE(name.endsWith(ending));
    const QByteArray kept = name.chopped(ending.size());
    EXPECT_FALSE(kept.isEmpty());
    EXPECT_TRUE(base.startsWith(kept));
}

TransferResult restore(const QList<FilePath> &items, const FilePath &folder)
{
    std::optional<TransferResult> result;
    FileOperations::shared().restoreFromTrash(items, folder, nullptr, [&](const TransferResult &r) { result = r; });
    EXPECT_TRUE(qb::test::waitUntil([&] { return result.has_value(); }, 30000));
    return result.value_or(TransferResult{});
}

} // namespace

TEST(LongNames, NamesMadeFromAFullLengthNameAreShortenedBeforeTheirExtension)
{
    ASSERT_EQ(longName.size(), fileNameMaxBytes);
    struct Case {
        NameParts parts;
        QByteArray suffix;
        qsizetype limit;
        QByteArray base; // what the name keeps a part of
        QByteArray ending; // what it keeps whole
    };
    const Case cases[] = {
        {NameParts::of(longName), " - Cópia", fileNameMaxBytes, longBase, " - Cópia.pdf"},
        {NameParts::of(longName), " (2)", fileNameMaxBytes, longBase, " (2).pdf"},
        {NameParts::of(longName + ".zip"), {}, fileNameMaxBytes, longName, ".zip"},
        // In the trash, where the info file's name must fit as well.
        {NameParts::of(longName), " (2)", fileNameMaxBytes - 10, longBase, " (2).pdf"},
    };
    for (const Case &c : cases) {
        const QByteArray name = c.parts.withSuffix(c.suffix, c.limit);
        EXPECT_LE(name.size(), c.limit);
        expectFitted(name, c.base, c.ending);
    }
    // A name that is not UTF-8 is cut where the limit falls.
    const QByteArray latin1 = QByteArray(251, '\xe9');
    EXPECT_EQ(NameParts::of(latin1 + ".txt").withSuffix(" (2)"), latin1.left(247) + " (2).txt");
    // An extension that leaves no room for the base: the whole name is the base.
    const QByteArray longExtension = "a." + QByteArray(252, 'e');
    const QByteArray numbered = NameParts::of(longExtension).withSuffix(" (2)");
    EXPECT_EQ(numbered, longExtension.left(251) + " (2)");
    // Short names are left as they are.
    EXPECT_EQ(NameParts::of("nota.txt").withSuffix(" (2)"), "nota (2).txt");
}

TEST(LongNames, CopyingBesideTheOriginalAndKeepingBothFit)
{
    TestDir dir;
    const FilePath original = dir.createFile(longName, "data");
    dir.createDir("elsewhere");
    const FilePath other = dir.createFile("elsewhere/" + longName, "other");

    const TransferResult duplicate = runTransfer({original}, dir.path(), false);
    EXPECT_TRUE(duplicate.errors.isEmpty()) << qPrintable(duplicate.errors.join('\n'));
    ASSERT_EQ(duplicate.destinations.size(), 1);
    expectFitted(duplicate.destinations.first().lastComponentBytes(), longBase, " - Cópia.pdf");
    EXPECT_EQ(TestDir::readFile(duplicate.destinations.first()), "data");

    const TransferResult bothKept = runTransfer({other}, dir.path(), false, ConflictChoice::keepBoth);
    EXPECT_TRUE(bothKept.errors.isEmpty()) << qPrintable(bothKept.errors.join('\n'));
    ASSERT_EQ(bothKept.destinations.size(), 1);
    expectFitted(bothKept.destinations.first().lastComponentBytes(), longBase, " (2).pdf");
    EXPECT_EQ(TestDir::readFile(bothKept.destinations.first()), "other");
    EXPECT_EQ(TestDir::readFile(original), "data");
}

TEST(LongNames, RestoringUnderATakenNameFits)
{
    TestDir dir;
    const FilePath original = dir.createFile(longName, "trashed");
    FilePath trashed;
    ASSERT_FALSE(moveToTrash(original, &trashed));
    EXPECT_LE(trashed.lastComponentBytes().size() + qsizetype(sizeof ".trashinfo") - 1, fileNameMaxBytes);
    dir.createFile(longName, "new one");

    const TransferResult result = restore({trashed}, dir.path());
    EXPECT_TRUE(result.errors.isEmpty()) << qPrintable(result.errors.join('\n'));
    ASSERT_EQ(result.destinations.size(), 1);
    expectFitted(result.destinations.first().lastComponentBytes(), longBase, " (2).pdf");
    EXPECT_EQ(TestDir::readFile(result.destinations.first()), "trashed");
    EXPECT_EQ(TestDir::readFile(original), "new one");
    EXPECT_FALSE(pathExists(trashed));
}
