#include "search/search_engine.h"

#include "platform/fs/cancel_flag.h"
#include "platform/index/metadata_index.h"
#include "search/search_sources.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

namespace qb {

namespace {

// The pool every search's workers run on, apart from copying, thumbnails and walks.
// It lives on the main thread as a child of the application, which also makes it the
// object the workers queue their deliveries to: it outlives every task it runs (its
// destructor waits for them), so a queued call is never posted to a deleted object.
QThreadPool *searchThreadPool()
{
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setObjectName(QStringLiteral("search"));
        // Two workers per search; a cancelled search's workers may still be winding down.
        pool->setMaxThreadCount(std::max(4, QThread::idealThreadCount()));
    }
    return pool;
}

// Runs `call` later on the main thread (the pool's thread).
void postToMainThread(QThreadPool *pool, std::function<void()> call)
{
    QMetaObject::invokeMethod(pool, std::move(call), Qt::QueuedConnection);
}

} // namespace

// A worker's way back to its engine: every call is queued to the main thread, tagged
// with the search's generation, and dropped there when the engine is gone.
struct SearchEngine::Delivery {
    QThreadPool *pool;
    QPointer<SearchEngine> engine;
    qint64 generation;

    void results(QList<FileItem> batch) const
    {
        postToMainThread(pool, [engine = engine, batch = std::move(batch), generation = generation] {
            if (engine)
                engine->deliver(batch, generation);
        });
    }
    void finished() const
    {
        postToMainThread(pool, [engine = engine, generation = generation] {
            if (engine)
                engine->sourceFinished(generation);
        });
    }
};

SearchEngine::SearchEngine(QObject *parent) : SearchEngine(MetadataIndex::shared(), parent)
{
}

SearchEngine::SearchEngine(std::shared_ptr<MetadataIndex> index, QObject *parent)
    : QObject(parent), m_index(std::move(index)), m_cancelled(std::make_shared<CancelFlag>())
{
}

SearchEngine::~SearchEngine()
{
    m_cancelled->cancel();
}

void SearchEngine::start(const SearchQuery &query, const FilePath &root, const Options &options)
{
    cancel();
    auto request = std::make_shared<SearchRequest>();
    request->query = query;
    request->root = root.standardized();
    request->includeSubfolders = options.includeSubfolders;
    request->showHidden = options.showHidden;
    request->includeContents = options.includeContents;
    m_request = std::move(request);
    m_cancelled = std::make_shared<CancelFlag>();
    m_pending = 0;
    ++m_generation;
    startSpotlight();
    startScan();
}

void SearchEngine::cancel()
{
    ++m_generation;
    m_cancelled->cancel();
    m_pending = 0;
}

void SearchEngine::startSpotlight()
{
    if (!m_index)
        return;
    ++m_pending;
    const Delivery delivery{searchThreadPool(), this, m_generation};
    delivery.pool->start([delivery, index = m_index, request = m_request, cancelled = m_cancelled] {
        const IndexRequest indexRequest{
            request->query.spotlightPredicate(request->includeContents), request->root, maxResultsPerSource};
        qint64 taken = 0;
        // Refused or not, the source is done when this returns; the walk runs on.
        index->run(
            indexRequest, [&] { return cancelled->isCancelled(); },
            [&](std::vector<FilePath> paths) {
                taken += qint64(paths.size());
                QList<FileItem> kept = keptIndexAnswers(paths, *request);
                if (cancelled->isCancelled())
                    return false;
                if (!kept.isEmpty())
                    delivery.results(std::move(kept));
                return taken < maxResultsPerSource;
            });
        if (!cancelled->isCancelled())
            delivery.finished();
    });
}

void SearchEngine::startScan()
{
    ++m_pending;
    const Delivery delivery{searchThreadPool(), this, m_generation};
    delivery.pool->start([delivery, request = m_request, cancelled = m_cancelled] {
        ScanLimits limits;
        limits.maxMatches = maxResultsPerSource;
        scanTree(*request, limits, *cancelled, [&](QList<FileItem> batch) { delivery.results(std::move(batch)); });
        if (!cancelled->isCancelled())
            delivery.finished();
    });
}

void SearchEngine::deliver(const QList<FileItem> &batch, qint64 generation)
{
    if (generation != m_generation || batch.isEmpty() || !onResults)
        return;
    onResults(batch);
}

void SearchEngine::sourceFinished(qint64 generation)
{
    if (generation != m_generation)
        return;
    if (--m_pending > 0)
        return;
    m_pending = 0;
    if (onFinished)
        onFinished();
}

} // namespace qb
