// The media viewer's widgets on real files: large and broken images, keys, the
// toolbar for images and videos, and the viewer over a tab's view.
#include "model/explorer_model.h"
#include "support/fake_programs.h"
#include "support/test_dir.h"
#include "support/video_fixtures.h"
#include "support/wait.h"
#include "views/adapters/media_viewer_state.h"
#include "views/files/filmstrip_view.h"
#include "thumbnails/image_decoding.h"
#include "views/files/media_player_view.h"
#include "views/files/media_viewer.h"
#include "views/files/zoomable_image.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QMediaPlayer>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "views/qt_printers.h"
#include "support/listing_wait.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

// Encodes a flat-coloured JPEG in memory, so a test can ask for any size without a stored fixture.
// One colour at quality 30 keeps the file small even for 12000 × 8000 pixels.
QByteArray jpegOf(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer has to be open for writing before the image is saved to it. It writes straight
    // into bytes, which is declared first and so outlives it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 30);
    return bytes;
}

// A viewer over a plain host, as the tab's view holds it.
struct ShownViewer {
    // The overlay is built before this body runs, so the viewer of a file already open in the
    // model exists when the host is shown. The host must be the active window, or the viewer could
    // never gain the focus that the key tests wait for.
    explicit ShownViewer(ExplorerModel &model) : overlay(model, host)
    {
        host.resize(900, 600);
        host.show();
        host.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
    }
    // Dereferences without a check, so a file must be open in the viewer. Once it may have closed,
    // the tests ask overlay.viewer(), which is then null.
    MediaViewer &viewer() const { return *overlay.viewer(); }
    // Null when the viewer shows something other than a player, such as an image, so callers
    // assert on it before use.
    MediaPlayerView *player() const { return qobject_cast<MediaPlayerView *>(overlay.viewer()->mediaView()); }
    // Declared before the overlay, which takes it in its constructor. Destruction runs the other
    // way, so the overlay goes while its host still exists.
    QWidget host;
    MediaViewerOverlay overlay;
};

// Looks through labels at any depth for exactly this text. A label counts as visible only if its
// ancestors are shown too, so the view must be on screen for this to return true.
bool showsNotice(const QWidget &view, const QString &text)
{
    const QList<QLabel *> labels = view.findChildren<QLabel *>();
    return std::any_of(labels.cbegin(), labels.cend(),
        [&](const QLabel *label) { return label->isVisible() && label->text() == text; });
}

const QString cannotPlay = QStringLiteral("Não foi possível reproduzir este arquivo.");

} // namespace

TEST(ZoomableImage, AVeryLargePhotoOpensAtItsFullSize)
{
    TestDir dir;
    // Decoded at four bytes a pixel, this photo takes 384,000,000 bytes. That is more than the 256
    // MB Qt 6's image readers allow by default, so a plain read with the default limit would fail.
    const FilePath photo = dir.createFile("huge.jpg", jpegOf({12000, 8000}));
    ZoomableImage view(photo);
    view.resize(800, 600);
    view.show();
    // wait() notices only signals emitted while it runs. The check for the loading state just
    // below it confirms that the load has not finished before the wait begins.
    QSignalSpy finished(&view, &ZoomableImage::finishedLoading);
    EXPECT_EQ(view.state(), ZoomableImage::State::loading);
    ASSERT_TRUE(finished.wait(60000));
    ASSERT_EQ(view.state(), ZoomableImage::State::shown);
    EXPECT_EQ(view.image().size(), QSize(12000, 8000));
    // Fitted into the space less its margins: 760 across, 760 × 8000 / 12000 high.
    EXPECT_EQ(view.displayedSize(), QSize(760, 507));
}

