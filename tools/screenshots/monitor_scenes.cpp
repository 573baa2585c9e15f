/*
 * Pictures the monitor page with invented samples, so that the charts and the process list do not
 * depend on the load of the host. busySecond() computes one sample from its index,
 * publishBusyMinute() feeds sixty of them to a monitor, and the scene function shows a page on
 * that monitor. A setUp function then brings the page to the wanted tab, section or menu and
 * reports whether it got there. Two scenes skip the feeding to show the page before its first
 * sample.
 */
#include "scene_groups.h"
#include "scene_support.h"

#include "model/explorer_model.h"
#include "monitor/system_monitor.h"
#include "platform/settings/user_defaults.h"
#include "platform/system/user_name.h"
#include "views/pages/monitor/monitor_view.h"
#include "views/pages/monitor/performance_view.h"
#include "views/pages/monitor/processes_view.h"
#include "views/pages/monitor/section_card.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QTableView>

#include <cmath>

#include <unistd.h>

namespace qb::scenes {

namespace {

// The `i`th second of a busy machine of the scenes' own, with its processes when asked.
Sampler::Snapshot busySecond(int i, int pressureLevel, bool withProcesses)
{
    const qint64 gib = qint64(1) << 30;
    // Swings between 0 and 1, starting at 0.5 and peaking near i = 9. One swing takes about 38
    // samples, so sixty of them show roughly one and a half.
    const double wave = 0.5 + 0.5 * std::sin(i / 6.0);
    Sampler::Snapshot snapshot;
    // The first share stays between 0.18 and 0.48 and the second between 0.01 and 0.11, so
    // together they stay below 1.
    snapshot.cpu = {0.18 + 0.3 * wave, 0.06 + 0.05 * std::cos(i / 4.0)};
    // The app part moves between 6.5 and 7.5 GiB. With the fixed 2, 1 and 4 GiB beside it the sum
    // is at most 14.5, within the total of 16.
    snapshot.memory = {.total = 16 * gib,
        .app = qint64((6.5 + wave) * double(gib)),
        .wired = 2 * gib,
        .compressed = gib,
        .cached = 4 * gib,
        .swapUsed = 5 * gib,
        .pressureLevel = pressureLevel};
    // Samples 0, 17, 34 and 51 get a peak of 30,000,000 on top of the wave. At i = 0 that makes
    // 2,000,000 + 30,000,000 = 32,000,000 beside 750,000 for the second value.
    snapshot.disk = {4'000'000 * wave + (i % 17 == 0 ? 30'000'000 : 0), 1'500'000 * (1 - wave)};
    snapshot.network = {800'000 * wave, 120'000 + 60'000 * std::sin(i / 3.0)};
    if (withProcesses) {
        QList<ProcessRow> rows;
        // The user the page counts as "mine".
        const QString me = userNameForUid(::geteuid()).value_or(QStringLiteral("ana"));
        const struct {
            const char *name;
            double cpu;
            qint64 memory;
            int threads;
            bool app;
        } table[] = {
            {"Navegador", 92.4, 1'900'000'000, 48, true},
            {"Editor de texto", 35.0, 420'000'000, 9, true},
            {"compilador", 80.0, 700'000'000, 1, false},
            {"Música", 4.2, 250'000'000, 14, true},
            {"Terminal", 1.3, 90'000'000, 5, true},
            {"indexador", 0.4, 60'000'000, 3, false},
            {"Web Content", 12.8, 610'000'000, 22, false},
            {"agente de chaves", 0.0, 12'000'000, 2, false},
        };
        // The rows get 1200, 1237, 1274 and so on up to 1459. The scenes below select 1200 and
        // 1237 by number, so the order of the table and the step of 37 matter to them.
        qint32 pid = 1200;
        for (const auto &each : table) {
            rows.append({.pid = pid,
                .name = QString::fromUtf8(each.name),
                .user = me,
                .path = QStringLiteral("/usr/bin/") + QString::fromUtf8(each.name),
                .isApp = each.app,
                .cpu = each.cpu,
                .memory = each.memory,
                .threads = each.threads});
            pid += 37;
        }
        // Thirty small rows to lengthen the list. Their ids run from 300 to 329, clear of those
        // above.
        for (int extra = 0; extra < 30; ++extra)
            rows.append({.pid = 300 + extra,
                .name = QStringLiteral("serviço-%1").arg(extra),
                .user = me,
                .cpu = 0.1 * extra,
                .memory = 5'000'000 * extra,
                .threads = 1});
        snapshot.processes = rows;
    }
    return snapshot;
}

// A monitor that never samples the host: the scenes publish 60 samples of the busy
// machine, so that every picture shows full charts, and the samples the page asks for
// once shown go on from there.
void publishBusyMinute(SystemMonitor &monitor, int pressureLevel)
{
    // The sixtieth sample alone carries processes; the charts need the history, the table just the
    // latest rows.
    for (int i = 0; i < 60; ++i)
        monitor.apply(busySecond(i, pressureLevel, i == 59));
}

} // namespace

// The monitor page: each section of the performance tab, the processes tab with a
// selection and its question, and the processes tab before its first sample.
bool takeMonitorScenes(const QString &root, const QString &output)
{
    bool ok = true;
    const auto scene = [&](const char *name, int pressure, bool published,
                           const std::function<bool(MonitorView &)> &setUp) {
        // Index 60 follows the published 0 to 59, so a sample asked for by the page continues the
        // curves without a jump. Without published data the page gets an empty snapshot.
        SystemMonitor monitor([pressure, published](bool withProcesses) {
            return published ? busySecond(60, pressure, withProcesses) : Sampler::Snapshot();
        });
        // An hour between samples keeps the timer from changing the page while a picture is being
        // taken.
        monitor.setSampleInterval(std::chrono::hours(1));
        if (published)
            publishBusyMinute(monitor, pressure);
        // The model and the monitor are declared before the window, so they outlive the page that
        // refers to them.
        ExplorerModel model(pathOf(root));
        QMainWindow window;
        auto *page = new MonitorView(model, monitor, &window);
        window.setCentralWidget(page);
        window.resize(1280, 820);
        window.move(0, 0);
        window.show();
        window.activateWindow();
        settle(300);
        // When setUp fails no picture is saved, since it would show the wrong state. The old value
        // of ok comes last so that an earlier failure does not stop this scene.
        ok = setUp(*page) && saveScreenArea(window, output, QString::fromLatin1(name)) && ok;
    };
    const auto section = [](PerformanceView::Section chosen) {
        // Captures the section by value, because the returned function runs after this call has
        // ended.
        return [chosen](MonitorView &page) {
            page.setTab(MonitorView::Tab::performance);
            page.performance()->setSection(chosen);
            return page.performance()->section() == chosen;
        };
    };
    scene("monitor-cpu", 1, true, section(PerformanceView::Section::cpu));
    scene("monitor-memory-warning", 2, true, section(PerformanceView::Section::memory));
    scene("monitor-disk", 1, true, section(PerformanceView::Section::disk));
    scene("monitor-network", 1, true, section(PerformanceView::Section::network));
    scene("monitor-before-first-sample", 1, false, section(PerformanceView::Section::cpu));
    scene("monitor-processes", 1, true, [](MonitorView &page) {
        page.setTab(MonitorView::Tab::processes);
        // The second row of the table, the text editor.
        page.processes()->select(1200 + 37);
        return !page.processes()->isWaiting();
    });
    scene("monitor-processes-confirm", 1, true, [](MonitorView &page) {
        page.setTab(MonitorView::Tab::processes);
        page.processes()->select(1200);
        // Dereferences the selected row, so the selection of 1200 just above has to have taken
        // effect first.
        page.processes()->requestTerminate(*page.processes()->selectedRow(), true);
        settle(300);
        return page.processes()->confirmation() != nullptr;
    });
    // The keyboard alone: a card chosen with the arrows shows its ring; a process picked
    // with the arrows and its menu opened with the menu key, at its row.
    scene("monitor-keyboard-cards", 1, true, [](MonitorView &page) {
        page.setTab(MonitorView::Tab::performance);
        PerformanceView *performance = page.performance();
        performance->setSection(PerformanceView::Section::cpu);
        performance->card(PerformanceView::Section::cpu)->setFocus(Qt::TabFocusReason);
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        // The event goes straight to the card and is handled before sendEvent() returns. The scene
        // passes if the arrow moved both the chosen section and the focus from the first card to
        // the memory card.
        QApplication::sendEvent(performance->card(PerformanceView::Section::cpu), &down);
        settle(300);
        return performance->section() == PerformanceView::Section::memory
            && performance->card(PerformanceView::Section::memory)->hasFocus();
    });
    scene("monitor-processes-keyboard-menu", 1, true, [](MonitorView &page) {
        page.setTab(MonitorView::Tab::processes);
        QTableView *table = page.processes()->table();
        table->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 3; ++i) {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(table, &down);
        }
        // A menu opened from the keyboard has no pointer position: the event carries the table's
        // corner, and the table has to find the selected row itself.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0), table->mapToGlobal(QPoint(0, 0)));
        QApplication::sendEvent(table, &menuKey);
        settle(300);
        // Needs both a selected process and an open popup; otherwise the picture would lack the
        // menu.
        return page.processes()->selection().has_value() && QApplication::activePopupWidget() != nullptr;
    });
    scene("monitor-processes-waiting", 1, false, [](MonitorView &page) {
        page.setTab(MonitorView::Tab::processes);
        return page.processes()->isWaiting();
    });
    // Drops the stored tab and section so that the choices made here do not carry over to later
    // scenes.
    UserDefaults::shared().remove(QLatin1String(MonitorView::tabKey));
    UserDefaults::shared().remove(QLatin1String(PerformanceView::sectionKey));
    return ok;
}

} // namespace qb::scenes
