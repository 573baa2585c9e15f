// 5,000 files sent to the Trash from a tab and brought back by the undo, with the
// event loop of the main thread watched all along: the longest gap between two of its
// ticks, which is how long the window could not answer (the goal is 50 ms at most).
#include "bench_support.h"
#include "listing_wait.h"

#include "model/explorer_model.h"
#include "operations/file_operations.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace qb;

namespace {

constexpr int fileCount = 5000;

// The longest time between two ticks of a zero-interval timer while `work` starts
// and its file operations run, in seconds; also the time they took.
struct Watched {
    double longestGap = 0;
    double seconds = 0;
    double startCall = 0; // the call that hands the work over
};

Watched watchMainThread(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - lastTick);
        lastTick = now;
    });
    ticker.start();
    lastTick = clock.nsecsElapsed();
    const qint64 callStart = clock.nsecsElapsed();
    work();
    const double startCall = double(clock.nsecsElapsed() - callStart) / 1e9;
    // The call that starts the work counts as a gap too: it runs on the main thread.
    const FileOperations &operations = FileOperations::shared();
    while (!operations.children().isEmpty() || !operations.jobs().isEmpty()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const qint64 now = clock.nsecsElapsed();
    longest = std::max(longest, now - lastTick);
    return {double(longest) / 1e9, double(now) / 1e9, startCall};
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray scratch = bench::scratchFolder("trash-5k");
    // The Trash of the bench's own home, never the user's.
    bench::useScratchHome(scratch);
    QGuiApplication app(argc, argv);

    const QByteArray folder = scratch + "/Arquivos";
    ::mkdir(folder.constData(), 0755);
    QSet<FilePath> files;
    for (int i = 0; i < fileCount; ++i) {
        const QByteArray path = folder + "/Arquivo " + QByteArray::number(i) + ".txt";
        bench::writeFile(path, 100);
        files.insert(FilePath(path));
    }
    bench::settle();

    ExplorerModel tab{FilePath(folder)};
    bench::waitForListing(tab);
    const Watched trashed = watchMainThread([&] { tab.moveToTrash(files, true); });
    const Watched undone = watchMainThread([] { FileOperations::shared().undo(); });

    bench::reportValue("trash_5000_longest_stall", trashed.longestGap * 1000, "ms",
        QStringLiteral("goal 50 ms; the trashing took %1 s, its request %2 ms")
            .arg(trashed.seconds, 0, 'f', 2)
            .arg(trashed.startCall * 1000, 0, 'f', 1));
    bench::reportValue("trash_undo_5000_longest_stall", undone.longestGap * 1000, "ms",
        QStringLiteral("goal 50 ms; the undo took %1 s, its request %2 ms")
            .arg(undone.seconds, 0, 'f', 2)
            .arg(undone.startCall * 1000, 0, 'f', 1));
    return 0;
}
