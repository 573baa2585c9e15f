// The desk of a busy user, offscreen, in a 1280 × 800 window: 300 recent files in the
// desktop's list (the page shows the newest the recents model keeps), 50 favourites
// and 30 applications.
// - Opening the page: how many cards, rows and tiles it made, and that none of them
//   lies further than a screenful from the part in view.
// - From a change of one list (a favourite added, then removed again) to the page
//   repainted, median of 5, goal 16 ms.
// - From scrolling down by a screenful to the page repainted, median of 5, goal 16 ms.
// There is no standard tool with such a page, so the figures stand against their goals.
#include "bench_support.h"
#include "paint_wait.h"

#include "desk/quick_access_store.h"
#include "desk/recent_files.h"
#include "items/theme_icons.h"
#include "model/explorer_model.h"
#include "model/tabs_model.h"
#include "platform/desktop/file_list_mime.h"
#include "views/pages/desk/desk_item_view.h"
#include "views/pages/desk/home_view.h"
#include "views/pages/desk/lazy_item_grid.h"
#include "views/window/browser_window.h"
#include "views/window/explorer_view.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollBar>

#include <cstdio>

using namespace qb;

namespace {

constexpr int recentCount = 300;
constexpr int favoriteCount = 50;
constexpr int appCount = 30;

// Converts to UTC before formatting, because the Z is quoted literal text and would otherwise
// label a local time as UTC: 09:05 at three hours behind UTC is written as 12:05:00.000Z.
QByteArray dateText(const QDateTime &date)
{
    return date.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'")).toUtf8();
}

// The desktop's list of recently used files, naming `files`, the first the newest.
bool writeRecentList(const QByteArray &path, const QList<QByteArray> &files)
{
    QFile list(QString::fromLocal8Bit(path));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    list.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\"\n"
               "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
               "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Each file is dated ten minutes before the one ahead of it, so no two dates tie and the order
    // by date equals the order of `files`: file 0 is dated now, file 299 is 299 * 600 = 179,400
    // seconds older, almost 50 hours.
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QByteArray date = dateText(now.addSecs(-i * 600));
        // The same date stands in all four attributes, so a reader gets the same order whichever
        // of them it sorts by.
        list.write("  <bookmark href=\"" + fileUri(FilePath(files[i])) + "\" added=\"" + date + "\" modified=\"" + date
            + "\" visited=\"" + date
            + "\">\n    <info>\n      <metadata owner=\"http://freedesktop.org\">\n"
              "        <mime:mime-type type=\"text/plain\"/>\n"
              "        <bookmark:applications>\n"
              "          <bookmark:application name=\"Editor\" exec=\"&apos;editor %u&apos;\" modified=\""
            + date
            + "\" count=\"1\"/>\n        </bookmark:applications>\n      </metadata>\n    </info>\n"
              "  </bookmark>\n");
    }
    list.write("</xbel>\n");
    return true;
}

