// A new tab on the desk, offscreen: from the new-tab command (what Ctrl+T triggers) to
// the new tab's desk painted, median of 5, goal 50 ms. The profile is a new user's:
// no start page stored, so every new tab opens on the desk, which lists 10 pinned
// folders and 20 favourites (and the machine's own volumes). There is no standard
// tool with such a page, so the figure stands against its goal.
#include "bench_support.h"
#include "paint_wait.h"

#include "items/theme_icons.h"
#include "model/explorer_model.h"
#include "model/tabs_model.h"
#include "views/adapters/command_ids.h"
#include "views/pages/desk/home_view.h"
#include "views/window/browser_window.h"
#include "views/window/command_registry.h"
#include "views/window/explorer_view.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>

using namespace qb;

namespace {

// Stores the desk's lists as the only settings, as for a new user who pinned and
// favoured a few things; returns false when they cannot be written.
bool writeFreshProfile(const QByteArray &scratch)
{
    const QString config = QFile::decodeName(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Quillbrook");
    QDir().mkpath(config);
    QFile defaults(config + QStringLiteral("/defaults.json"));
    if (!defaults.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    defaults.write(bench::freshDeskDefaults(scratch + "/itens"));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray scratch = bench::scratchFolder("desk-new-tab");
    bench::useScratchHome(scratch);
    if (!writeFreshProfile(scratch)) {
        std::puts("bench desk-new-tab: failed (the settings could not be written)");
        return 1;
    }
    QApplication app(argc, argv);
    installIconThemes();

    BrowserWindow window;
    window.resize(1280, 800);
    window.show();
    ExplorerModel *first = window.tabs().selected();
    if (!first || first->page() != ExplorerModel::Page::desk) {
        std::puts("bench desk-new-tab: failed (a new window does not open on the desk)");
        return 1;
    }
    bench::waitForPaint(window.viewOf(*first)->page());
    // The command's action once the window has registered it; else what it does.
    const auto newTab = [&] {
        if (QAction *action = window.commands().action(QLatin1String(command::newTab)))
            action->trigger();
        else
            window.tabs().newTab();
    };

    const bench::Runs runs = bench::timeRuns(bench::runsPerFigure, [&] {
        const double seconds = bench::secondsToPaintInside(HomeView::staticMetaObject.className(), newTab);
        window.tabs().closeTab(window.tabs().selectedID());
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return seconds;
    });
    bench::reportValue("desk-new-tab", runs.median() * 1000, "ms",
        QStringLiteral("from the new-tab command to the new tab's desk painted, fresh profile, median of %1; "
                       "min %2 ms, max %3 ms; goal 50 ms")
            .arg(runs.seconds.size())
            .arg(runs.min() * 1000, 0, 'f', 1)
            .arg(runs.max() * 1000, 0, 'f', 1));
    return 0;
}
