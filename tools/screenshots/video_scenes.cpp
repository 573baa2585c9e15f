#include "scene_groups.h"
#include "scene_support.h"

#include "model/explorer_model.h"
#include "views/files/media_player_view.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMediaPlayer>
#include <QProcess>
#include <QThread>

#include <cstdio>

namespace qb::scenes {

namespace {

// A few seconds of GStreamer's moving ball, encoded as a camera or the web would. The
// ball moves over a coloured ground: on the pattern's own black ground, the frame a
// thumbnail takes a second in is black, and the filmstrip's cell looks empty.
bool writeVideo(const QString &path, const QString &encoder, QRgb ground)
{
    const QString pipeline =
        QStringLiteral("videotestsrc pattern=ball background-color=%3 num-buffers=150 ! "
                       "video/x-raw,width=640,height=360,framerate=25/1 ! %1 ! filesink location=\"%2\"")
            .arg(encoder, path)
            .arg(ground);
    QStringList arguments{QStringLiteral("-q")};
    arguments += QProcess::splitCommand(pipeline);
    const bool made = QProcess::execute(QStringLiteral("gst-launch-1.0"), arguments) == 0;
    if (!made)
        std::printf("FAILED to make %s (gst-launch-1.0 with %s)\n", qPrintable(path), qPrintable(encoder));
    return made;
}

} // namespace

// A video playing in the media viewer, over a folder that also holds a WebM and a photo,
// so the filmstrip shows the videos' frames with their badge.
bool takeVideoScenes(const QString &root, const QString &output)
{
    const QString folder = root + "/Vídeos";
    QDir().mkpath(folder);
    const QString playing = folder + "/Passeio de bicicleta.mp4";
    if (!writeVideo(playing, QStringLiteral("x264enc ! mp4mux"), qRgb(31, 111, 139))
        || !writeVideo(folder + "/Pôr do sol.webm", QStringLiteral("vp9enc ! webmmux"), qRgb(192, 80, 42)))
        return false;
    writePicture(folder + "/Praia.jpg", {1200, 800}, QColor(255, 140, 60), QColor(90, 40, 140));

    ExplorerModel model(pathOf(folder));
    QMainWindow window;
    showTabView(window, model, QSize(1180, 720));
    model.openInViewer(pathOf(playing));
    // Caught a second into the clip, with its controls showing how far it has played.
    QDeadlineTimer limit(15000);
    const auto position = [&window] {
        auto *player = window.findChild<MediaPlayerView *>();
        auto *media = player ? qobject_cast<QMediaPlayer *>(player->player()) : nullptr;
        return media ? media->position() : qint64(0);
    };
    while (!limit.hasExpired() && position() < 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return save(window, output, QStringLiteral("video-playing")) && position() > 0;
}

} // namespace qb::scenes
