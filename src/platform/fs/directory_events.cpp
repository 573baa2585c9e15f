#include "platform/fs/directory_events.h"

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

DirectoryEvents::DirectoryEvents(QObject *parent) : QObject(parent), m_returnPath(std::make_shared<ReturnPath>(this))
{
}

DirectoryEvents::~DirectoryEvents()
{
    m_returnPath->close();
    stop();
}

void DirectoryEvents::watch(const FilePath &folder)
{
    stop();
    const quint64 request = ++m_request;
    m_folder = folder;
    UniqueFd fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    // The worker adds the watch through a descriptor of its own: should the folder's
    // mount hang, the instance lives until the call returns however soon this watch
    // ends, and then goes with its watch.
    auto workerFd = std::make_shared<UniqueFd>(fd ? ::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0) : -1);
    if (!*workerFd) {
        const int error = errno;
        m_starting = true;
        // Reported as late as any answer, so that the caller sees one order.
        m_returnPath->post([self = QPointer(this), request, error] {
            if (self)
                self->addedOnWorker(request, error);
        });
        return;
    }
    m_fd = std::move(fd);
    m_starting = true;
    // Events queue in the instance as soon as the watch is added, in the kernel's order.
    m_notifier = new QSocketNotifier(m_fd.get(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &DirectoryEvents::readEvents);
    runDetached(
        m_returnPath,
        [workerFd, folder] {
            constexpr uint32_t mask =
                IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
            const int error = ::inotify_add_watch(workerFd->get(), folder.c_str(), mask) < 0 ? errno : 0;
            workerFd->reset();
            return error;
        },
        [self = QPointer(this), request](int error) {
            if (self)
                self->addedOnWorker(request, error);
        });
}

void DirectoryEvents::addedOnWorker(quint64 request, int error)
{
    // The answer of a watch ended since, or replaced by another.
    if (request != m_request || !m_starting)
        return;
    m_starting = false;
    if (error != 0) {
        qCWarning(platformLog, "cannot watch %s: %s", m_folder.c_str(), std::strerror(error));
        stop();
    }
    Q_EMIT started(error == 0);
}

void DirectoryEvents::stop()
{
    m_starting = false;
    if (m_notifier) {
        // stop() may run inside the notifier's own signal, so it goes later.
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
        m_notifier = nullptr;
    }
    m_fd.reset();
}

void DirectoryEvents::readEvents()
{
    bool any = false;
    bool watchDropped = false;
    drainInotifyEvents(m_fd.get(), [&](std::uint32_t mask) {
        // A folder moved away keeps its watch in the kernel, which would then
        // follow it elsewhere and miss whatever takes its path: the watch ends as
        // it does when the folder is deleted, so that the path is watched anew.
        if (mask & (IN_IGNORED | IN_MOVE_SELF))
            watchDropped = true;
        any = true;
    });
    if (watchDropped)
        stop();
    if (any)
        Q_EMIT changed();
}

} // namespace qb
