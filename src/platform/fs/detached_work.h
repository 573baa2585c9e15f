#pragma once

#include <QObject>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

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

// The same, for a question the caller cannot go on without for a moment (is a dropped
// item a folder, so that the drop is taken or refused): waits up to `limit` for the
// answer, which any disk that answers gives in far less. An answer in time is handed
// to `then` before this returns true; a later one reaches `then` through the return
// path, as runDetached's does, and this returns false at the limit.
template <typename Work, typename Then>
bool runDetachedWithin(const std::shared_ptr<ReturnPath> &path, std::chrono::milliseconds limit, Work work, Then then);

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

template <typename Work, typename Then>
bool runDetachedWithin(const std::shared_ptr<ReturnPath> &path, std::chrono::milliseconds limit, Work work, Then then)
{
    using Result = std::invoke_result_t<Work &>;
    struct Answer {
        std::mutex mutex;
        std::condition_variable ready;
        std::optional<Result> result;
        bool late = false; // the caller went on without it
    };
    auto answer = std::make_shared<Answer>();
    startDetached([answer, path, work = std::move(work), then]() mutable {
        Result result = work();
        std::unique_lock lock(answer->mutex);
        if (!answer->late) {
            answer->result = std::move(result);
            answer->ready.notify_all();
            return;
        }
        lock.unlock();
        path->post([then = std::move(then), result = std::move(result)]() mutable { then(std::move(result)); });
    });
    std::unique_lock lock(answer->mutex);
    if (!answer->ready.wait_for(lock, limit, [&] { return answer->result.has_value(); })) {
        answer->late = true;
        return false;
    }
    Result result = std::move(*answer->result);
    lock.unlock();
    then(std::move(result));
    return true;
}

} // namespace qb
