#include "operations/copy_progress.h"
#include "operations/file_job.h"
#include "platform/fs/cancel_flag.h"
#include "support/wait.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qb;

TEST(CancelFlag, StaysSetOnceSet)
{
    CancelFlag flag;
    EXPECT_FALSE(flag.isCancelled());
    flag.cancel();
    flag.cancel();
    EXPECT_TRUE(flag.isCancelled());

    FileJob job(QStringLiteral("Copiando"), 10);
    job.cancel();
    job.cancel();
    EXPECT_TRUE(job.isCancelled());
    EXPECT_TRUE(job.cancelFlag()->isCancelled());
}

TEST(FileJob, FormatsRemainingTimes)
{
    const struct {
        double seconds;
        const char *text;
    } rows[] = {
        {0, "0 s"},
        {59.4, "59 s"},
        {59.5, "1 min 0 s"},
        {61, "1 min 1 s"},
        {3599.4, "59 min 59 s"},
        {3599.6, "1 h 0 min"},
        {3661, "1 h 1 min"},
        {7322, "2 h 2 min"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(FileJob::formatDuration(row.seconds), QString::fromUtf8(row.text)) << row.seconds;
}

TEST(FileJob, StatusLineGrowsWithTimeAndProgress)
{
    const QDateTime start = QDateTime::currentDateTimeUtc();
    FileJob job(QStringLiteral("Copiando"), 10'000'000, nullptr, start);

    // The first second: the sizes alone.
    job.setCompletedBytes(2'000'000);
    EXPECT_EQ(job.statusText(start.addMSecs(900)), QStringLiteral("2 MB de 10 MB"));
    // Later, but nothing copied yet: still the sizes alone.
    job.setCompletedBytes(0);
    EXPECT_EQ(job.statusText(start.addSecs(5)), QStringLiteral("Zero KB de 10 MB"));
    // Speed and remaining time.
    job.setCompletedBytes(2'000'000);
    EXPECT_EQ(job.statusText(start.addSecs(2)), QStringLiteral("2 MB de 10 MB — 1 MB/s — restam 8 s"));
    // A second or less left, or done: the line ends with the speed.
    job.setCompletedBytes(9'500'000);
    EXPECT_EQ(job.statusText(start.addSecs(19)), QStringLiteral("9,5 MB de 10 MB — 500 KB/s"));
    job.setCompletedBytes(10'000'000);
    EXPECT_EQ(job.statusText(start.addSecs(4)), QStringLiteral("10 MB de 10 MB — 2,5 MB/s"));
}

TEST(FileJob, AJobOfItemsCountsItsItems)
{
    const QDateTime start = QDateTime::currentDateTimeUtc();
    FileJob job(QStringLiteral("Movendo 5.000 itens para a Lixeira"), 0, nullptr, start, 5000);
    EXPECT_EQ(job.statusText(start.addMSecs(500)), QStringLiteral("0 de 5.000 itens"));
    job.setProgress(0, 1000, QStringLiteral("a"), start.addSecs(1));
    EXPECT_EQ(job.statusText(start.addSecs(2)), QStringLiteral("1.000 de 5.000 itens — restam 8 s"));
    EXPECT_EQ(job.work().done, 1000);
    EXPECT_EQ(job.work().total, 5000);
}

TEST(FileJob, BecomesVisibleAfterHalfASecondUnlessGone)
{
    QElapsedTimer sinceCreated;
    sinceCreated.start();
    // Made first, its delay ends first: a call still pending for it after it is gone
    // would come before the other job shows (and reach freed memory).
    auto *shortLived = new FileJob(QStringLiteral("Copiando"), 1);
    auto *job = new FileJob(QStringLiteral("Copiando"), 1);
    qint64 shownAfter = -1;
    QObject::connect(job, &FileJob::isVisibleChanged, [&] { shownAfter = sinceCreated.elapsed(); });
    QSignalSpy visible(job, &FileJob::isVisibleChanged);
    EXPECT_FALSE(job->isVisible());
    delete shortLived;
    ASSERT_TRUE(qb::test::waitUntil([&] { return job->isVisible(); }, 5000));
    qb::test::processReadyEvents();
    EXPECT_EQ(visible.count(), 1);
    // However late the test runs, never sooner than the delay (a coarse timer may come
    // up to 5% early).
    EXPECT_GE(shownAfter, FileJob::visibilityDelay * 95 / 100);
    delete job;
}

TEST(CopyProgress, ThrottlesUnforcedReportsAndCountsEachItemOnce)
{
    qint64 now = 1000;
    std::vector<std::tuple<qint64, qint64, QString>> reports;
    CopyProgress progress(
        [&](qint64 bytes, qint64 files, const QString &name) { reports.emplace_back(bytes, files, name); },
        [&] { return now; });

    progress.beginItem(QStringLiteral("pasta"));
    progress.fileStarted("a.bin", 400);
    progress.fileProgress(100); // the first report is never held back
    now += 50;
    progress.fileProgress(200); // 0.05 s later: held back
    now += 50;
    progress.fileProgress(300); // exactly 0.1 s: still held back
    now += 1;
    progress.fileProgress(400);
    progress.fileFinished(); // held back, but counted
    progress.sendReport(true); // forced: always sent
    // The item measured 1000 bytes in 3 files (its other files could not be read): it
    // counts as measured once it ends, whatever its files added up to.
    progress.endItem({1000, 3});
    progress.beginItem(QStringLiteral("b.txt"));
    progress.fileStarted("b.txt", 10);
    now += 500;
    progress.fileProgress(5);

    progress.fileFinished();
    progress.sendReport(true);

    const std::vector<std::tuple<qint64, qint64, QString>> expected = {
        {100, 0, QStringLiteral("a.bin")},
        {400, 0, QStringLiteral("a.bin")},
        {400, 1, QStringLiteral("a.bin")},
        {1000, 3, QStringLiteral("a.bin")},
        {1005, 3, QStringLiteral("b.txt")},
        {1010, 4, QStringLiteral("b.txt")},
    };
    EXPECT_EQ(reports, expected);
}
