#include "platform/fs/cancel_flag.h"
#include "platform/fs/content_count.h"

#include "support/test_dir.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qb;
using qb::test::TestDir;
using namespace std::chrono_literals;

namespace qb {
void PrintTo(const ContentCounts &counts, std::ostream *out)
{
    *out << counts.bytes << " bytes, " << counts.files << " files, " << counts.folders << " folders"
         << (counts.finished ? ", finished" : "");
}
} // namespace qb

namespace {

std::optional<ContentCounts> countAll(const QList<FilePath> &items, QList<ContentCounts> *reports = nullptr)
{
    CancelFlag cancel;
    return countContents(items, cancel, 200ms, [&](const ContentCounts &counts) {
        if (reports)
            reports->append(counts);
    });
}

} // namespace

TEST(ContentCount, CountsFilesAndFoldersAtEveryDepth)
{
    TestDir dir;
    dir.createDir("empty");
    dir.createDir("tree");
    dir.createFile("tree/a", QByteArray(1000, 'a'));
    dir.createFile("tree/.hidden", QByteArray(1000, 'h'));
    dir.createDir("tree/sub");
    dir.createFile("tree/sub/caf\xe9", QByteArray(500, 'c'));
    dir.createDir("two");
    dir.createDir("two/x");
    dir.createDir("two/y");
    const FilePath ten = dir.createFile("ten", QByteArray(10, 't'));

    struct Case {
        const char *what;
        QList<FilePath> items;
        ContentCounts expected;
    };
    const Case cases[] = {
        // A lone folder is not counted itself.
        {"one empty folder", {dir / "empty"}, {0, 0, 0, true}},
        {"one folder, hidden entries included", {dir / "tree"}, {2500, 3, 1, true}},
        {"two empty folders and a file", {dir / "two/x", dir / "two/y", ten}, {10, 1, 2, true}},
        {"several files and no folder", {ten, dir / "tree/a"}, {1010, 2, 0, true}},
        {"one file", {ten}, {10, 1, 0, true}},
        // Gone since it was selected: a file of nothing.
        {"a missing item", {dir / "missing", ten}, {10, 2, 0, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QList<ContentCounts> reports;
        EXPECT_EQ(countAll(c.items, &reports), c.expected);
        // Short walks report once, at the end.
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(reports.first(), c.expected);
    }
}

TEST(ContentCount, NeverFollowsASymlink)
{
    TestDir dir;
    dir.createDir("big");
    dir.createFile("big/data", QByteArray(100000, 'd'));
    dir.createDir("tree");
    const QByteArray target = (dir / "big").bytes();
    dir.createSymlink(target, "tree/to big");
    dir.createSymlink("..", "tree/up");
    const FilePath linkItem = dir.createSymlink(target, "link item");

    // Each link is one entry of its own size (the length of the path it holds).
    EXPECT_EQ(countAll({dir / "tree"}), (ContentCounts{target.size() + 2, 2, 0, true}));
    // A selected link to a folder is not walked either.
    EXPECT_EQ(countAll({linkItem}), (ContentCounts{target.size(), 1, 0, true}));
}

TEST(ContentCount, LeavesTheKernelsPseudoFileSystemsAlone)
{
    TestDir dir;
    const FilePath file = dir.createFile("file", "1234");
    // /proc as an item is a folder with nothing counted in it (walking it would read
    // every process's files, and /proc/kcore alone claims terabytes).
    EXPECT_EQ(countAll({FilePath("/proc"), FilePath("/sys/"), file}), (ContentCounts{4, 1, 2, true}));
}

TEST(ContentCount, ReportsRunningCountsThenTheFinalOne)
{
    TestDir dir;
    dir.createDir("tree");
    for (int i = 0; i < 5; ++i)
        dir.createFile("tree/f" + QByteArray::number(i), QByteArray(100, 'x'));
    dir.createDir("tree/sub");

    CancelFlag cancel;
    QList<ContentCounts> reports;
    const std::optional<ContentCounts> result =
        countContents({dir / "tree"}, cancel, 0ms, [&](const ContentCounts &counts) { reports.append(counts); });

    const ContentCounts expected{500, 5, 1, true};
    EXPECT_EQ(result, expected);
    // With no interval every entry reports: six running counts, each one entry more.
    ASSERT_EQ(reports.size(), 7);
    for (qsizetype i = 0; i < 6; ++i) {
        EXPECT_FALSE(reports[i].finished);
        EXPECT_EQ(reports[i].files + reports[i].folders, i + 1);
    }
    EXPECT_EQ(reports.last(), expected);
}

TEST(ContentCount, StopsAtTheNextEntryOnceCancelled)
{
    TestDir dir;
    dir.createDir("tree");
    for (int i = 0; i < 50; ++i)
        dir.createFile("tree/f" + QByteArray::number(i), "x");

    CancelFlag cancel;
    QList<ContentCounts> reports;
    const std::optional<ContentCounts> result =
        countContents({dir / "tree", dir / "tree"}, cancel, 0ms, [&](const ContentCounts &counts) {
            reports.append(counts);
            if (counts.files == 3)
                cancel.cancel();
        });

    EXPECT_EQ(result, std::nullopt);
    // Nothing after the report that saw the cancel, and no final report.
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last().files, 3);
    EXPECT_FALSE(reports.last().finished);
}
