#include "thumbnails/video_frame_grabber.h"

#include "platform/fs/file_reading.h"
#include "platform/system/feature_module.h"
#include "thumbnails/thumbnails_logging.h"
#include "thumbnails/video_frame_module.h"

#include <QPointer>
#include <QUrl>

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
    // Every file goes to the player, which alone knows what its plug-ins decode: Qt's
    // list of decodable formats names only a few containers under GStreamer.
    m_file = openRegularFileForReading(video);
    auto *module = m_file ? featureModuleAs<VideoFrameModule>("media") : nullptr;
    if (!module) {
        QMetaObject::invokeMethod(
            this, [this] { finish({}); }, Qt::QueuedConnection);
        return;
    }
    // The raw path reaches the player through the descriptor, whatever bytes it holds.
    const QUrl source = QUrl::fromLocalFile(QStringLiteral("/proc/self/fd/%1").arg(m_file.get()));
    QPointer<VideoFrameGrabber> guard(this);
    m_grab = module->grabFrame(source, [guard](const QImage &frame, const QString &failure) {
        if (!guard)
            return;
        if (frame.isNull())
            qCWarning(thumbnailsLog) << "no video frame:" << failure;
        const int side = guard->m_pixelSize;
        guard->finish(frame.width() > side || frame.height() > side
                ? frame.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                : frame);
    });
    // Timed from here: the first player of the process starts the media back end, which
    // may take longer than a frame.
    m_timeout.start();
}

void VideoFrameGrabber::finish(const QImage &image)
{
    m_timeout.stop();
    m_grab.reset();
    m_file.reset();
    if (auto done = std::exchange(m_done, nullptr))
        done(image);
}

} // namespace qb
