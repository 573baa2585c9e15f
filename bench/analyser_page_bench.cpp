// The disk-usage analyser page of a window, offscreen, on finished scans:
// - from a tab's switch to the page (built anew in a new tab) to its first painted
//   frame, on the disk-usage benchmark's tree of 1,000,000 entries;
// - from moving into a folder of 100,000 children to the breakdown repainted: one of
//   files with a folder in a hundred (the analysis keeps a folder's largest files as
//   rows and folds the rest into one), and one of folders only (a row each);
// each the median of 5, goal 100 ms. There is no standard tool with such a page, so
// the figures stand against their goal. Then the memory (Pss) of a process showing the
// page on the tree, beside one showing the same tree's folder in the browser: each runs
// as a child process of its own, this program started again with "--pss".
#include "bench_support.h"
#include "paint_wait.h"

#include "disk/disk_usage_model.h"
#include "items/theme_icons.h"
#include "model/explorer_model.h"
#include "model/tabs_model.h"
#include "views/pages/analyser/analyser_list.h"
#include "views/pages/analyser/disk_usage_view.h"
#include "views/pages/analyser/folder_breakdown.h"
#include "views/window/browser_window.h"
#include "views/window/explorer_view.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <cstdio>
#include <cstring>

using namespace qb;

namespace {

constexpr int wideCount = 100'000;

// Says on standard error what the bench does next and how long it has run, so that a
// slow step on a loaded machine shows where the time goes.
void phase(const QByteArray &what)
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    std::fprintf(stderr, "[%7.1f s] %s\n", double(clock.elapsed()) / 1000.0, what.constData());
}

// Runs the event loop until the model's scan of `folder` has finished.
void scan(const QByteArray &folder)
{
    DiskUsageModel &usage = DiskUsageModel::shared();
    phase("scanning " + folder);
    usage.open(FilePath(folder), true);
    while (usage.state() != DiskUsageModel::State::done || !usage.result())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    phase("scanned in " + QByteArray::number(usage.result()->duration, 'f', 1) + " s");
}

ExplorerModel &openTabOn(BrowserWindow &window, const QByteArray &folder)
{
    ExplorerModel *tab = window.tabs().newTab(FilePath(folder));
    while (tab->currentItems().isEmpty())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    bench::waitForPaint(window.viewOf(*tab)->page());
    return *tab;
}

// Seconds from the switch of a new tab to the analyser to the page's first frame.
double firstFrame(BrowserWindow &window, const QByteArray &tree)
{
    ExplorerModel &tab = openTabOn(window, tree);
    const double seconds = bench::secondsToPaintInside(
        DiskUsageView::staticMetaObject.className(), [&] { tab.showDiskUsage(FilePath(tree)); });
    window.tabs().closeTab(tab.id());
    return seconds;
}

DiskUsageView &analyserOf(BrowserWindow &window, const ExplorerModel &tab)
{
    return *qobject_cast<DiskUsageView *>(window.viewOf(tab)->page());
}