// Makes the files and stores the lists as the only settings; false when they cannot
// be written.
bool writeProfile(const QByteArray &scratch)
{
    // This function finds its folders through HOME, XDG_CONFIG_HOME and XDG_DATA_HOME, so the
    // caller must have pointed them at the scratch folder first; otherwise it would overwrite the
    // user's own settings and recent list.
    const QByteArray home = qgetenv("HOME");
    const QByteArray items = home + "/Documentos";
    QDir().mkpath(QString::fromLocal8Bit(items));
    QJsonArray favorites;
    QJsonArray apps;
    QList<QByteArray> recents;
    for (int i = 0; i < recentCount; ++i) {
        recents.append(items + "/Relatório " + QByteArray::number(i) + ".txt");
        bench::writeFile(recents.last(), 16);
    }
    // The favourites are files of their own, apart from the recent ones, so no recent file starts
    // out as a favourite. The timing of list changes in main relies on this.
    for (int i = 0; i < favoriteCount; ++i) {
        const QByteArray file = items + "/Favorito " + QByteArray::number(i) + ".txt";
        bench::writeFile(file, 16);
        favorites.append(QFile::decodeName(file));
    }
    const QByteArray launchers = scratch + "/aplicativos";
    QDir().mkpath(QString::fromLocal8Bit(launchers));
    for (int i = 0; i < appCount; ++i) {
        // The launchers lie in the scratch folder and reach the desk only through their paths in
        // the settings, so the number of applications doesn't depend on what the machine has
        // installed.
        const QByteArray launcher = launchers + "/app" + QByteArray::number(i) + ".desktop";
        QFile file(QString::fromLocal8Bit(launcher));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write("[Desktop Entry]\nType=Application\nName=Aplicativo " + QByteArray::number(i)
            + "\nIcon=text-editor\nExec=true\n");
        apps.append(QFile::decodeName(launcher));
    }
    const QString config = QFile::decodeName(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Quillbrook");
    QDir().mkpath(config);
    QFile defaults(config + QStringLiteral("/defaults.json"));
    if (!defaults.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    defaults.write(QJsonDocument(
        QJsonObject{{QuickAccessStore::favoritesKey, favorites}, {QuickAccessStore::appsKey, apps},
            {"permissionsOnboardingDone",
                true}}).toJson());
    // Opening a file for writing doesn't create its folder, so the data folder has to exist before
    // the recent list is written into it.
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    QDir().mkpath(QString::fromLocal8Bit(data));
    return writeRecentList(data + "/recently-used.xbel", recents);
}

// Compares the item widgets that exist with the entries the grids have room for; a page that makes
// its widgets lazily keeps `made` well below `places`.
struct Census {
    int made = 0;
    int places = 0;
    int farOff = 0; // made, yet further than a screenful from the part in view
};

// Walks the visible sections only. A section without a grid still adds its widgets to `made` and
// `farOff`, but nothing to `places`.
Census census(HomeView &desk)
{
    Census counted;
    QWidget *viewport = desk.viewport();
    const QRect seen = viewport->rect();
    // The view grown by its own height above and below: a viewport 700 pixels high accepts from
    // -700 up to 1400. The width stays as it is.
    const QRect near = seen.adjusted(0, -seen.height(), 0, seen.height());
    for (const QString &key : desk.visibleKeys()) {
        if (LazyItemGrid *grid = desk.itemGrid(key))
            counted.places += grid->count();
        for (DeskItemView *item : desk.itemViews(key)) {
            ++counted.made;
            // Mapping to the viewport takes the scroll position into account, so the item and
            // `near` share one coordinate system. The viewport must be an ancestor of the item for
            // this to work.
            const QRect place(item->mapTo(viewport, QPoint(0, 0)), item->size());
            // An item that only partly reaches into the zone still counts as near.
            if (!place.intersects(near))
                ++counted.farOff;
        }
    }
    return counted;
}

// Seconds from `change` to the desk's next frame.
double secondsToRepaint(const std::function<void()> &change)
{
    return bench::secondsToPaintInside(HomeView::staticMetaObject.className(), change);
}

} // namespace

// The steps build on each other: the profile is written before the window opens on it, the first
// census is taken before anything changes or scrolls the page, and the last one after all the
// timed runs.
int main(int argc, char *argv[])
{
    const QByteArray scratch = bench::scratchFolder("desk-repaint");
    bench::useScratchHome(scratch);
    if (!writeProfile(scratch)) {
        std::puts("bench desk-repaint: failed (the profile could not be written)");
        return 1;
    }
    QApplication app(argc, argv);
    installIconThemes();

    BrowserWindow window;
    window.resize(1280, 800);
    window.show();
    ExplorerModel *tab = window.tabs().selected();
    // Null both when the window has no selected tab and when the tab's page is of another type, so
    // one check below covers both.
    auto *desk = tab ? qobject_cast<HomeView *>(window.viewOf(*tab)->page()) : nullptr;
    if (!desk) {
        std::puts("bench desk-repaint: failed (a new window does not open on the desk)");
        return 1;
    }
    RecentFiles &recents = RecentFiles::shared();
    QElapsedTimer waited;
    waited.start();
    // Both conditions are needed: an empty list may not have begun loading, and a filled one may
    // still be loading. After 30 seconds the bench goes on with what it has, and the count printed
    // below shows how much that was.
    while ((recents.items().isEmpty() || recents.loading()) && waited.elapsed() < 30'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    bench::waitForPaint(desk);
    bench::settle();

    const Census opened = census(*desk);
    std::printf("desk-repaint: %lld recent files shown of %d listed, %d favourites, %d applications\n",
        qlonglong(recents.items().size()), recentCount, favoriteCount, appCount);
    bench::reportValue("desk-open-items-made", opened.made, "items",
        QStringLiteral("cards, rows and tiles made on opening, of %1 places; %2 further than a screenful from "
                       "the view (goal 0)")
            .arg(opened.places)
            .arg(opened.farOff));

    QuickAccessStore &store = QuickAccessStore::shared();
    // One of the recent files, which is not yet a favourite: adding it makes 51 favourites and
    // toggling it makes 50 again, so each run starts from the same list.
    const FilePath extra(qgetenv("HOME") + "/Documentos/Relatório 0.txt");
    const bench::Runs changes = bench::timeRuns(bench::runsPerFigure, [&] {
        const double added = secondsToRepaint([&] { store.add(extra); });
        const double removed = secondsToRepaint([&] { store.toggleFavorite(extra); });
        // An addition of 10 ms and a removal of 14 ms give a run of 12 ms; the median is then
        // taken over these means.
        return (added + removed) / 2;
    });
    bench::reportValue("desk-repaint-list-change", changes.median() * 1000, "ms",
        QStringLiteral("from a change of the favourites to the desk repainted, median of %1 (each the mean of an "
                       "addition and a removal); min %2 ms, max %3 ms; goal 16 ms")
            .arg(changes.seconds.size())
            .arg(changes.min() * 1000, 0, 'f', 1)
            .arg(changes.max() * 1000, 0, 'f', 1));

    QScrollBar *bar = desk->verticalScrollBar();
    const bench::Runs scrolls = bench::timeRuns(bench::runsPerFigure, [&] {
        // Returns to the top when a full step no longer fits, since at the end of the range the
        // bar would not move and no repaint would follow. With a step of 700 and a maximum of 1500
        // the bar goes to 700, then 1400, then starts again from 0.
        if (bar->value() + bar->pageStep() > bar->maximum())
            bar->setValue(0);
        // Lets the frame caused by a jump to the top be drawn before the clock starts, so that it
        // isn't taken for the one being timed.
        bench::waitForPaint(desk);
        return secondsToRepaint([&] { bar->setValue(bar->value() + bar->pageStep()); });
    });
    // Taken where the last scroll left the page, so it shows how many widgets exist after moving
    // through it, to set beside the number made on opening.
    const Census scrolled = census(*desk);
    bench::reportValue("desk-repaint-scroll", scrolls.median() * 1000, "ms",
        QStringLiteral("from scrolling down by a screenful to the desk repainted, median of %1; min %2 ms, max "
                       "%3 ms; goal 16 ms; %4 of %5 places made by then")
            .arg(scrolls.seconds.size())
            .arg(scrolls.min() * 1000, 0, 'f', 1)
            .arg(scrolls.max() * 1000, 0, 'f', 1)
            .arg(scrolled.made)
            .arg(scrolled.places));
    return 0;
}
