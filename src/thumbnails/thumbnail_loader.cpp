#include "thumbnails/thumbnail_loader.h"

#include "items/media_types.h"
#include "platform/desktop/shared_thumbnails.h"
#include "thumbnails/thumbnail_cache.h"
#include "thumbnails/thumbnail_generator.h"
#include "thumbnails/thumbnails_logging.h"
#include "thumbnails/video_frame_grabber.h"

#include <QCoreApplication>
#include <QPointer>

namespace qb {

ThumbnailLoader &ThumbnailLoader::shared()
{
    // Owned by the application, so that its threads are done before the process ends.
    static QPointer<ThumbnailLoader> instance;
    if (!instance)
        instance = new ThumbnailLoader(QCoreApplication::instance());
    return *instance;
}

ThumbnailLoader::ThumbnailLoader(QObject *parent) : QObject(parent), m_grabber(new VideoFrameGrabber(this))
{
    // Decoding is memory-bound as much as it is CPU-bound; a few threads keep the
    // visible cells coming without starving the rest of the program.
    m_pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 1, 4));
}

ThumbnailLoader::~ThumbnailLoader()
{
    m_queue.clear();
    m_pool.waitForDone();
}

void ThumbnailLoader::setVideoTimeout(int milliseconds)
{
    m_grabber->setTimeout(milliseconds);
}

std::optional<QImage> ThumbnailLoader::thumbnail(
    const FileItem &item, qreal size, qreal devicePixelRatio, std::function<bool()> stillWanted)
{
    if (item.isDirectory)
        return std::nullopt;
    const QByteArray key = ThumbnailCache::key(item, size);
    if (std::optional<QImage> cached = ThumbnailCache::shared().image(key))
        return cached;
    if (m_pending.contains(key) || m_failed.contains(key))
        return std::nullopt;
    m_pending.insert(key);
    const ThumbnailSource source = isVideoFile(item) ? ThumbnailSource::video
        : isImageOrVideoFile(item)                   ? ThumbnailSource::image
                                                     : ThumbnailSource::other;
    m_queue.push_back({key, item.url, qRound(size * devicePixelRatio), source, std::move(stillWanted), {}});
    dispatch();
    return std::nullopt;
}

void ThumbnailLoader::dispatch()
{
    while (m_running < m_pool.maxThreadCount() && !m_queue.empty()) {
        Request request = std::move(m_queue.back());
        m_queue.pop_back();
        if (request.stillWanted && !request.stillWanted()) {
            m_pending.remove(request.key);
            continue;
        }
        ++m_running;
        // The worker gets plain values only: the request's wish test stays on this thread.
        QPointer<ThumbnailLoader> loader(this);
        request.stillWanted = {};
        m_pool.start([loader, request] {
            const FileThumbnail made = makeFileThumbnail(request.path, request.pixelSize, request.source);
            QObject *context = loader.data();
            if (!context)
                return;
            QMetaObject::invokeMethod(
                context,
                [loader, request, made] {
                    if (!loader)
                        return;
                    --loader->m_running;
                    if (made.needsVideoFrame) {
                        Request video = request;
                        video.subject = made.subject;
                        loader->m_videoQueue.push_back(video);
                        loader->dispatchVideo();
                    } else {
                        loader->finished(request, made.image);
                    }
                    loader->dispatch();
                },
                Qt::QueuedConnection);
        });
    }
}

void ThumbnailLoader::dispatchVideo()
{
    while (m_videoRunning == 0 && !m_videoQueue.empty()) {
        Request request = std::move(m_videoQueue.back());
        m_videoQueue.pop_back();
        if (request.stillWanted && !request.stillWanted()) {
            m_pending.remove(request.key);
            continue;
        }
        ++m_videoRunning;
        // Grabbed at the side of the shared cache's folder, which then receives it.
        const int side = request.subject && request.subject->shared
            ? std::max(request.pixelSize, sharedThumbnailSide(request.pixelSize))
            : request.pixelSize;
        m_grabber->grab(request.path, side, [this, request](const QImage &frame) {
            --m_videoRunning;
            videoFrameArrived(request, frame);
            dispatchVideo();
        });
    }
}

void ThumbnailLoader::videoFrameArrived(const Request &request, const QImage &frame)
{
    // A video that gives no frame is not recorded as failed: the time-out or a missing
    // decoder of the media back end says nothing lasting about the file.
    if (!frame.isNull() && request.subject) {
        const ThumbnailSubject subject = *request.subject;
        const int pixelSize = request.pixelSize;
        m_pool.start([subject, pixelSize, frame] { storeSharedThumbnail(subject, pixelSize, frame); });
    }
    finished(request, fittedThumbnail(frame, request.pixelSize));
}

void ThumbnailLoader::finished(const Request &request, const QImage &image)
{
    m_pending.remove(request.key);
    if (image.isNull()) {
        qCWarning(thumbnailsLog, "no thumbnail for %s", request.path.c_str());
        // Not cached: a later showing of the cell asks again.
        m_failed.insert(request.key);
        Q_EMIT thumbnailFailed(request.key);
        return;
    }
    ThumbnailCache::shared().insert(request.key, image);
    Q_EMIT thumbnailReady(request.key);
}

} // namespace qb