// Seconds from moving the page's breakdown from the analysis' root into `folder` to its
// rows repainted, `bench::runsPerFigure` times; none when `folder` is not analysed.
bench::Runs timeMovesInto(DiskUsageView &page, const QByteArray &folder)
{
    DiskUsageModel &usage = DiskUsageModel::shared();
    DiskNode *root = usage.result()->root.get();
    DiskNode *into = DiskUsageModel::findNode(FilePath(folder), root);
    if (!into)
        return {};
    QWidget *rows = page.breakdown()->list()->viewport();
    usage.setCurrent(root);
    bench::waitForPaint(rows);
    return bench::timeRuns(bench::runsPerFigure, [&] {
        bench::PaintWatch watch;
        rows->installEventFilter(&watch);
        QElapsedTimer timer;
        timer.start();
        usage.setCurrent(into);
        while (!watch.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        rows->removeEventFilter(&watch);
        usage.setCurrent(root);
        bench::waitForPaint(rows);
        return seconds;
    });
}

// A process that shows the tree in the browser, or the analyser's page on its finished
// scan, and prints its Pss.
int reportOwnPss(const QByteArray &tree, bool analyser)
{
    BrowserWindow window;
    window.resize(1280, 800);
    window.show();
    ExplorerModel &tab = openTabOn(window, tree);
    window.tabs().closeOtherTabs(tab.id());
    if (analyser) {
        scan(tree);
        tab.showDiskUsage(FilePath(tree));
        bench::waitForPaint(&analyserOf(window, tab));
    }
    std::printf("%.1f\n", bench::pssMiB());
    return 0;
}

double childPss(const char *mode)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--pss"), QLatin1String(mode)});
    if (!child.waitForFinished(600'000) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toDouble();
}

QString spread(const bench::Runs &runs)
{
    return QStringLiteral("min %1 ms, max %2 ms; goal 100 ms")
        .arg(runs.min() * 1000, 0, 'f', 1)
        .arg(runs.max() * 1000, 0, 'f', 1);
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray scratch = bench::scratchFolder("analyser-page");
    // The window reads and writes settings, the analyser its snapshots: keep them out
    // of the user's own.
    bench::useScratchHome(scratch);
    const QByteArray tree = bench::scratchFolder("disk-usage-1m");
    QApplication app(argc, argv);
    installIconThemes();
    if (argc == 3 && std::strcmp(argv[1], "--pss") == 0)
        return reportOwnPss(tree, std::strcmp(argv[2], "analyser") == 0);

    phase("making or checking the trees");
    bench::generateLopsidedTree(tree);
    // A folder of 100,000 children beside a few small ones.
    const QByteArray wideRoot = bench::scratchFolder("analyser-wide");
    const QByteArray wide = wideRoot + "/larga";
    QDir().mkpath(QString::fromLocal8Bit(wide));
    bench::generateFlatFolder(wide, wideCount);
    for (const char *small : {"/a", "/b", "/c"})
        bench::writeFile(wideRoot + small, 4096);
    // And one whose children are all folders: the analysis folds files beyond the
    // largest of a folder into one row, never folders.
    const QByteArray folders = wideRoot + "/pastas";
    bench::generateFolderOfFolders(folders, wideCount);

    {
        BrowserWindow window;
        window.resize(1280, 800);
        window.show();
        ExplorerModel &home = openTabOn(window, wideRoot);
        window.tabs().closeOtherTabs(home.id());

        scan(tree);
        phase("timing the first frame");
        const bench::Runs first = bench::timeRuns(bench::runsPerFigure, [&] { return firstFrame(window, tree); });
        bench::reportValue("analyser-first-frame-1m", first.median() * 1000, "ms",
            QStringLiteral("from the switch to the page's first frame on a finished scan of 1,000,000 entries, "
                           "median of %1; %2")
                .arg(first.seconds.size())
                .arg(spread(first)));

        scan(wideRoot);
        phase("timing the moves into the wide folders");
        home.showDiskUsage(FilePath(wideRoot));
        DiskUsageView &page = analyserOf(window, home);
        const struct {
            const char *name;
            QByteArray folder;
            const char *what;
        } moves[] = {
            {"analyser-into-100k", wide, "a folder of %1 children (a folder in a hundred)"},
            {"analyser-into-100k-folders", folders, "a folder of %1 folders (a row each)"},
        };
        for (const auto &move : moves) {
            const bench::Runs runs = timeMovesInto(page, move.folder);
            if (!runs.ok()) {
                std::printf("bench %s: failed (the folder is not in the analysis)\n", move.name);
                continue;
            }
            bench::reportValue(move.name, runs.median() * 1000, "ms",
                QStringLiteral("from moving into %1 to the breakdown repainted, median of %2; %3")
                    .arg(QString::fromLatin1(move.what).arg(wideCount))
                    .arg(runs.seconds.size())
                    .arg(spread(runs)));
        }
        DiskUsageModel::waitForBackgroundWork();
    }

    phase("measuring Pss");
    const double browser = childPss("browser");
    const double analyser = childPss("analyser");
    bench::reportValue("analyser-pss-1m", analyser, "MiB",
        QStringLiteral("Pss of a window showing the analyser on the finished scan of 1,000,000 entries; "
                       "the browser on the same tree's folder %1 MiB")
            .arg(browser, 0, 'f', 0));
    return 0;
}
