// The media viewer's rules without widgets: zoom steps and limits, the fitted size,
// paging through the tab's media list, and what a delete shows next.
#include "model/explorer_model.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/file_status.h"
#include "platform/fs/files_changed.h"
#include "platform/settings/user_defaults.h"
#include "support/event_loop_stalls.h"
#include "support/hanging_mount.h"
#include "support/listing_wait.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/adapters/media_viewer_state.h"
#include "views/adapters/viewer_zoom.h"

#include <QSignalSpy>

#include <sys/stat.h>

#include <cmath>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

// a.jpg, b.png, c.mov (media, by name) beside a note and a folder, in a tab.
struct ThreeMedia {
    static const FilePath &populated(const TestDir &dir)
    {
        dir.createFile("a.jpg", "a");
        dir.createFile("b.png", "b");
        dir.createFile("c.mov", "c");
        dir.createFile("notes.txt", "n");
        dir.createDir("photos.jpg");
        return dir.path();
    }
    FilePath operator/(const QByteArray &name) const { return dir / name; }
    TestDir dir;
    ExplorerModel model{populated(dir)};
    // The tab lists on a worker; the fixture is ready once it has.
    bool listed = qb::test::waitForListing(model);
};

} // namespace

TEST(ViewerZoom, StepsStopAtTheLimits)
{
    ThreeMedia tab;
    MediaViewerState state(tab.model);
    for (int press = 1; press <= 11; ++press)
        state.zoomIn();
    EXPECT_NEAR(state.zoom(), std::pow(1.25, 11), 1e-9); // about 11.64
    state.zoomIn();
    EXPECT_LT(state.zoom(), 16);
    state.zoomIn(); // the thirteenth press
    EXPECT_EQ(state.zoom(), 16);
    EXPECT_EQ(state.baseZoom(), 16);
    EXPECT_EQ(viewer_zoom::percentText(state.zoom()), QStringLiteral("1600%"));

    state.resetZoom();
    for (int press = 1; press <= 10; ++press)
        state.zoomOut();
    EXPECT_NEAR(state.zoom(), std::pow(1.25, -10), 1e-9); // about 0.107
    state.zoomOut();
    EXPECT_EQ(state.zoom(), 0.1);
}

TEST(ViewerZoom, DoubleClickTogglesAroundTheFittedThreshold)
{
    struct Row {
        double from;
        double to;
    };
    for (const Row row : {Row{1.0, 2.0}, Row{1.01, 2.0}, Row{1.02, 1.0}, Row{0.5, 2.0}, Row{16.0, 1.0}}) {
        ThreeMedia tab;
        MediaViewerState state(tab.model);
        state.pinchChanged(row.from);
        state.pinchEnded();
        state.toggleZoom();
        EXPECT_EQ(state.zoom(), row.to) << "from " << row.from;
        EXPECT_EQ(state.baseZoom(), row.to) << "from " << row.from;
    }
}

TEST(ViewerZoom, PinchStartsFromTheZoomShownAndIsClamped)
{
    ThreeMedia tab;
    MediaViewerState state(tab.model);
    state.zoomIn();
    EXPECT_EQ(viewer_zoom::percentText(state.zoom()), QStringLiteral("125%"));
    state.pinchChanged(2); // from the button's 1.25
    EXPECT_EQ(state.zoom(), 2.5);
    EXPECT_EQ(state.baseZoom(), 1.25);
    state.pinchEnded();

    state.pinchChanged(3.2);
    state.pinchEnded(); // 8
    state.pinchChanged(3);
    EXPECT_EQ(state.zoom(), 16);
    state.pinchEnded();
    state.pinchChanged(0.5);
    EXPECT_EQ(state.zoom(), 8); // the next pinch starts from 16
}

TEST(ViewerZoom, DisplayedSizeFitsWithAMarginAndNeverEnlarges)
{
    struct Row {
        QSizeF image;
        QSizeF space;
        double zoom;
        QSizeF shown;
    };
    const Row rows[] = {
        {{4000, 3000}, {1000, 700}, 1, {880, 660}}, {{200, 100}, {1000, 700}, 1, {200, 100}},
        {{200, 100}, {1000, 700}, 2, {400, 200}}, {{100, 100}, {60, 60}, 1, {50, 50}}, // the 50-point floor
        {{0, 100}, {1000, 700}, 1, {1000, 700}}, // no size: the whole space
    };
    for (const Row &row : rows) {
        const QSizeF shown = viewer_zoom::displayedImageSize(row.image, row.space, row.zoom);
        EXPECT_NEAR(shown.width(), row.shown.width(), 1e-9) << row.image.width() << "x" << row.image.height();
        EXPECT_NEAR(shown.height(), row.shown.height(), 1e-9) << row.image.width() << "x" << row.image.height();
    }
    EXPECT_FALSE(viewer_zoom::isScrollable(1.01));
    EXPECT_TRUE(viewer_zoom::isScrollable(1.02));
}

