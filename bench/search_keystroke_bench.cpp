// Typing in a tab's search field, offscreen: the time from one keystroke to the file
// view painted with what it now shows, in a folder of 100,000 entries (the typed text
// filters the listing at once) and in a tree of 500,000 entries while a search of it
// runs (results keep arriving while the user types). The folder's goal is at most
// 50 ms per keystroke.
#include "bench_support.h"
#include "listing_wait.h"

#include "items/theme_icons.h"
#include "model/explorer_model.h"
#include "views/files/file_browser_view.h"
#include "views/window/address_bar.h"
#include "views/window/explorer_view.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>

using namespace qb;

namespace {

// Seconds from a key typed into `field` until `content` has painted after it. Kept out
// of line so that a profiler can count this alone:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*keystroke*' …
__attribute__((noinline)) double keystroke(QLineEdit &field, QWidget &content, QChar key)
{
    bench::PaintWatch watch;
    content.installEventFilter(&watch);
    QElapsedTimer timer;
    timer.start();
    // Typed as the keyboard would: a press carrying the text, then its release.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
    QCoreApplication::sendEvent(&field, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(key));
    QCoreApplication::sendEvent(&field, &release);
    content.update();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    const double seconds = timer.nsecsElapsed() / 1e9;
    content.removeEventFilter(&watch);
    return seconds;
}

struct Typing {
    std::vector<double> seconds;
    double median() const
    {
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
    double max() const { return seconds.empty() ? 0 : *std::max_element(seconds.begin(), seconds.end()); }
};

// Types `text` key by key into the tab's search field; `before` runs first.
Typing typeInto(const QByteArray &folder, const QString &text, const std::function<void(ExplorerModel &)> &before)
{
    ExplorerModel model{FilePath(folder)};
    bench::waitForListing(model);
    ExplorerView view(model);
    view.resize(1200, 800);
    view.show();
    QCoreApplication::processEvents();
    auto *content = qobject_cast<QAbstractItemView *>(view.browser()->contentWidget());
    QWidget &painted = content ? *content->viewport() : *view.browser();
    if (before)
        before(model);
    Typing typing;
    QLineEdit &field = *view.addressBar()->searchField();
    field.setFocus();
    for (QChar key : text)
        typing.seconds.push_back(keystroke(field, painted, key));
    model.clearSearch();
    return typing;
}

void report(const char *name, const Typing &typing, const QString &note)
{
    bench::reportValue(name, typing.median() * 1000, "ms",
        QStringLiteral("per keystroke (median of %1, max %2 ms); %3")
            .arg(typing.seconds.size())
            .arg(typing.max() * 1000, 0, 'f', 1)
            .arg(note));
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installIconThemes();

    const QByteArray flat = bench::scratchFolder("list-100k");
    bench::generateFlatFolder(flat, 100000);
    // Long pauses between keys would start a search; here only the filter of the listing counts.
    const Typing filter = typeInto(
        flat, QStringLiteral("arquivo 12"), [](ExplorerModel &model) { model.setSearchTypingDelay(3600 * 1000); });
    report("search-keystroke-folder-100k", filter, QStringLiteral("goal at most 50 ms"));

    const QByteArray tree = bench::scratchFolder("typing-tree-500k");
    for (int i = 0; i < 500; ++i) {
        const QByteArray folder = tree + "/pasta " + QByteArray::number(i);
        QDir().mkpath(QFile::decodeName(folder));
        bench::generateFlatFolder(folder, 1000);
    }
    const Typing searching = typeInto(tree, QStringLiteral(" 17 pdf"), [](ExplorerModel &model) {
        model.setSearchText(QStringLiteral("arquivo"));
        model.runSearch();
        // Until the first results show, so that typing meets a search in full flow.
        while (model.searchResults().isEmpty() && model.isSearching())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    });
    report("search-keystroke-during-search-500k", searching, QStringLiteral("while the search of the tree runs"));
    return 0;
}
