// A tab showing a folder of 100,000 entries, in the Brazilian Portuguese locale of
// Quillbrook's users (names sort by the locale's collation):
// - listing it into records and working out what the views show (folders first,
//   sorted by name), beside `find -printf` reading the same facts of every entry
//   piped to `sort`, both in that locale, the fair peer; and beside `ls -l` in that
//   locale, which also reads extended attributes, owners' names and writes a line per
//   entry;
// - the memory the tab holds for it, per entry: as resident memory grows, which is
//   what the machine pays, beside the heap malloc counts;
// - re-sorting by another field and filtering by a typed name, which reuse the keys
//   of the first sort and are compared with that first sort.
#include "bench_support.h"
#include "listing_wait.h"

#include "model/explorer_model.h"
#include "model/folder_listing.h"
#include "platform/fs/detached_work.h"
#include "platform/system/free_heap.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

using namespace qb;

namespace {

constexpr int count = 100'000;

// What the file views read: the displayed rows, which refer to the tab's records.
qsizetype shownCount(const ExplorerModel &model)
{
    return model.displayedRows().size();
}

// The memory a tab holds for the folder: a first tab, on a small folder of the same
// kinds of entries, is made and closed so that what every tab shares (settings, the
// MIME database, collators) is in place before the tab on the large folder is
// measured. (A first tab on the large folder itself would leave the heap room its
// records had, and the second tab's records would fill it without growing.)
void reportMemory(const FilePath &folder, const FilePath &smallFolder)
{
    {
        ExplorerModel warmUp{smallFolder};
        bench::waitForListing(warmUp);
        shownCount(warmUp);
    }
    waitForDetachedWork(std::chrono::seconds(10));
    const qint64 residentBefore = bench::residentBytes();
    const qint64 before = bench::heapInUse();
    ExplorerModel model{folder};
    bench::waitForListing(model);
    const qint64 listed = bench::heapInUse();
    shownCount(model);
    const qint64 shown = bench::heapInUse();
    waitForDetachedWork(std::chrono::seconds(10));
    const qint64 residentAfter = bench::residentBytes();
    bench::reportValue("tab-memory-100k", double(residentAfter - residentBefore) / count, "B per entry",
        QStringLiteral("resident memory grown, target 250 B; heap counted by malloc %1 B")
            .arg(double(shown - before) / count, 0, 'f', 0));
    bench::reportValue("tab-memory-heap-100k", double(shown - before) / count, "B per entry",
        QStringLiteral("heap only, which leaves out free pages the heap keeps: records %1 B, "
                       "displayed rows and sort keys %2 B")
            .arg(double(listed - before) / count, 0, 'f', 0)
            .arg(double(shown - listed) / count, 0, 'f', 0));
}

// The folder's records, read and built on the calling thread by the same listing the
// tab's worker runs.
qsizetype listedInPlace(const FilePath &folder)
{
    return listFolder(folder, false).items.size();
}

// The locale of the tab's names, for the peers: Qt's own setting does not reach them.
constexpr const char *peerLocale = "LC_ALL=pt_BR.UTF-8";

} // namespace

