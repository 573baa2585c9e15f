#include "platform/desktop/recently_used_query.h"

#include "platform/desktop/user_folders.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/directory_events.h"
#include "platform/fs/file_status.h"
#include "platform/fs/file_write_events.h"

#include <QPointer>
#include <QTimer>

#include <utility>

namespace qb {

RecentlyUsedQuery::RecentlyUsedQuery(const FilePath &file, const FilePath &home, QObject *parent)
    : QObject(parent), m_file(file.standardized()), m_home(home.standardized()),
      m_folderEvents(new DirectoryEvents(this)), m_fileEvents(new FileWriteEvents(this)), m_throttle(new QTimer(this)),
      m_returnPath(std::make_shared<ReturnPath>(this))
{
    m_throttle->setSingleShot(true);
    connect(m_throttle, &QTimer::timeout, this, [this] { lookAtFile(); });
    connect(m_folderEvents, &DirectoryEvents::changed, this, &RecentlyUsedQuery::fileMayHaveChanged);
    // The folder's watch is added on a worker: once it is there, a change made before
    // it is caught up (the list is read again only if it differs). Without the watch
    // the query could not follow the list: it ends.
    connect(m_folderEvents, &DirectoryEvents::started, this, [this](bool watching) {
        if (watching)
            fileMayHaveChanged();
        else
            fail();
    });
    connect(m_fileEvents, &FileWriteEvents::written, this, &RecentlyUsedQuery::fileMayHaveChanged);
    // The file's watch is added on a worker too: a rewrite made before it took is
    // caught up by one more look, which reads only a version not read yet.
    connect(m_fileEvents, &FileWriteEvents::started, this, [this](bool watching) {
        if (watching)
            fileMayHaveChanged();
    });
}

RecentlyUsedQuery::~RecentlyUsedQuery()
{
    m_returnPath->close();
}

FilePath RecentlyUsedQuery::defaultFile()
{
    return dataHomeFolder().child(QByteArrayLiteral("recently-used.xbel"));
}

void RecentlyUsedQuery::start()
{
    if (m_running)
        return;
    m_running = true;
    m_readVersion.reset();
    m_lookedVersion.reset();
    m_folderEvents->watch(m_file.parent());
    // No list yet is no failure: the folder's events tell when one comes.
    m_fileEvents->watch(m_file);
    lookAtFile(true);
}

void RecentlyUsedQuery::stop()
{
    m_running = false;
    // A look under way is forgotten: its result will not match.
    ++m_lookNumber;
    m_looking = false;
    m_changedWhileLooking = false;
    m_throttle->stop();
    m_folderEvents->stop();
    m_fileEvents->stop();
}

void RecentlyUsedQuery::fail()
{
    if (!m_running)
        return;
    stop();
    Q_EMIT failed();
}

RecentlyUsedQuery::Look RecentlyUsedQuery::lookOnWorker(
    const FilePath &file, const RecentlyUsedRules &rules, bool first, const std::optional<Version> &read)
{
    Look look;
    if (first) {
        const std::optional<FileStatus> folder = statPath(file.parent(), FollowLinks::yes);
        look.folderExists = folder && folder->isDirectory();
        if (!look.folderExists)
            return look;
    }
    if (const std::optional<FileStatus> status = statPath(file, FollowLinks::yes)) {
        look.version = Version{status->device, status->inode, status->size, qint64(status->modified.tv_sec),
            qint64(status->modified.tv_nsec)};
    }
    // The first look reads even a missing list: the query starts with what there is.
    if (first || look.version != read)
        look.entries = readRecentlyUsed(file, rules);
    return look;
}

void RecentlyUsedQuery::fileMayHaveChanged()
{
    if (!m_running)
        return;
    if (m_looking) {
        m_changedWhileLooking = true;
        return;
    }
    const qint64 since = m_sinceLastLook.isValid() ? m_sinceLastLook.elapsed() : minimumIntervalMs;
    if (since >= minimumIntervalMs)
        lookAtFile();
    else if (!m_throttle->isActive())
        m_throttle->start(int(minimumIntervalMs - since));
}

void RecentlyUsedQuery::lookAtFile(bool first)
{
    if (!m_running)
        return;
    m_looking = true;
    m_sinceLastLook.start();
    const quint64 number = ++m_lookNumber;
    runDetached(
        m_returnPath,
        [file = m_file, rules = recentFileRules(m_home), first, read = m_readVersion] {
            return lookOnWorker(file, rules, first, read);
        },
        [self = QPointer(this), number, first](Look look) {
            if (self)
                self->lookEnded(number, first, std::move(look));
        });
}

void RecentlyUsedQuery::lookEnded(quint64 number, bool first, Look look)
{
    if (number != m_lookNumber || !m_running)
        return;
    m_looking = false;
    if (!look.folderExists) {
        fail();
        return;
    }
    // A list renamed over the old one is a new inode: it is watched for rewrites too.
    // Gone again already: the folder's events tell when it comes back.
    const auto identity = [](const std::optional<Version> &version) {
        return version ? std::pair(version->device, version->inode) : std::pair(dev_t(0), ino_t(0));
    };
    if (!first && look.version && identity(look.version) != identity(m_lookedVersion))
        m_fileEvents->watch(m_file);
    m_lookedVersion = look.version;
    if (look.entries) {
        m_readVersion = look.version;
        ++m_readingsTaken;
        Q_EMIT harvested(*look.entries);
        // Stopped from a receiver of the signal.
        if (!m_running)
            return;
    }
    if (std::exchange(m_changedWhileLooking, false))
        fileMayHaveChanged();
}

} // namespace qb
