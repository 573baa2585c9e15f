#include "operations/file_job.h"
#include "operations/progress_estimate.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qb;

namespace {

struct Sample {
    double seconds;
    qint64 bytes;
    qint64 files;
};

struct FileRun {
    qint64 count;
    qint64 size;
};

// A copy as the worker reports it: every file costs `perFile` seconds of opening and
// closing, then its bytes go at `bytesPerSecond`; a report every 0.1 s, with the bytes
// of the file under way, as CopyProgress sends them.
struct SimulatedCopy {
    std::vector<Sample> samples;
    double duration = 0;
    qint64 totalBytes = 0;
    qint64 totalFiles = 0;
};

SimulatedCopy simulate(const std::vector<FileRun> &runs, double perFile, double bytesPerSecond)
{
    SimulatedCopy copy;
    double now = 0;
    double nextReport = 0.1;
    qint64 bytes = 0;
    for (const FileRun &run : runs) {
        for (qint64 i = 0; i < run.count; ++i) {
            const double dataStart = now + perFile;
            const double end = dataStart + double(run.size) / bytesPerSecond;
            while (nextReport < end) {
                const qint64 partial = nextReport <= dataStart ? 0 : qint64((nextReport - dataStart) * bytesPerSecond);
                copy.samples.push_back({nextReport, bytes + partial, copy.totalFiles});
                nextReport += 0.1;
            }
            now = end;
            bytes += run.size;
            ++copy.totalFiles;
        }
    }
    copy.samples.push_back({now, bytes, copy.totalFiles});
    copy.duration = now;
    copy.totalBytes = bytes;
    return copy;
}

} // namespace

TEST(ProgressEstimate, RemainingTimeOfManySmallFilesHoldsWithinAFactorOfTwo)
{
    constexpr double diskSpeed = 200e6; // bytes per second
    constexpr double fileCost = 0.0012; // seconds per file
    const struct {
        const char *name;
        std::vector<FileRun> runs;
    } rows[] = {
        {"50,000 files of 4 KB", {{50'000, 4096}}},
        {"a 2 GB file, then 50,000 files of 4 KB", {{1, 2'000'000'000}, {50'000, 4096}}},
        {"50,000 empty files", {{50'000, 0}}},
        {"50,000 files of 4 KB among a few of 50 MB", {{25'000, 4096}, {6, 50'000'000}, {25'000, 4096}}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const SimulatedCopy copy = simulate(row.runs, fileCost, diskSpeed);
        ProgressEstimate estimate(copy.totalBytes, copy.totalFiles);
        size_t fed = 0;
        for (double share : {0.25, 0.5, 0.75, 0.9}) {
            while (copy.samples[fed].seconds < share * copy.duration)
                estimate.addSample(copy.samples[fed].seconds, copy.samples[fed].bytes, copy.samples[fed].files), ++fed;
            const Sample &last = copy.samples[fed - 1];
            const std::optional<double> remaining = estimate.remainingSeconds(last.seconds, last.bytes, last.files);
            const double actual = copy.duration - last.seconds;
            SCOPED_TRACE(testing::Message() << "at " << last.seconds << " s of " << copy.duration << " s");
            ASSERT_TRUE(remaining.has_value());
            EXPECT_GE(*remaining, actual / 2);
            EXPECT_LE(*remaining, actual * 2);
        }
    }
}

TEST(ProgressEstimate, WeighsFilesOnlyOnceTheirCostIsMeasured)
{
    // Before any report, and for a job that never finishes a file, the work is the bytes.
    ProgressEstimate bytesOnly(1000, 0);
    EXPECT_EQ(bytesOnly.work(250, 0).done, 250);
    EXPECT_EQ(bytesOnly.work(250, 0).total, 1000);
    ProgressEstimate unmeasured(1'000'000, 100);
    EXPECT_EQ(unmeasured.work(500'000, 10).done, 500'000);
    // Empty files: the files are the work.
    ProgressEstimate empty(0, 400);
    EXPECT_EQ(empty.work(0, 100).done, 100);
    EXPECT_EQ(empty.work(0, 100).total, 400);

    // A large file at 100 MB/s, then files of 1 KB that cost 10 ms each: a file weighs
    // what a megabyte does.
    const SimulatedCopy copy = simulate({{1, 500'000'000}, {1000, 1000}}, 0.01, 100e6);
    ProgressEstimate estimate(copy.totalBytes, copy.totalFiles);
    for (const Sample &sample : copy.samples)
        estimate.addSample(sample.seconds, sample.bytes, sample.files);
    EXPECT_NEAR(double(estimate.bytesPerFile()), 1e6, 0.05e6);
    const ProgressEstimate::Work half = estimate.work(500'000'000, 1);
    EXPECT_NEAR(double(half.done) / double(half.total), 0.33, 0.02);
}

TEST(FileJob, StatusLineCountsTheTimeOfFilesNotJustBytes)
{
    // 90 % of the bytes after 10 s, but only 1 of 10,000 files: far from done.
    const QDateTime start = QDateTime::currentDateTimeUtc();
    const SimulatedCopy copy = simulate({{1, 900'000'000}, {9999, 10'000}}, 0.005, 90e6);
    FileJob job(QStringLiteral("Copiando"), copy.totalBytes, nullptr, start, copy.totalFiles);
    const Sample *last = nullptr;
    for (const Sample &sample : copy.samples) {
        if (sample.seconds > 12)
            break;
        job.setProgress(sample.bytes, sample.files, QStringLiteral("a"), start.addMSecs(qint64(sample.seconds * 1000)));
        last = &sample;
    }
    ASSERT_NE(last, nullptr);
    const QString status = job.statusText(start.addMSecs(qint64(last->seconds * 1000)));
    // 2 s of the 10,000 files' 50 s are gone: 48 s left, not the 1 s the bytes alone say.
    const qint64 left = qint64(copy.duration - last->seconds);
    EXPECT_TRUE(status.endsWith(QStringLiteral("restam %1 s").arg(left))
        || status.endsWith(QStringLiteral("restam %1 s").arg(left + 1)))
        << status.toStdString();
    const ProgressEstimate::Work work = job.work();
    EXPECT_LT(double(work.done) / double(work.total), 0.3);
}
