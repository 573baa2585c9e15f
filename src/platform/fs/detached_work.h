#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

namespace qb {

// The way back from a worker nobody waits for to the main-thread object that started
// it. A call of a hung file system cannot be taken back, so such a worker may outlive
// its owner, even the application: the owner closes its return path before it goes,
// and whatever the worker sends later is dropped.
class ReturnPath final {
public:
    explicit ReturnPath(QObject *target) : m_target(target) { }

    // Queues `call` to run on the target's thread while the target exists; any thread.
    void post(std::function<void()> call);
    // From now on nothing reaches the target; its owner calls this before it goes.
    void close();

private:
    std::mutex m_mutex;
    QObject *m_target;
};

// Runs `work` on a thread of its own, left behind if the process quits before it ends,
// then `then` with its result on the return path's thread (never once the path is
// closed). `work` and `then` must own what they use: copies and shared state, never
// references to objects of the main thread.
template <typename Work, typename Then> void runDetached(const std::shared_ptr<ReturnPath> &path, Work work, Then then);

// Runs `body` on a thread of its own that nobody waits for (the same rules).
void startDetached(std::function<void()> body);

// Whether a body started by startDetached is still running. Such a thread may use the
// process's shared objects (type database, collation) up to its last step, so a
// process that ends while one runs must not destroy them under it: it leaves without
// running its exit steps. Any thread.
bool detachedWorkRunning();
// Waits until no body of startDetached runs, or `limit` passes; whether none runs.
bool waitForDetachedWork(std::chrono::milliseconds limit);

template <typename Work, typename Then> void runDetached(const std::shared_ptr<ReturnPath> &path, Work work, Then then)
{
    startDetached([path, work = std::move(work), then = std::move(then)]() mutable {
        auto result = work();
        path->post([then = std::move(then), result = std::move(result)]() mutable { then(std::move(result)); });
    });
}

} // namespace qb