TEST(ZoomableImage, ABrokenImageShowsAMessageInsteadOfTheImage)
{
    TestDir dir;
    QByteArray truncated = jpegOf({64, 64});
    truncated.truncate(40);
    // Three ways to fail: a JPEG cut at 40 bytes, before any pixel data, text under an image's
    // name, and a path where no file was created.
    for (const FilePath &path :
        {dir.createFile("broken.jpg", truncated), dir.createFile("text.png", "not an image"), dir / "gone.jpg"}) {
        ZoomableImage view(path);
        view.show();
        QSignalSpy finished(&view, &ZoomableImage::finishedLoading);
        ASSERT_TRUE(finished.wait(10000)) << path.toString().toStdString();
        EXPECT_EQ(view.state(), ZoomableImage::State::failed);
        EXPECT_TRUE(showsNotice(view, QStringLiteral("Não foi possível abrir esta imagem")));
    }
    // Asks the decoder directly as well: the cut file must give a null image, not a partly filled
    // one.
    EXPECT_TRUE(decodeWholeImage(dir / "broken.jpg").isNull());
}

TEST(ZoomableImage, ScrollsOnlyAboveTheFittedZoom)
{
    TestDir dir;
    const FilePath photo = dir.createFile("small.jpg", jpegOf({200, 100}));
    ZoomableImage view(photo);
    view.resize(1000, 700);
    view.show();
    QSignalSpy finished(&view, &ZoomableImage::finishedLoading);
    ASSERT_TRUE(finished.wait(10000));
    // A photo smaller than the view is not enlarged, so its fitted zoom is 1 and it keeps its own
    // 200 × 100.
    EXPECT_EQ(view.displayedSize(), QSize(200, 100));
    // At 1.01 the photo measures about 202 × 101, still far inside the 1000 × 700 view, so scroll
    // bars would only get in the way.
    view.setZoom(1.01);
    EXPECT_EQ(view.scrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Sixteen times 200 × 100 is 3200 × 1600, which overflows the view both ways, so the bars may
    // now appear.
    view.setZoom(16);
    EXPECT_EQ(view.displayedSize(), QSize(3200, 1600));
    EXPECT_EQ(view.scrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

TEST(MediaViewer, KeysPageZoomAndClose)
{
    TestDir dir;
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg"})
        dir.createFile(name, jpegOf({40, 30}));
    ExplorerModel model(dir.path());
    // The listing has to be in before the viewer's labels are checked, as "1 de 3" needs the
    // folder's other files.
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.openInViewer(dir / "a.jpg");
    ShownViewer shown(model);
    MediaViewer &viewer = shown.viewer();
    ASSERT_TRUE(waitUntil([&] { return viewer.hasFocus(); }));
    EXPECT_EQ(viewer.positionLabel()->text(), QStringLiteral("1 de 3"));
    EXPECT_FALSE(viewer.previousButton()->isEnabled());

    QTest::keyClick(&viewer, Qt::Key_Right);
    EXPECT_EQ(model.viewerURL(), dir / "b.jpg");
    EXPECT_EQ(viewer.positionLabel()->text(), QStringLiteral("2 de 3"));
    EXPECT_TRUE(viewer.previousButton()->isEnabled());
    EXPECT_EQ(qobject_cast<ZoomableImage *>(viewer.mediaView())->path(), dir / "b.jpg");

    // Each press multiplies the zoom by 1.25. Twelve presses reach about 14.55 and the thirteenth
    // would give 18.19, so it stops at the limit of 16, shown as 1600%. One step back from there
    // is 1600 / 1.25 = 1280%.
    for (int press = 0; press < 13; ++press)
        QTest::keyClick(&viewer, '+');
    EXPECT_EQ(viewer.zoomTextButton()->text(), QStringLiteral("1600%"));
    QTest::keyClick(&viewer, '-');
    EXPECT_EQ(viewer.zoomTextButton()->text(), QStringLiteral("1280%"));
    QTest::keyClick(&viewer, '0');
    EXPECT_EQ(viewer.zoomTextButton()->text(), QStringLiteral("100%"));
    // The equals key zooms in just as plus does, so on many keyboards Shift is not needed. From 1
    // it gives 1.25, which also leaves a zoom for the next file to reset.
    QTest::keyClick(&viewer, '=');
    EXPECT_EQ(viewer.state().zoom(), 1.25);

    // The filmstrip: one cell per file, a click shows that file.
    ASSERT_TRUE(viewer.filmstrip()->isVisible());
    EXPECT_EQ(viewer.filmstrip()->files().size(), 3);
    // The cell's rectangle is in the viewport's coordinates, so the click goes to the viewport and
    // not to the filmstrip itself.
    const QRect third = viewer.filmstrip()->cellRect(dir / "c.jpg");
    EXPECT_EQ(third.size(), QSize(FilmstripView::cellWidth, FilmstripView::cellHeight));
    QTest::mouseClick(viewer.filmstrip()->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(model.viewerURL(), dir / "c.jpg");
    // Moving to another file drops the 1.25 left by the last key press.
    EXPECT_EQ(viewer.state().zoom(), 1);
    EXPECT_FALSE(viewer.nextButton()->isEnabled());

    QTest::keyClick(&viewer, Qt::Key_Escape);
    EXPECT_FALSE(model.viewerURL());
    // Closing selects the file last shown, not the one the viewer was opened on.
    EXPECT_EQ(model.selection(), QSet<FilePath>{dir / "c.jpg"});
    // The overlay has let go of its viewer, so the reference taken at the start must not be used
    // past this point.
    EXPECT_EQ(shown.overlay.viewer(), nullptr);
}

TEST(MediaViewer, TheToolbarFollowsTheKindOfFile)
{
    TestDir dir;
    dir.createFile("a.jpg", jpegOf({40, 30}));
    // Plain text is enough here: the toolbar follows the kind of file, whether or not it can be
    // played.
    dir.createFile("b.mp4", "not really a video");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.openInViewer(dir / "a.jpg");
    ShownViewer shown(model);
    MediaViewer &viewer = shown.viewer();
    EXPECT_TRUE(viewer.zoomTextButton()->isVisible());
    EXPECT_EQ(viewer.nameLabel()->sizeHint().width() > 0, true);

    // The same button hides the filmstrip and brings it back. Both effects are checked with no
    // wait, so they must happen within the click.
    viewer.toolbarButton("photo.stack")->click();
    EXPECT_FALSE(viewer.filmstrip()->isVisible());
    viewer.toolbarButton("photo.stack")->click();
    EXPECT_TRUE(viewer.filmstrip()->isVisible());

    QTest::keyClick(&viewer, Qt::Key_Right);
    EXPECT_EQ(model.viewerURL(), dir / "b.mp4");
    EXPECT_FALSE(viewer.zoomTextButton()->isVisible());
    EXPECT_EQ(viewer.toolbarButton("minus.magnifyingglass")->isVisible(), false);
    EXPECT_TRUE(viewer.toolbarButton("trash")->isVisible());
    EXPECT_EQ(qobject_cast<ZoomableImage *>(viewer.mediaView()), nullptr);
}

TEST(MediaViewer, DeleteButtonShowsTheNextFileOrCloses)
{
    TestDir dir;
    dir.createFile("a.jpg", jpegOf({40, 30}));
    // Two files cover both outcomes: deleting the first leaves a neighbour to show, deleting the
    // second leaves nothing and closes the viewer.
    dir.createFile("b.jpg", jpegOf({40, 30}));
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.openInViewer(dir / "a.jpg");
    ShownViewer shown(model);
    // The trashing runs as a job: the viewer moves on once the file is in the Trash.
    shown.viewer().toolbarButton("trash")->click();
    ASSERT_TRUE(waitUntil([&] { return model.viewerURL() == dir / "b.jpg"; }));
    // The list of media is waited for separately, as it may shrink at another moment than the
    // viewer moves on. The filmstrip check below depends on it.
    ASSERT_TRUE(waitUntil([&] { return model.mediaURLs().size() == 1; }));
    EXPECT_FALSE(shown.viewer().filmstrip()->isVisible()); // one file left: no filmstrip
    shown.viewer().toolbarButton("trash")->click();
    ASSERT_TRUE(waitUntil([&] { return !model.viewerURL(); }));
    EXPECT_EQ(shown.overlay.viewer(), nullptr);
}

TEST(MediaViewer, OpenInTheDefaultApplicationStartsItOrTellsTheTab)
{
    TestDir dir;
    dir.createFile("a.jpg", jpegOf({40, 30}));
    dir.createFile("b.mp4", "not really a video");
    // A photo viewer is installed; nothing plays videos.
    const test::FakeApplication photos(QStringLiteral("photos"), {QStringLiteral("image/jpeg")});
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.openInViewer(dir / "a.jpg");
    ShownViewer shown(model);

    shown.viewer().toolbarButton("arrow.up.forward.app")->click();
    // One start with one argument: the outer list holds the starts, the inner one the arguments.
    // The path is compared as raw bytes.
    EXPECT_EQ(photos.waitForStarts(1), std::vector<QByteArrayList>{{(dir / "a.jpg").bytes()}});
    EXPECT_EQ(model.alertMessage(), std::nullopt);

    QTest::keyClick(&shown.viewer(), Qt::Key_Right);
    // Asserted, because the next click acts on whichever file is shown and would otherwise start
    // the photo viewer again.
    ASSERT_EQ(model.viewerURL(), dir / "b.mp4");
    shown.viewer().toolbarButton("arrow.up.forward.app")->click();
    // The application is looked for on a worker.
    ASSERT_TRUE(qb::test::waitUntil([&] { return model.alertMessage().has_value(); }));
    EXPECT_EQ(model.alertMessage(), QStringLiteral("Nenhum aplicativo sabe abrir “b.mp4”."));
}

TEST(MediaViewer, VideosOfTheCommonFormatsPlay)
{
    for (const test::TestVideo &video : test::commonVideos) {
        SCOPED_TRACE(video.name);
        // Each format gets its own folder, model and viewer, so no state passes from one video to
        // the next.
        TestDir dir;
        test::writeTestVideo(dir / video.name, video.kind);
        ExplorerModel model(dir.path());
        model.openInViewer(dir / video.name);
        ShownViewer shown(model);
        MediaPlayerView *view = shown.player();
        ASSERT_NE(view, nullptr);
        auto *player = qobject_cast<QMediaPlayer *>(view->player());
        ASSERT_NE(player, nullptr);
        // Nothing here calls play, so a moving position shows both that the viewer starts the
        // video itself and that frames are really being decoded. The generous limit allows for a
        // slow start.
        EXPECT_TRUE(waitUntil([&] { return player->position() > 0; }, 30000)) << "the position never moved";
        EXPECT_FALSE(view->hasFailed());
        EXPECT_FALSE(showsNotice(*view, cannotPlay));
    }
}

TEST(MediaViewer, AFileThatIsNotAVideoShowsTheNoticeOnceThePlayerFails)
{
    TestDir dir;
    dir.createFile("notes.mp4", "only some text, named like a video");
    ExplorerModel model(dir.path());
    model.openInViewer(dir / "notes.mp4");
    ShownViewer shown(model);
    MediaPlayerView *view = shown.player();
    ASSERT_NE(view, nullptr);
    // The player is given the file and has its say before any notice shows.
    auto *player = qobject_cast<QMediaPlayer *>(view->player());
    ASSERT_NE(player, nullptr);
    // Attached after the viewer is built, so it counts only errors reported from here on. The
    // player's failure therefore has to arrive through the event loop, during the wait below.
    QSignalSpy errors(player, &QMediaPlayer::errorOccurred);
    ASSERT_TRUE(waitUntil([&] { return view->hasFailed(); }, 30000));
    EXPECT_GE(errors.count(), 1);
    EXPECT_TRUE(showsNotice(*view, cannotPlay));
    // Nothing to play: the controls stay off, whatever state the player reports next.
    ASSERT_TRUE(qb::test::waitForPostedCall());
    const QList<QToolButton *> buttons = view->findChildren<QToolButton *>();
    // Full screen is the one button allowed to stay enabled, as it does not depend on having
    // something to play. It is told apart by its tooltip, so a change to that text must be made
    // here too.
    EXPECT_TRUE(std::none_of(buttons.cbegin(), buttons.cend(),
        [](QToolButton *button) { return button->isEnabled() && button->toolTip() != QStringLiteral("Tela cheia"); }));
}
