#include "platform/fs/directory_events.h"

#include "platform/fs/inotify_events.h"
#include "platform/log/platform_logging.h"

#include <QSocketNotifier>

#include <sys/inotify.h>

#include <cerrno>
#include <cstring>

namespace qb {

DirectoryEvents::DirectoryEvents(QObject *parent) : QObject(parent)
{
}

DirectoryEvents::~DirectoryEvents()
{
    stop();
}

bool DirectoryEvents::watch(const FilePath &folder)
{
    stop();
    UniqueFd fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!fd) {
        qCWarning(platformLog, "cannot watch %s: %s", folder.c_str(), std::strerror(errno));
        return false;
    }
    constexpr uint32_t mask =
        IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
    if (::inotify_add_watch(fd.get(), folder.c_str(), mask) < 0) {
        qCWarning(platformLog, "cannot watch %s: %s", folder.c_str(), std::strerror(errno));
        return false;
    }
    m_fd = std::move(fd);
    m_notifier = new QSocketNotifier(m_fd.get(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &DirectoryEvents::readEvents);
    return true;
}

void DirectoryEvents::stop()
{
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
