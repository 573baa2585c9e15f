#include "platform/fs/file_write_events.h"

#include <QSocketNotifier>

#include <sys/inotify.h>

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
        if (!fd)
            return false;
        m_fd = std::move(fd);
        m_notifier = new QSocketNotifier(m_fd.get(), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &FileWriteEvents::readEvents);
    }
    // The same inode added again keeps its one watch.
    return ::inotify_add_watch(m_fd.get(), file.c_str(), IN_CLOSE_WRITE) >= 0;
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
    alignas(inotify_event) char buffer[4 * 1024];
    bool written = false;
    for (;;) {
        const ssize_t length = ::read(m_fd.get(), buffer, sizeof buffer);
        if (length <= 0)
            break;
        for (ssize_t offset = 0; offset < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + offset);
            // IN_IGNORED only says that a replaced file's watch ended.
            if (event->mask & IN_CLOSE_WRITE)
                written = true;
            offset += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    if (written)
        Q_EMIT this->written();
}

} // namespace qb