TEST(MediaViewerState, PagesThroughTheTabsMediaAndStopsAtTheEnds)
{
    ThreeMedia tab;
    EXPECT_EQ(tab.model.mediaURLs(), (QList<FilePath>{tab / "a.jpg", tab / "b.png", tab / "c.mov"}));
    tab.model.openInViewer(tab / "b.png");
    MediaViewerState state(tab.model);
    state.zoomIn();
    QSignalSpy urls(&state, &MediaViewerState::urlChanged);

    EXPECT_TRUE(state.step(1));
    EXPECT_EQ(tab.model.viewerURL(), tab / "c.mov");
    EXPECT_EQ(state.zoom(), 1); // a new file starts fitted
    EXPECT_EQ(urls.count(), 1);
    EXPECT_FALSE(state.step(1)); // past the end: the alert, nothing else
    EXPECT_EQ(tab.model.viewerURL(), tab / "c.mov");
    EXPECT_EQ(state.positionText(), QStringLiteral("3 de 3"));
    EXPECT_FALSE(state.hasNext());
    EXPECT_TRUE(state.hasPrevious());
}

TEST(MediaViewerState, AFileGoneFromTheListCountsAsTheFirst)
{
    ThreeMedia tab;
    tab.model.openInViewer(tab / "elsewhere.jpg");
    MediaViewerState state(tab.model);
    EXPECT_EQ(state.positionText(), QStringLiteral("1 de 3"));
    EXPECT_FALSE(state.hasPrevious());
    EXPECT_FALSE(state.step(-1));
    EXPECT_TRUE(state.step(1));
    EXPECT_EQ(tab.model.viewerURL(), tab / "b.png"); // index 1, not index 0
}

TEST(MediaViewerState, FilmstripNeedsTwoFilesButTheToggleStillFlips)
{
    TestDir dir;
    dir.createFile("only.jpg", "x");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.openInViewer(dir / "only.jpg");
    MediaViewerState state(model);
    EXPECT_TRUE(state.showFilmstrip());
    EXPECT_FALSE(state.filmstripPresent());
    state.setShowFilmstrip(!state.showFilmstrip());
    EXPECT_FALSE(state.showFilmstrip());
}

TEST(MediaViewerState, NeighbourAfterDelete)
{
    const FilePath a("/m/a.jpg"), b("/m/b.jpg"), c("/m/c.jpg");
    struct Row {
        QList<FilePath> list;
        FilePath deleted;
        std::optional<FilePath> next;
    };
    const Row rows[] = {
        {{a, b, c}, b, c}, // the middle one: the former third
        {{a, b, c}, c, b}, // the last one: the new last
        {{a, b, c}, a, b}, {{a}, a, std::nullopt}, // the only one: the viewer closes
        {{a, b}, FilePath("/m/gone.jpg"), a}, // not listed: counts as the first
    };
    for (const Row &row : rows)
        EXPECT_EQ(MediaViewerState::neighbourAfterDelete(row.list, row.deleted), row.next)
            << row.deleted.toString().toStdString();
}

TEST(MediaViewerState, DeletingMovesOnOnceTheFileIsInTheTrash)
{
    struct Row {
        const char *shown;
        std::optional<QByteArray> next; // none: the viewer closes
    };
    for (const Row &row : {Row{"b.png", QByteArray("c.mov")}, Row{"c.mov", QByteArray("b.png")}}) {
        ThreeMedia tab;
        tab.model.openInViewer(tab / row.shown);
        MediaViewerState state(tab.model);
        state.trashShown();
        // The trashing runs as a job: the viewer moves on once it has ended.
        ASSERT_TRUE(waitUntil([&] { return !state.isTrashPending(); }));
        EXPECT_FALSE(pathExists(tab / row.shown));
        EXPECT_EQ(tab.model.viewerURL(), tab / *row.next) << row.shown;
        EXPECT_FALSE(state.isTrashPending());
    }

    TestDir dir;
    const FilePath only = dir.createFile("only.jpg", "x");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.openInViewer(only);
    MediaViewerState state(model);
    state.trashShown();
    ASSERT_TRUE(waitUntil([&] { return !state.isTrashPending(); }));
    EXPECT_FALSE(model.viewerURL());
    // The file in the trash is not left selected for another delete, whether the tab
    // listed its folder again before the viewer closed or after.
    EXPECT_TRUE(model.selection().isEmpty());
    ASSERT_TRUE(qb::test::waitForListing(model));
    EXPECT_TRUE(model.selection().isEmpty());
}