int main(int argc, char *argv[])
{
    // As the program's main does.
    returnLargeFreedBlocks();
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const QByteArray folder = bench::scratchFolder("list-100k");
    bench::generateFlatFolder(folder, count);
    const QByteArray smallFolder = bench::scratchFolder("list-1k");
    bench::generateFlatFolder(smallFolder, 1000);
    bench::settle();

    reportMemory(FilePath(folder), FilePath(smallFolder));

    ExplorerModel model{FilePath(folder)};
    bench::waitForListing(model);
    qsizetype shown = 0;
    const auto listOurs = [&] {
        return bench::timeOnce([&] {
            model.reload();
            bench::waitForListing(model);
            shown = shownCount(model);
        });
    };
    // The listing on its worker beside the same listing made where it is asked for, as
    // the tab did before it listed on a worker: the handing over costs next to nothing.
    // The tab also compares what it found with what it shows, as it did in place, so
    // that an unchanged folder keeps its display; the second pair does that in place too.
    const auto relistOnWorker = [&] {
        return bench::timeOnce([&] {
            model.reload();
            bench::waitForListing(model);
        });
    };
    const bench::PairRuns handedOver = bench::timePair(bench::runsPerFigure, relistOnWorker,
        [&] { return bench::timeOnce([&] { listedInPlace(FilePath(folder)); }); });
    const bench::PairRuns handedOverCompared = bench::timePair(bench::runsPerFigure, relistOnWorker, [&] {
        return bench::timeOnce([&] {
            const FolderListing listing = listFolder(FilePath(folder), false);
            if (!sameRecords(listing.items, model.items()))
                std::fprintf(stderr, "the folder changed while it was listed\n");
        });
    });
    const bench::PairRuns listing = bench::timePair(bench::runsPerFigure, listOurs, [&] {
        // The facts a record holds (name, type, size, time, mode), read with one
        // stat per entry, then sorted by name as the tab sorts.
        return bench::timeToolOnce(QStringLiteral("sh"),
            {QStringLiteral("-c"),
                QStringLiteral("export ") + QLatin1String(peerLocale)
                    + QStringLiteral(
                        "; find \"$1\" -mindepth 1 -maxdepth 1 -printf '%f\\t%y\\t%s\\t%T@\\t%m\\n' | sort"),
                QStringLiteral("sh"), QString::fromLocal8Bit(folder)});
    });
    const bench::PairRuns withLs = bench::timePair(bench::runsPerFigure, listOurs, [&] {
        return bench::timeToolOnce(QStringLiteral("env"),
            {QLatin1String(peerLocale), QStringLiteral("ls"), QStringLiteral("-l"), QString::fromLocal8Bit(folder)});
    });
    if (shown != count)
        std::fprintf(stderr, "displayed %lld of %d entries\n", static_cast<long long>(shown), count);

    const SortField fields[] = {SortField::size, SortField::kind, SortField::modified, SortField::name};
    const bench::Runs resort = bench::timeRuns(bench::runsPerFigure, [&] {
        return bench::timeOnce([&] {
            for (SortField field : fields) {
                model.setSortField(field);
                shownCount(model);
            }
        }) / std::size(fields);
    });

    const QString typed[] = {
        QStringLiteral("a"), QStringLiteral("ar"), QStringLiteral("arq"), QStringLiteral("arquivo 9")};
    const bench::Runs filtering = bench::timeRuns(bench::runsPerFigure, [&] {
        const double seconds = bench::timeOnce([&] {
            for (const QString &text : typed) {
                model.setSearchText(text);
                shownCount(model);
            }
        });
        model.setSearchText(QString());
        return seconds / std::size(typed);
    });

    bench::reportPair("tab-list-on-worker-100k", handedOver.ours, "listing in place", handedOver.tool);
    bench::reportPair("tab-list-on-worker-100k-compared", handedOverCompared.ours, "listing and comparing in place",
        handedOverCompared.tool);
    bench::reportPair("tab-list-and-display-100k", listing.ours, "find -printf | sort", listing.tool);
    bench::reportPair("tab-list-and-display-100k-vs-ls", withLs.ours, "ls -l", withLs.tool);
    // The listing now hands its rows over sorted, so a first sort apart from it costs
    // nothing: these two stand alone, in ms per sort and per keystroke.
    for (const auto &[name, runs] :
        {std::pair{"tab-resort-100k", &resort}, std::pair{"tab-filter-keystroke-100k", &filtering}}) {
        bench::reportValue(name, runs->median() * 1000, "ms",
            QStringLiteral("median of %1; min %2 ms, max %3 ms")
                .arg(runs->seconds.size())
                .arg(runs->min() * 1000, 0, 'f', 1)
                .arg(runs->max() * 1000, 0, 'f', 1));
    }
    return 0;
}
