/*
 * Empties an inotify queue, passing on event masks alone.
 */
#include "platform/fs/inotify_events.h"

#include <sys/inotify.h>
#include <unistd.h>

namespace qb {

void drainInotifyEvents(int fd, const std::function<void(std::uint32_t mask)> &onEvent)
{
    alignas(inotify_event) char buffer[16 * 1024];
    for (;;) {
        const ssize_t length = ::read(fd, buffer, sizeof buffer);
        // An empty queue fails with EAGAIN, which ends the loop; so does another error.
        if (length <= 0)
            return;
        for (ssize_t offset = 0; offset < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + offset);
            onEvent(event->mask);
            // Events vary in length: len counts the name bytes after the header, padding included.
            offset += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
}

} // namespace qb
