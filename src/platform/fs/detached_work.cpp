#include "platform/fs/detached_work.h"

#include <QMetaObject>

#include <system_error>
#include <thread>

namespace qb {

void ReturnPath::post(std::function<void()> call)
{
    // Held while the call is queued: close() cannot return, nor the target go, meanwhile.
    std::lock_guard lock(m_mutex);
    if (m_target)
        QMetaObject::invokeMethod(m_target, std::move(call), Qt::QueuedConnection);
}

void ReturnPath::close()
{
    std::lock_guard lock(m_mutex);
    m_target = nullptr;
}

void startDetached(std::function<void()> body)
{
    auto shared = std::make_shared<std::function<void()>>(std::move(body));
    try {
        std::thread([shared] { (*shared)(); }).detach();
    } catch (const std::system_error &) {
        // No thread left to start: doing the work here blocks the caller, but it is done.
        (*shared)();
    }
}

} // namespace qb
