// A tab opening folders on mounts that answer slowly, and on a fast local disk:
// - a folder of 5,000 entries on a live but slow server (2 ms per stat, the FUSE
//   fixture of the tests slowed down): the time from opening the tab to its first
//   rows, against the goal of 0.5 s (the whole folder takes seconds);
// - a local folder of 100,000 entries opened in a new tab, listed on its worker with
//   its rows in batches and its watch added on a worker, beside the same listing made
//   where it is asked for, as the tab did before: the handing over must cost nothing.
#include "bench_support.h"
#include "listing_wait.h"

#include "model/explorer_model.h"
#include "platform/fs/directory_listing.h"
#include "platform/fs/parallel_chunks.h"
#include "support/hanging_mount.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>

#include <cstdio>

using namespace qb;

namespace {

constexpr int slowCount = 5'000;
constexpr int localCount = 100'000;

// Seconds from a new tab on the slow mount's folder to its first rows. The rest of the
// folder is then read at full speed, so that no worker of this run holds the next.
double firstRows(test::HangingMount &mount)
{
    mount.slowDown(std::chrono::milliseconds(2));
    QElapsedTimer timer;
    timer.start();
    ExplorerModel model(mount.path());
    while (model.items().isEmpty() && model.isListing())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    mount.slowDown(std::chrono::microseconds(0));
    bench::waitForListing(model);
    if (model.items().size() != slowCount)
        std::fprintf(stderr, "listed %lld of %d entries\n", static_cast<long long>(model.items().size()), slowCount);
    return seconds;
}

// The folder's records, read and built on the calling thread.
qsizetype listedInPlace(const FilePath &folder)
{
    const DirectoryListing listing = listDirectory(folder, {.includeHidden = false});
    QList<FileItem> records(qsizetype(listing.entries.size()));
    runInChunks(listing.entries.size(), 4096, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            records[qsizetype(i)] =
                FileItem::fromStatus(folder.child(listing.entries[i].name), listing.entries[i].status);
    });
    return records.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));

    const QByteArray mountPoint = bench::scratchFolder("slow-mount");
    std::vector<QByteArray> names;
    for (int index = 0; index < slowCount; ++index)
        names.push_back("arquivo " + QByteArray::number(index) + ".txt");
    {
        test::HangingMount mount(FilePath(mountPoint), {}, names);
        if (!mount.isMounted()) {
            std::fprintf(stderr, "%s\n", qPrintable(mount.reason()));
            return 1;
        }
        const bench::Runs slow = bench::timeRuns(bench::runsPerFigure, [&] { return firstRows(mount); });
        // In milliseconds: the figures print as whole numbers.
        bench::reportValue("tab-first-rows-slow-mount-5k", slow.median() * 1000, "ms",
            QStringLiteral("5,000 entries at 2 ms per stat, goal 500 ms; min %1 ms, max %2 ms")
                .arg(slow.min() * 1000, 0, 'f', 0)
                .arg(slow.max() * 1000, 0, 'f', 0));
    }

    const QByteArray folder = bench::scratchFolder("list-100k");
    bench::generateFlatFolder(folder, localCount);
    bench::settle();
    const bench::PairRuns local = bench::timePair(
        bench::runsPerFigure,
        [&] {
            return bench::timeOnce([&] {
                ExplorerModel model{FilePath(folder)};
                bench::waitForListing(model);
                if (model.items().size() != localCount)
                    std::fprintf(stderr, "the tab listed %lld of %d entries\n",
                        static_cast<long long>(model.items().size()), localCount);
            });
        },
        [&] { return bench::timeOnce([&] { listedInPlace(FilePath(folder)); }); });
    bench::reportPair("tab-open-local-100k", local.ours, "listing in place", local.tool);
    return 0;
}
