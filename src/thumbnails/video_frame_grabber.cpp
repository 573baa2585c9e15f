#include "thumbnails/video_frame_grabber.h"

#include "platform/fs/file_reading.h"
#include "thumbnails/thumbnails_logging.h"

#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace qb {

VideoFrameGrabber::VideoFrameGrabber(QObject *parent) : QObject(parent)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(defaultTimeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, [this] { finish({}); });
}

VideoFrameGrabber::~VideoFrameGrabber()
{
    // Nobody waits for an answer any more.
    m_done = nullptr;
}

void VideoFrameGrabber::grab(const FilePath &video, int pixelSize, std::function<void(const QImage &)> done)
{
    finish({});
    m_done = std::move(done);
    m_pixelSize = pixelSize;
    m_wantedPosition = 0;
    // Every file goes to the player, which alone knows what its plug-ins decode: Qt's
    // list of decodable formats names only a few containers under GStreamer.
    m_file = openRegularFileForReading(video);
    if (!m_file) {
        QMetaObject::invokeMethod(
            this, [this] { finish({}); }, Qt::QueuedConnection);
        return;
    }
    // A fresh player per video: a player that failed once keeps its error state.
    m_player = new QMediaPlayer(this);
    m_sink = new QVideoSink(m_player);
    m_player->setVideoSink(m_sink);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &VideoFrameGrabber::frameArrived);
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &text) {
        qCWarning(thumbnailsLog) << "no video frame:" << text;
        finish({});
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia) {
            finish({});
        } else if (status == QMediaPlayer::LoadedMedia) {
            // The very first frame is often black: take one a second in when there is room.
            if (m_player->duration() > 3000 && m_player->isSeekable()) {
                m_wantedPosition = 1000;
                m_player->setPosition(m_wantedPosition);
            }
            m_player->play();
        }
    });
    m_timeout.start();
    // The raw path reaches the player through the descriptor, whatever bytes it holds.
    m_player->setSource(QUrl::fromLocalFile(QStringLiteral("/proc/self/fd/%1").arg(m_file.get())));
}

void VideoFrameGrabber::frameArrived(const QVideoFrame &frame)
{
    if (!m_done || !frame.isValid() || (m_wantedPosition > 0 && m_player->position() < m_wantedPosition / 2))
        return;
    const QImage image = frame.toImage();
    if (image.isNull())
        return;
    finish(image.width() > m_pixelSize || image.height() > m_pixelSize
            ? image.scaled(m_pixelSize, m_pixelSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : image);
}

void VideoFrameGrabber::finish(const QImage &image)
{
    m_timeout.stop();
    if (m_player) {
        m_player->disconnect(this);
        m_sink->disconnect(this);
        m_player->stop();
        m_player->deleteLater();
        m_player = nullptr;
        m_sink = nullptr;
    }
    m_file.reset();
    if (auto done = std::exchange(m_done, nullptr))
        done(image);
}

} // namespace qb
