#include "platform/fs/file_write_events.h"

#include "platform/fs/detached_work.h"
#include "platform/fs/inotify_events.h"
#include "platform/log/platform_logging.h"

#include <QPointer>
#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/inotify.h>

#include <cerrno>
#include <cstring>

namespace qb {

FileWriteEvents::FileWriteEvents(QObject *parent) : QObject(parent), m_returnPath(std::make_shared<ReturnPath>(this))
{
}

FileWriteEvents::~FileWriteEvents()
{
    m_returnPath->close();
    stop();
}

void FileWriteEvents::watch(const FilePath &file)
{
    const quint64 generation = m_generation;
    const quint64 call = m_callsAsked++;
    const auto failLater = [this, generation, call, file](int error) {
        // Reported as late as any answer, so that the caller sees one order.
        m_returnPath->post([self = QPointer(this), generation, call, file, error] {
            if (self)
                self->addedOnWorker(generation, call, file, error);
        });
    };
    if (!m_fd) {
        UniqueFd fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
        if (!fd) {
            failLater(errno);
            return;
        }
        m_fd = std::move(fd);
        m_notifier = new QSocketNotifier(m_fd.get(), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &FileWriteEvents::readEvents);
    }
    // The worker adds the watch through a descriptor of its own: should the file's
    // mount hang, the instance lives until the call returns however soon the watches
    // end, and then goes with its watch.
    auto workerFd = std::make_shared<UniqueFd>(::fcntl(m_fd.get(), F_DUPFD_CLOEXEC, 0));
    if (!*workerFd) {
        failLater(errno);
        return;
    }
    runDetached(
        m_returnPath,
        [workerFd, file] {
            // The same inode added again keeps its one watch.
            const int error = ::inotify_add_watch(workerFd->get(), file.c_str(), IN_CLOSE_WRITE) < 0 ? errno : 0;
            workerFd->reset();
            return error;
        },
        [self = QPointer(this), generation, call, file](int error) {
            if (self)
                self->addedOnWorker(generation, call, file, error);
        });
}

void FileWriteEvents::addedOnWorker(quint64 generation, quint64 call, const FilePath &file, int error)
{
    if (generation != m_generation)
        return;
    if (error != 0)
        qCWarning(platformLog, "cannot watch %s: %s", file.c_str(), std::strerror(error));
    // Workers finish in any order; the answers leave in the order of the calls.
    m_answersWaiting.emplace(call, error == 0);
    QPointer self(this);
    for (auto next = m_answersWaiting.find(m_callsAnswered); next != m_answersWaiting.end();
         next = m_answersWaiting.find(m_callsAnswered)) {
        const bool watching = next->second;
        m_answersWaiting.erase(next);
        ++m_callsAnswered;
        Q_EMIT started(watching);
        // A receiver may have stopped the watches (the rest are dropped) or deleted us.
        if (!self || generation != m_generation)
            return;
    }
}

void FileWriteEvents::stop()
{
    ++m_generation;
    m_answersWaiting.clear();
    m_callsAnswered = m_callsAsked;
    if (m_notifier) {
        // stop() may run inside the notifier's own signal, so it goes later.
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
        m_notifier = nullptr;
    }
    m_fd.reset();
}

void FileWriteEvents::readEvents()
{
    bool written = false;
    // IN_IGNORED only says that a replaced file's watch ended.
    drainInotifyEvents(m_fd.get(), [&](std::uint32_t mask) { written = written || (mask & IN_CLOSE_WRITE); });
    if (written)
        Q_EMIT this->written();
}

} // namespace qb
