#include "platform/desktop/recently_used_query.h"

#include "platform/desktop/user_folders.h"
#include "platform/fs/directory_events.h"
#include "platform/fs/file_status.h"
#include "platform/fs/file_write_events.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

namespace qb {

namespace {

// Readings run here, one at a time. The pool lives on the main thread as a child of
// the application and outlives its tasks, so they queue their results to it.
QThreadPool *readingPool()
{
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setObjectName(QStringLiteral("recently used files"));
        pool->setMaxThreadCount(1);
    }
    return pool;
}

} // namespace

RecentlyUsedQuery::RecentlyUsedQuery(const FilePath &file, const FilePath &home, QObject *parent)
    : QObject(parent), m_file(file.standardized()), m_home(home.standardized()),
      m_folderEvents(new DirectoryEvents(this)), m_fileEvents(new FileWriteEvents(this)), m_throttle(new QTimer(this))
{
    m_throttle->setSingleShot(true);
    connect(m_throttle, &QTimer::timeout, this, &RecentlyUsedQuery::lookAtFile);
    connect(m_folderEvents, &DirectoryEvents::changed, this, &RecentlyUsedQuery::fileMayHaveChanged);
    // The folder's watch is added on a worker: once it is there, a change made before
    // it is caught up (the list is read again only if it differs). Without the watch
    // the query could not follow the list: it ends.
    connect(m_folderEvents, &DirectoryEvents::started, this, [this](bool watching) {
        if (watching)
            fileMayHaveChanged();
        else
            stop();
    });
    connect(m_fileEvents, &FileWriteEvents::written, this, &RecentlyUsedQuery::fileMayHaveChanged);
    // The file's watch is added on a worker too: a rewrite made before it took is
    // caught up. Only a version not read yet is looked at again, which watches once
    // more: an unchanged file ends there.
    connect(m_fileEvents, &FileWriteEvents::started, this, [this](bool watching) {
        if (watching && m_running && currentVersion() != m_readVersion)
            fileMayHaveChanged();
    });
}

RecentlyUsedQuery::~RecentlyUsedQuery() = default;

FilePath RecentlyUsedQuery::defaultFile()
{
    return dataHomeFolder().child(QByteArrayLiteral("recently-used.xbel"));
}

bool RecentlyUsedQuery::start()
{
    if (m_running)
        return true;
    const std::optional<FileStatus> folder = statPath(m_file.parent(), FollowLinks::yes);
    if (!folder || !folder->isDirectory())
        return false;
    m_folderEvents->watch(m_file.parent());
    m_running = true;
    // No list yet is no failure: the folder's events tell when one comes.
    m_fileEvents->watch(m_file);
    startReading();
    return true;
}

void RecentlyUsedQuery::stop()
{
    m_running = false;
    // A reading under way is forgotten: its result will not match.
    ++m_readingNumber;
    m_reading = false;
    m_changedWhileReading = false;
    m_throttle->stop();
    m_folderEvents->stop();
    m_fileEvents->stop();
}

std::optional<RecentlyUsedQuery::Version> RecentlyUsedQuery::currentVersion() const
{
    const std::optional<FileStatus> status = statPath(m_file, FollowLinks::yes);
    if (!status)
        return std::nullopt;
    return Version{
        status->device, status->inode, status->size, qint64(status->modified.tv_sec), qint64(status->modified.tv_nsec)};
}

void RecentlyUsedQuery::fileMayHaveChanged()
{
    if (!m_running)
        return;
    if (m_reading) {
        m_changedWhileReading = true;
        return;
    }
    const qint64 since = m_sinceLastReading.isValid() ? m_sinceLastReading.elapsed() : minimumIntervalMs;
    if (since >= minimumIntervalMs)
        lookAtFile();
    else if (!m_throttle->isActive())
        m_throttle->start(int(minimumIntervalMs - since));
}

void RecentlyUsedQuery::lookAtFile()
{
    if (!m_running)
        return;
    // A list renamed over the old one is a new inode: watch it for rewrites too. Gone
    // again already: the folder's events tell when it comes back.
    m_fileEvents->watch(m_file);
    if (currentVersion() != m_readVersion)
        startReading();
}

void RecentlyUsedQuery::startReading()
{
    m_reading = true;
    m_readVersion = currentVersion();
    m_sinceLastReading.start();
    ++m_readingsStarted;
    const quint64 number = ++m_readingNumber;
    QThreadPool *pool = readingPool();
    QPointer<RecentlyUsedQuery> query(this);
    const FilePath file = m_file;
    const RecentlyUsedRules rules = recentFileRules(m_home);
    pool->start([pool, query, file, rules, number] {
        std::vector<RecentlyUsedEntry> entries = readRecentlyUsed(file, rules);
        QMetaObject::invokeMethod(
            pool,
            [query, number, entries = std::move(entries)]() mutable {
                if (query)
                    query->readingEnded(number, std::move(entries));
            },
            Qt::QueuedConnection);
    });
}

void RecentlyUsedQuery::readingEnded(quint64 number, std::vector<RecentlyUsedEntry> entries)
{
    if (number != m_readingNumber || !m_running)
        return;
    m_reading = false;
    Q_EMIT harvested(entries);
    if (std::exchange(m_changedWhileReading, false))
        fileMayHaveChanged();
}

} // namespace qb
