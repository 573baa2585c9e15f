// Typing in a tab's search field, offscreen: the time from one keystroke to the file
// view painted with what it now shows, in a folder of 100,000 entries (the typed text
// filters the listing at once), and in a tree of 500,000 entries while a search of it
// runs, to the restarted search's first rows painted. The folder's goal is at most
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

// Notes the first paint after `shown` became true.
class PaintAfter final : public QObject {
public:
    explicit PaintAfter(const bool &shown) : m_shown(shown) { }
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_shown)
            painted = true;
        return false;
    }

private:
    const bool &m_shown;
};

// Seconds from a key typed into `field` during a search until `content` has painted
// the rows of the search the key restarted. The restart empties the results; the
// paint counted is the view's own first one after the new search's first results are
// in (or after it ended without any): nothing here asks for a paint.
__attribute__((noinline)) double keystrokeDuringSearch(
    ExplorerModel &model, QLineEdit &field, QWidget &content, QChar key)
{
    bool restarted = false;
    bool arrived = false;
    QObject scope;
    QObject::connect(&model, &ExplorerModel::searchResultsChanged, &scope, [&] {
        if (model.searchResults().isEmpty())
            restarted = true;
        else if (restarted)
            arrived = true;
    });
    QObject::connect(&model, &ExplorerModel::isSearchingChanged, &scope, [&] {
        if (restarted && !model.isSearching())
            arrived = true;
    });
    PaintAfter watch(arrived);
    content.installEventFilter(&watch);
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
    QCoreApplication::sendEvent(&field, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(key));
    QCoreApplication::sendEvent(&field, &release);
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
    double min() const { return seconds.empty() ? 0 : *std::min_element(seconds.begin(), seconds.end()); }
    double max() const { return seconds.empty() ? 0 : *std::max_element(seconds.begin(), seconds.end()); }
};

// Types `text` key by key into the tab's search field, each key timed by `oneKey`;
// `before` runs first.
using OneKey = std::function<double(ExplorerModel &, QLineEdit &, QWidget &, QChar)>;
Typing typeInto(const QByteArray &folder, const QString &text, const std::function<void(ExplorerModel &)> &before,
    const OneKey &oneKey)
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
        typing.seconds.push_back(oneKey(model, field, painted, key));
    model.clearSearch();
    return typing;
}

void report(const char *name, const Typing &typing, const QString &note)
{
    bench::reportValue(name, typing.median() * 1000, "ms",
        QStringLiteral("per keystroke (median of %1, min %2 ms, max %3 ms); %4")
            .arg(typing.seconds.size())
            .arg(typing.min() * 1000, 0, 'f', 1)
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
        flat, QStringLiteral("arquivo 12"), [](ExplorerModel &model) { model.setSearchTypingDelay(3600 * 1000); },
        [](ExplorerModel &, QLineEdit &field, QWidget &content, QChar key) { return keystroke(field, content, key); });
    report("search-keystroke-folder-100k", filter, QStringLiteral("goal at most 50 ms"));

    const QByteArray tree = bench::scratchFolder("typing-tree-500k");
    for (int i = 0; i < 500; ++i) {
        const QByteArray folder = tree + "/pasta " + QByteArray::number(i);
        QDir().mkpath(QFile::decodeName(folder));
        bench::generateFlatFolder(folder, 1000);
    }
    // The search restarts as soon as the key is in: the pause the window waits for
    // after typing (searchTypingDelayMs) is left out of the figure.
    const Typing searching = typeInto(
        tree, QStringLiteral(" 17 pdf"),
        [](ExplorerModel &model) {
            model.setSearchTypingDelay(0);
            model.setSearchText(QStringLiteral("arquivo"));
            model.runSearch();
            // Until the first results show, so that typing meets a search in full flow.
            while (model.searchResults().isEmpty() && model.isSearching())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        },
        keystrokeDuringSearch);
    report("search-keystroke-during-search-500k", searching,
        QStringLiteral("from the key to the restarted search's first rows painted, while the search of the tree "
                       "runs; the typing pause of %1 ms comes on top")
            .arg(ExplorerModel::searchTypingDelayMs));
    return 0;
}
