// A folder with 20,000 subfolders in the sidebar's tree, offscreen: the time from
// disclosing its row to the painted list (listing, rows and layout), and a refresh of
// the disclosed folder with nothing changed, beside `ls -1` of the same folder (which
// lists and sorts the names too).
#include "bench_support.h"
#include "listing_wait.h"
#include "paint_wait.h"

#include "desk/quick_access_store.h"
#include "items/theme_icons.h"
#include "model/explorer_model.h"
#include "model/folder_tree.h"
#include "platform/desktop/mounted_volumes.h"
#include "views/window/sidebar_view.h"

#include <QApplication>
#include <QDir>

#include <sys/stat.h>

#include <memory>

using namespace qb;

namespace {

constexpr int subfolderCount = 20'000;

void generateSubfolders(const QByteArray &folder)
{
    ::mkdir(folder.constData(), 0755);
    if (QDir(QString::fromLocal8Bit(folder)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() == subfolderCount)
        return;
    for (int i = 0; i < subfolderCount; ++i)
        ::mkdir(QByteArray(folder + "/Pasta " + QByteArray::number(i)).constData(), 0755);
}

// A sidebar over a tree whose only volume holds the big folder, shown and painted,
// with the volume disclosed and the big folder's row still closed.
struct Sidebar {
    explicit Sidebar(const FilePath &volume)
        : tree([volume] {
              return std::vector<MountedVolume>{{volume, QStringLiteral("Volume"), true, false}};
          }),
          tab(volume)
    {
        tree.reloadRoots();
        tree.roots().first()->setExpanded(true);
        bench::waitForChildren(*tree.roots().first());
        bench::waitForListing(tab);
        view = std::make_unique<SidebarView>(tab, tree, QuickAccessStore::shared());
        view->resize(260, 700);
        view->show();
        bench::waitForPaint(view->viewport());
    }
    FolderNode *bigFolder() const { return tree.roots().first()->children().first(); }

    FolderTree tree;
    ExplorerModel tab;
    std::unique_ptr<SidebarView> view;
};

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray scratch = bench::scratchFolder("folder-tree-20k");
    // The desk store reads and writes its settings: keep them out of the user's own.
    bench::useScratchHome(scratch);
    QApplication app(argc, argv);
    installIconThemes();

    const QByteArray volume = scratch + "/Volume";
    ::mkdir(volume.constData(), 0755);
    const QByteArray folder = volume + "/Muitas pastas";
    generateSubfolders(folder);
    bench::settle();

    const auto lsRun = [&] {
        return bench::timeToolOnce(QStringLiteral("ls"), {QStringLiteral("-1"), QString::fromLocal8Bit(folder)});
    };
    const bench::PairRuns disclose = bench::timePair(
        bench::runsPerFigure,
        [&] {
            Sidebar sidebar{FilePath(volume)};
            return bench::timeOnce([&] {
                sidebar.bigFolder()->setExpanded(true);
                bench::waitForChildren(*sidebar.bigFolder());
                bench::waitForPaint(sidebar.view->viewport());
            });
        },
        lsRun);
    bench::reportPair("folder-tree-disclose-20k", disclose.ours, "ls -1", disclose.tool);

    Sidebar sidebar{FilePath(volume)};
    sidebar.bigFolder()->setExpanded(true);
    bench::waitForChildren(*sidebar.bigFolder());
    bench::waitForPaint(sidebar.view->viewport());
    const bench::PairRuns refresh = bench::timePair(
        bench::runsPerFigure,
        [&] {
            return bench::timeOnce([&] {
                sidebar.bigFolder()->loadChildren(false);
                bench::waitForChildren(*sidebar.bigFolder());
                bench::waitForPaint(sidebar.view->viewport());
            });
        },
        lsRun);
    bench::reportPair("folder-tree-refresh-20k", refresh.ours, "ls -1", refresh.tool);
    return 0;
}
