#include "platform/fs/detached_work.h"

#include <QMetaObject>

#include <condition_variable>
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

namespace {

// The bodies running now. Never destroyed: a thread left behind may end while the
// process exits.
struct Running {
    std::mutex mutex;
    std::condition_variable ended;
    int count = 0;
};

Running &running()
{
    static auto *state = new Running;
    return *state;
}

// Counts one body from before its thread starts until its last step.
class RunningBody final {
public:
    RunningBody()
    {
        std::lock_guard lock(running().mutex);
        ++running().count;
    }
    ~RunningBody()
    {
        {
            std::lock_guard lock(running().mutex);
            --running().count;
        }
        running().ended.notify_all();
    }
    RunningBody(const RunningBody &) = delete;
    RunningBody &operator=(const RunningBody &) = delete;
};

} // namespace

void startDetached(std::function<void()> body)
{
    auto counted = std::make_shared<RunningBody>();
    auto shared = std::make_shared<std::function<void()>>(std::move(body));
    try {
        std::thread([shared, counted]() mutable {
            (*shared)();
            // What the body held goes before it counts as ended.
            shared.reset();
            counted.reset();
        }).detach();
    } catch (const std::system_error &) {
        // No thread left to start: doing the work here blocks the caller, but it is done.
        (*shared)();
    }
}

bool detachedWorkRunning()
{
    std::lock_guard lock(running().mutex);
    return running().count > 0;
}

bool waitForDetachedWork(std::chrono::milliseconds limit)
{
    std::unique_lock lock(running().mutex);
    return running().ended.wait_for(lock, limit, [] { return running().count == 0; });
}

} // namespace qb
