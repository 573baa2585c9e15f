// A folder of 100,000 entries in the browser view, offscreen: the time from the start
// of the listing to the first painted details table and to the first painted icon
// grid, beside the listing alone and `ls -l`; the time until the grid has settled (no
// thumbnail work left); what switching views, sorting by size and scrolling to the end
// cost; and the process's proportional memory (Pss) with the folder in the grid.
#include "bench_support.h"
#include "listing_wait.h"
#include "paint_wait.h"

#include "items/theme_icons.h"
#include "model/explorer_model.h"
#include "views/files/file_browser_view.h"
#include "thumbnails/thumbnail_loader.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QThread>

#include <cstdio>
#include <functional>

using namespace qb;

namespace {

// Runs the event loop until `view`'s viewport has painted (the paint included).
void waitForPaint(QAbstractItemView *view)
{
    bench::waitForPaint(view->viewport());
}

// Seconds from the start of the listing to the first painted view in `mode`.
double firstPaint(const QByteArray &folder, ViewMode mode)
{
    QElapsedTimer timer;
    timer.start();
    ExplorerModel model{FilePath(folder)};
    bench::waitForListing(model);
    model.setViewMode(mode);
    FileBrowserView browser(model);
    browser.resize(1200, 800);
    browser.show();
    waitForPaint(qobject_cast<QAbstractItemView *>(browser.contentWidget()));
    return double(timer.nsecsElapsed()) / 1e9;
}

double seconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installIconThemes();
    constexpr int count = 100'000;
    const QByteArray folder = bench::scratchFolder("list-100k");
    bench::generateFlatFolder(folder, count);

    const auto timed = [](const std::function<void()> &work) { return [work] { return bench::timeOnce(work); }; };
    const auto listAlone = timed([&] {
        ExplorerModel model{FilePath(folder)};
        bench::waitForListing(model);
        model.displayedRows();
    });
    const bench::PairRuns listing = bench::timePair(bench::runsPerFigure, listAlone, [&] {
        return bench::timeToolOnce(QStringLiteral("ls"), {QStringLiteral("-l"), QString::fromLocal8Bit(folder)});
    });
    bench::reportPair("views-listing-alone-100k", listing.ours, "ls -l", listing.tool);

    const bench::PairRuns table =
        bench::timePair(bench::runsPerFigure, timed([&] { firstPaint(folder, ViewMode::details); }), listAlone);
    bench::reportPair("views-first-paint-table-100k", table.ours, "listing alone", table.tool);
    const bench::PairRuns grid =
        bench::timePair(bench::runsPerFigure, timed([&] { firstPaint(folder, ViewMode::mediumIcons); }), listAlone);
    bench::reportPair("views-first-paint-grid-100k", grid.ours, "listing alone", grid.tool);

    // Five times over, each on a browser of its own: the grid shown until nothing is
    // left to do (thumbnails of the visible cells), then a switch to the table, a sort
    // by size, a switch back to the grid and a scroll to its end.
    bench::Runs settledGrid;
    bench::Runs toTable;
    bench::Runs bySize;
    bench::Runs toGrid;
    bench::Runs toEnd;
    double pss = -1;
    const auto settleThumbnails = [] {
        while (ThumbnailLoader::shared().pendingCount() > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    for (int run = 0; run < bench::runsPerFigure; ++run) {
        bench::settle();
        QElapsedTimer timer;
        timer.start();
        ExplorerModel model{FilePath(folder)};
        bench::waitForListing(model);
        model.setViewMode(ViewMode::mediumIcons);
        FileBrowserView browser(model);
        browser.resize(1200, 800);
        browser.show();
        waitForPaint(qobject_cast<QAbstractItemView *>(browser.contentWidget()));
        settleThumbnails();
        QCoreApplication::processEvents();
        settledGrid.seconds.push_back(double(timer.nsecsElapsed()) / 1e9);

        toTable.seconds.push_back(seconds([&] {
            model.setViewMode(ViewMode::details);
            waitForPaint(qobject_cast<QAbstractItemView *>(browser.contentWidget()));
        }));
        bySize.seconds.push_back(seconds([&] {
            model.setSortField(SortField::size);
            waitForPaint(qobject_cast<QAbstractItemView *>(browser.contentWidget()));
        }));
        toGrid.seconds.push_back(seconds([&] {
            model.setViewMode(ViewMode::mediumIcons);
            waitForPaint(qobject_cast<QAbstractItemView *>(browser.contentWidget()));
        }));
        auto *grid = qobject_cast<QAbstractItemView *>(browser.contentWidget());
        toEnd.seconds.push_back(seconds([&] {
            grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
            waitForPaint(grid);
        }));
        settleThumbnails();
        // Of the first browser, while it is the only one the process has made.
        if (run == 0)
            pss = bench::pssMiB();
        // The sort is stored for the folder: the next run starts by name again.
        model.setSortField(SortField::name);
        if (run + 1 == bench::runsPerFigure) {
            for (const auto &[name, runs] : {std::pair{"views-settled-grid-100k", &settledGrid},
                     {"views-switch-to-table-100k", &toTable}, {"views-sort-by-size-100k", &bySize},
                     {"views-switch-to-grid-100k", &toGrid}, {"views-scroll-to-end-100k", &toEnd}}) {
                std::printf("bench %s: %.4f s (median of %zu; min %.4f s, max %.4f s)\n", name, runs->median(),
                    runs->seconds.size(), runs->min(), runs->max());
            }
            std::printf("bench views-pss-grid-100k: %.1f MiB\n", pss);
        }
    }
    return 0;
}