TEST(MediaViewerState, ConfirmedDeleteMovesOnOnlyAfterTheAnswer)
{
    UserDefaults::shared().setBool("confirmTrash", true);
    ThreeMedia tab;
    tab.model.openInViewer(tab / "b.png");
    MediaViewerState state(tab.model);
    state.trashShown();
    EXPECT_EQ(tab.model.confirmTrashURLs(), QSet<FilePath>{tab / "b.png"});
    EXPECT_EQ(tab.model.viewerURL(), tab / "b.png"); // still there while the tab asks
    EXPECT_TRUE(state.isTrashPending());

    // Yes: the tab trashes it, lists its folder again on the notice, and the viewer
    // shows the file that followed, from the list as it was.
    tab.model.moveToTrash({tab / "b.png"}, true);
    tab.model.setConfirmTrashURLs(std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return tab.model.viewerURL() == tab / "c.mov"; }));
    ASSERT_TRUE(qb::test::waitForListing(tab.model));
    EXPECT_FALSE(tab.model.mediaURLs().contains(tab / "b.png"));

    // No: the file stays, and so does the viewer.
    state.trashShown();
    tab.model.setConfirmTrashURLs(std::nullopt);
    QSignalSpy notices(&FilesChanged::instance(), &FilesChanged::filesChanged);
    FilesChanged::post();
    ASSERT_TRUE(notices.wait(2000));
    EXPECT_EQ(tab.model.viewerURL(), tab / "c.mov");
    EXPECT_TRUE(pathExists(tab / "c.mov"));
    UserDefaults::shared().setBool("confirmTrash", false);
}

TEST(MediaViewerState, AFailedDeleteKeepsTheFileShown)
{
    ThreeMedia tab;
    tab.model.openInViewer(tab / "b.png");
    MediaViewerState state(tab.model);
    // A folder the user may not write: the file cannot leave it.
    ASSERT_EQ(::chmod(tab.dir.path().c_str(), 0555), 0);
    state.trashShown();
    ASSERT_TRUE(waitUntil([&] { return tab.model.alertMessage().has_value(); }));
    ::chmod(tab.dir.path().c_str(), 0755);
    EXPECT_TRUE(pathExists(tab / "b.png"));
    EXPECT_EQ(tab.model.viewerURL(), tab / "b.png");
    EXPECT_TRUE(tab.model.alertMessage());
}

// Whether a deleted file has left is asked of its mount, which may not answer: the
// viewer goes on answering meanwhile, and once the mount answers it is where an
// answering mount would have left it (the file is still there: it stays shown).
TEST(MediaViewerState, ADeleteOnAHungMountHoldsNoEventLoopAndEndsAsOnAnAnsweringOne)
{
    TestDir dir;
    qb::test::HangingMount mount(dir.createDir("share"), {}, {"a.jpg", "b.jpg"});
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    UserDefaults::shared().setBool("confirmTrash", true);
    ExplorerModel model(mount.path());
    ASSERT_TRUE(qb::test::waitForListing(model));
    const FilePath a = mount.path().child(QByteArray("a.jpg"));
    model.openInViewer(a);
    MediaViewerState state(model);
    state.trashShown();
    ASSERT_TRUE(waitForDetachedWork(std::chrono::seconds(5)));
    qb::test::processReadyEvents();
    ASSERT_TRUE(state.isTrashPending()) << "the tab still asks, and the file is there";

    mount.hang();
    qb::test::EventLoopStalls stalls;
    FilesChanged::post();
    ASSERT_TRUE(waitUntil([&] { return mount.blockedCalls() > 0; }));
    qb::test::letTimePass(300);
    EXPECT_LT(stalls.longestMs(), 100);
    EXPECT_TRUE(state.isTrashPending());
    EXPECT_EQ(model.viewerURL(), a);

    mount.release();
    ASSERT_TRUE(waitForDetachedWork(std::chrono::seconds(5)));
    qb::test::processReadyEvents();
    EXPECT_TRUE(state.isTrashPending());
    EXPECT_EQ(model.viewerURL(), a);
    model.setConfirmTrashURLs(std::nullopt);
    UserDefaults::shared().setBool("confirmTrash", false);
}
