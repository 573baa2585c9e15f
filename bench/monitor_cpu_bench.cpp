// What the monitor page costs the machine while it is left open: a browser window on a
// private X server (Xvfb) showing the monitor's performance tab for 60 s, then its
// processes tab for 60 s, the window's processor time (every thread, the sampler's
// too) beside that of `top -b -d 1.5` running over the same 60 s. top refreshes at the
// monitor's own period and, like the processes tab, reads every process each time.
// The performance tab is measured twice: in its first minute, while its charts fill
// their 90 s window, and in a minute once the window is full.
// Goals: under 2 % of one core on the performance tab; on the processes tab no more
// than top.
#include "bench_support.h"
#include "process_bench_support.h"

#include "items/theme_icons.h"
#include "model/explorer_model.h"
#include "model/tabs_model.h"
#include "platform/settings/user_defaults.h"
#include "views/pages/monitor/monitor_view.h"
#include "views/window/application_shell.h"
#include "views/window/browser_window.h"
#include "views/window/explorer_view.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

using namespace qb;

namespace {

constexpr int measuredSeconds = 60;

void runEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Costs {
    double ours = -1;
    double top = -1;
};

// The page on `tab`, after `settleMs` of it, then 60 s of it beside top.
Costs measure(BrowserWindow &window, MonitorView::Tab tab, int settleMs = 5000)
{
    UserDefaults::shared().setString(QLatin1String(MonitorView::tabKey), MonitorView::rawValue(tab));
    runEventsFor(settleMs);
    auto *page = qobject_cast<MonitorView *>(window.tabView()->page());
    if (!page || page->tab() != tab || !page->isCounted())
        return {};
    Costs costs;
    bench::BackgroundTool top(
        QStringLiteral("top"), {QStringLiteral("-b"), QStringLiteral("-d"), QStringLiteral("1.5")});
    costs.ours = bench::cpuSecondsOnce([] { runEventsFor(measuredSeconds * 1000); });
    costs.top = top.stop();
    return costs;
}

} // namespace

int main(int argc, char *argv[])
{
    const bench::PrivateDisplay display;
    if (display.name().isEmpty()) {
        std::puts("bench monitor-cpu: skipped (Xvfb did not start)");
        return 0;
    }
    bench::useScratchHome(bench::scratchFolder("monitor-cpu"));
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", display.name());
    QApplication app(argc, argv);
    installIconThemes();

    ApplicationShell shell({});
    BrowserWindow *window = shell.openBrowserWindow();
    window->resize(1280, 800);
    window->tabs().selected()->showMonitorPage();

    // The charts grow with an animation until their 90 s window is full, then only move:
    // the first minute is measured, and a minute once the window is full.
    const auto percent = [](double seconds) { return seconds / measuredSeconds * 100; };
    const auto failed = [] {
        std::puts("bench monitor-cpu: failed (the monitor page did not show its tab)");
        return EXIT_FAILURE;
    };
    // Each figure is printed as soon as it is measured.
    const Costs performance = measure(*window, MonitorView::Tab::performance);
    if (performance.ours < 0)
        return failed();
    const QByteArray topPercent =
        performance.top < 0 ? QByteArray("not available") : QByteArray::number(percent(performance.top), 'f', 2) + " %";
    std::printf("bench monitor-performance-tab-cpu: %.2f %% of one core (processor time over %d s; top -b -d 1.5 over "
                "the same time %s; goal under 2 %%)\n",
        percent(performance.ours), measuredSeconds, topPercent.constData());
    std::fflush(stdout);
    const Costs fullWindow = measure(*window, MonitorView::Tab::performance, 30000);
    if (fullWindow.ours < 0)
        return failed();
    std::printf("bench monitor-performance-tab-full-window-cpu: %.2f %% of one core (the same, once the charts' 90 s "
                "window is full; goal under 2 %%)\n",
        percent(fullWindow.ours));
    std::fflush(stdout);
    const Costs processes = measure(*window, MonitorView::Tab::processes);
    if (processes.ours < 0)
        return failed();
    if (processes.top > 0) {
        std::printf("bench monitor-processes-tab-cpu: quillbrook %.2f s, top -b -d 1.5 %.2f s, ratio %.2f (processor "
                    "time over the same %d s; goal at most 1.0)\n",
            processes.ours, processes.top, processes.ours / processes.top, measuredSeconds);
    } else {
        std::printf(
            "bench monitor-processes-tab-cpu: quillbrook %.2f s (top not available; processor time over %d s)\n",
            processes.ours, measuredSeconds);
    }
    return 0;
}
