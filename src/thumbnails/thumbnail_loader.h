#pragma once

#include "items/file_item.h"
#include "thumbnails/thumbnail_generator.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QThreadPool>

#include <deque>
#include <functional>
#include <optional>

namespace qb {

class VideoFrameGrabber;

// Makes the thumbnails the file views draw and keeps them in ThumbnailCache::shared().
// Main thread only; the work runs on its own pool of at most maxThreads threads (the
// desktop's shared thumbnail cache, then the image itself decoded and added to that
// cache), video frames one at a time through VideoFrameGrabber.
//
// Views ask for the cells they paint, so only visible cells ask. Requests wait in a
// queue served newest first; one that is no longer wanted when its turn comes (its
// cell scrolled away) is dropped, and asked for again when the cell shows again.
class ThumbnailLoader final : public QObject {
    Q_OBJECT

public:
    static ThumbnailLoader &shared();

    explicit ThumbnailLoader(QObject *parent = nullptr);
    ~ThumbnailLoader() override;

    // The item's thumbnail at `size` points when the cache holds it. Otherwise nothing,
    // and a request starts unless one is on its way or this one failed since the last
    // forgetFailures. Folders get none and cause no request. `stillWanted` is asked
    // when the request's turn comes; empty means always.
    std::optional<QImage> thumbnail(
        const FileItem &item, qreal size, qreal devicePixelRatio, std::function<bool()> stillWanted = {});

    // Failed requests may be tried again (their cells showed anew).
    void forgetFailures() { m_failed.clear(); }
    // Requests waiting or running.
    int pendingCount() const { return int(m_queue.size()) + m_running + int(m_videoQueue.size()) + m_videoRunning; }

    int maxThreads() const { return m_pool.maxThreadCount(); }
    void setVideoTimeout(int milliseconds);

Q_SIGNALS:
    // A thumbnail is in the cache under `key` (ThumbnailCache::key).
    void thumbnailReady(const QByteArray &key);
    // No thumbnail could be made for `key`; the item keeps its icon.
    void thumbnailFailed(const QByteArray &key);

private:
    struct Request {
        QByteArray key;
        FilePath path;
        int pixelSize = 0;
        ThumbnailSource source = ThumbnailSource::other;
        std::function<bool()> stillWanted;
        std::optional<ThumbnailSubject> subject; // once a worker has looked at the file
    };

    void dispatch();
    void dispatchVideo();
    void finished(const Request &request, const QImage &image);
    void videoFrameArrived(const Request &request, const QImage &frame);

    QThreadPool m_pool;
    std::deque<Request> m_queue;
    std::deque<Request> m_videoQueue;
    int m_running = 0;
    int m_videoRunning = 0;
    QSet<QByteArray> m_pending; // queued or running
    QSet<QByteArray> m_failed;
    VideoFrameGrabber *m_grabber = nullptr;
};

} // namespace qb
