// The processes tab on a host with 2,000 more processes than usual: ten real samples
// of the process table applied one after another, each timed on the main thread from
// its publication until the table has taken it in (model merged, sort and filter
// applied). Beside the median, whether the selected row and the scroll position were
// still those the user left after every sample.
#include "bench_support.h"
#include "process_bench_support.h"

#include "model/explorer_model.h"
#include "monitor/sampler.h"
#include "monitor/system_monitor.h"
#include "platform/fs/file_path.h"
#include "views/pages/monitor/processes_view.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTableView>

#include <cstdio>

using namespace qb;

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::IdleProcesses idle(2000);

    Sampler sampler;
    QList<Sampler::Snapshot> samples;
    for (int i = 0; i < 11; ++i)
        samples.append(sampler.sample(true));

    SystemMonitor monitor([](bool) { return Sampler::Snapshot(); });
    ExplorerModel model(FilePath::fromString(QDir::homePath()));
    ProcessesView page(model, monitor);
    page.setScope(ProcessScope::all);
    page.resize(1100, 700);
    page.show();
    monitor.apply(samples.takeFirst());
    QCoreApplication::processEvents();

    QTableView *table = page.table();
    const QModelIndex middle = page.filter().index(page.filter().rowCount() / 2, 0);
    const qint32 chosen = middle.data(ProcessTableModel::pidRole).toInt();
    page.select(chosen);
    table->scrollTo(middle, QAbstractItemView::PositionAtCenter);
    const int scrolled = table->verticalScrollBar()->value();

    bench::Runs updates;
    bool kept = true;
    for (const Sampler::Snapshot &snapshot : std::as_const(samples)) {
        updates.seconds.push_back(bench::timeOnce([&] { monitor.apply(snapshot); }));
        QCoreApplication::processEvents();
        const QModelIndexList selected = table->selectionModel()->selectedRows();
        kept = kept && page.selection() == chosen && selected.size() == 1
            && selected.first().data(ProcessTableModel::pidRole).toInt() == chosen
            && table->verticalScrollBar()->value() == scrolled;
    }
    std::printf("%d processes in the table (%d started for the benchmark)\n", page.model().rowCount(), idle.count());
    // In microseconds: a whole millisecond would round the figure to nothing.
    bench::reportValue("processes-table-update-2000", updates.median() * 1e6, "µs",
        QStringLiteral("median of %1 samples on the main thread, min %3 µs, max %4 µs, goal under 5 ms; selection "
                       "and scroll kept: %2")
            .arg(updates.seconds.size())
            .arg(kept ? QStringLiteral("yes") : QStringLiteral("no"))
            .arg(updates.min() * 1e6, 0, 'f', 0)
            .arg(updates.max() * 1e6, 0, 'f', 0));
    return kept ? 0 : 1;
}
