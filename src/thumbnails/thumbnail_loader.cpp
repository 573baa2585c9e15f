#include "thumbnails/thumbnail_loader.h"

#include "items/media_types.h"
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
    m_queue.push_back({key, item.url, qRound(size * devicePixelRatio), isVideoFile(item), std::move(stillWanted)});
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
        const QByteArray key = request.key;
        const FilePath path = request.path;
        const int pixelSize = request.pixelSize;
        const bool video = request.video;
        m_pool.start([loader, key, path, pixelSize, video] {
            QImage image = sharedCacheThumbnail(path, pixelSize);
            if (image.isNull() && !video)
                image = decodedImageThumbnail(path, pixelSize);
            QObject *context = loader.data();
            if (!context)
                return;
            QMetaObject::invokeMethod(
                context,
                [loader, key, path, pixelSize, video, image] {
                    if (!loader)
                        return;
                    --loader->m_running;
                    const Request done{key, path, pixelSize, video, {}};
                    if (image.isNull() && video) {
                        loader->m_videoQueue.push_back(done);
                        loader->dispatchVideo();
                    } else {
                        loader->finished(done, image);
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
        m_grabber->grab(request.path, request.pixelSize, [this, request](const QImage &image) {
            --m_videoRunning;
            finished(request, image);
            dispatchVideo();
        });
    }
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
