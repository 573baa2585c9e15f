// Switching between two tabs of one window, each on a folder of 100,000 entries,
// offscreen: the time from the selection of the other tab to its file view painted,
// median of 20 switches. The goal is one frame (16 ms): the tab's view is kept, so
// a switch only shows it again.
#include "bench_support.h"
#include "paint_wait.h"

#include "items/theme_icons.h"
#include "model/explorer_model.h"
#include "model/tabs_model.h"
#include "views/files/file_browser_view.h"
#include "views/window/browser_window.h"
#include "views/window/explorer_view.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>

using namespace qb;

namespace {

QWidget &fileArea(BrowserWindow &window, const ExplorerModel &tab)
{
    return *qobject_cast<QAbstractItemView *>(window.viewOf(tab)->browser()->contentWidget())->viewport();
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray scratch = bench::scratchFolder("tab-switch-100k");
    // The window reads and writes settings: keep them out of the user's own.
    bench::useScratchHome(scratch);
    QApplication app(argc, argv);
    installIconThemes();
    constexpr int count = 100'000;
    constexpr int switches = 20;
    const QByteArray folder = bench::scratchFolder("list-100k");
    bench::generateFlatFolder(folder, count);

    BrowserWindow window;
    window.show();
    TabsModel &tabs = window.tabs();
    ExplorerModel *tabsOnFolder[2];
    tabsOnFolder[0] = tabs.newTab(FilePath(folder));
    tabs.closeOtherTabs(tabsOnFolder[0]->id());
    tabsOnFolder[1] = tabs.newTab(FilePath(folder));
    for (ExplorerModel *tab : tabsOnFolder) {
        while (tab->currentItems().size() < count)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Each tab shown once, so that what is timed is a switch, not a first showing.
    for (ExplorerModel *tab : tabsOnFolder) {
        tabs.setSelectedID(tab->id());
        bench::waitForPaint(&fileArea(window, *tab));
    }

    bench::Runs runs;
    for (int i = 0; i < switches; ++i) {
        ExplorerModel *tab = tabsOnFolder[i % 2];
        bench::PaintWatch watch;
        QWidget &area = fileArea(window, *tab);
        area.installEventFilter(&watch);
        QElapsedTimer timer;
        timer.start();
        tabs.setSelectedID(tab->id());
        while (!watch.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        runs.seconds.push_back(double(timer.nsecsElapsed()) / 1e9);
        area.removeEventFilter(&watch);
    }
    bench::reportValue("tab-switch-100k", runs.median() * 1000, "ms",
        QStringLiteral("median of %1 switches between two tabs of %2 entries, min %3 ms, max %4 ms; goal 16 ms")
            .arg(switches)
            .arg(count)
            .arg(runs.min() * 1000, 0, 'f', 1)
            .arg(runs.max() * 1000, 0, 'f', 1));
    return 0;
}
