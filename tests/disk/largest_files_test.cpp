// The list of the largest files: exactly the largest, however the walk met them.
#include "disk/largest_files.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>

using namespace qb;

namespace {

QList<qint64> sizesOf(QList<LargeFile> files)
{
    sortAndCutLargest(files);
    QList<qint64> sizes;
    for (const LargeFile &file : files)
        sizes.append(file.size);
    return sizes;
}

QList<qint64> largestOf(QList<qint64> sizes)
{
    sizes.removeAll(0);
    std::sort(sizes.begin(), sizes.end(), std::greater<>());
    return sizes.mid(0, 200);
}

QList<qint64> collect(const QList<qint64> &sizes)
{
    LargestFilesCollector collector;
    for (qsizetype i = 0; i < sizes.size(); ++i)
        collector.add(FilePath("/f/" + QByteArray::number(i)), sizes[i]);
    EXPECT_LT(collector.entries().size(), 400);
    return sizesOf(collector.entries());
}

} // namespace

TEST(LargestFiles, KeepsExactlyTheLargestAfterSeveralCuts)
{
    QList<qint64> growing;
    for (qint64 size = 1; size <= 1000; ++size)
        growing.append(size);
    QList<qint64> shuffled = growing;
    std::shuffle(shuffled.begin(), shuffled.end(), *QRandomGenerator::global());
    QList<qint64> shrinking = growing;
    std::reverse(shrinking.begin(), shrinking.end());

    for (const QList<qint64> &sizes : {growing, shuffled, shrinking})
        EXPECT_EQ(collect(sizes), largestOf(sizes));
}

// Before the first cut the list is in walking order: its 200th entry is no bar. A
// file smaller than that entry but larger than others must still be kept.
TEST(LargestFiles, TheFirstEntriesAreNoBarBeforeTheFirstCut)
{
    QList<qint64> sizes(199, 1);
    sizes << 100 << 50;
    EXPECT_EQ(collect(sizes), largestOf(sizes));
    EXPECT_TRUE(collect(sizes).contains(50));
}

TEST(LargestFiles, EmptyFilesNeverEnter)
{
    EXPECT_TRUE(collect(QList<qint64>(50, 0)).isEmpty());
    LargestFilesCollector collector;
    EXPECT_FALSE(collector.wants(0));
    EXPECT_TRUE(collector.wants(1));
}
