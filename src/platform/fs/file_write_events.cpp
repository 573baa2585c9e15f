#include "platform/fs/file_write_events.h"

#include "platform/fs/inotify_events.h"
#include "platform/log/platform_logging.h"

#include <QSocketNotifier>

#include <sys/inotify.h>

#include <cerrno>
#include <cstring>

namespace qb {

FileWriteEvents::FileWriteEvents(QObject *parent) : QObject(parent)
{
}

FileWriteEvents::~FileWriteEvents()
{
    stop();
}

bool FileWriteEvents::watch(const FilePath &file)
{
    if (!m_fd) {
        UniqueFd fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
        if (!fd) {
            qCWarning(platformLog, "cannot watch %s: %s", file.c_str(), std::strerror(errno));
            return false;
        }
        m_fd = std::move(fd);
        m_notifier = new QSocketNotifier(m_fd.get(), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &FileWriteEvents::readEvents);
    }
    // The same inode added again keeps its one watch.
    if (::inotify_add_watch(m_fd.get(), file.c_str(), IN_CLOSE_WRITE) < 0) {
        qCWarning(platformLog, "cannot watch %s: %s", file.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

void FileWriteEvents::stop()
{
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
