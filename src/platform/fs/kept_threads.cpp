#include "platform/fs/kept_threads.h"

#include <chrono>
#include <deque>
#include <system_error>
#include <thread>

namespace qb {

namespace {

// Long enough for the next search keystroke or listing to find the threads waiting.
constexpr auto idleLimit = std::chrono::seconds(5);

// The threads kept for the whole process. Never destroyed: a kept thread may still be
// waiting on it while the process ends.
class ThreadKeeper {
public:
    static ThreadKeeper &instance()
    {
        static ThreadKeeper *keeper = new ThreadKeeper;
        return *keeper;
    }

    bool run(std::function<void()> job)
    {
        {
            const std::lock_guard lock(m_mutex);
            if (m_idle > m_jobs.size()) {
                m_jobs.push_back(std::move(job));
                m_jobWaiting.notify_one();
                return true;
            }
        }
        try {
            std::thread([this, job = std::move(job)]() mutable {
                job();
                job = nullptr;
                serve();
            }).detach();
        } catch (const std::system_error &) {
            return false;
        }
        return true;
    }

    int idle()
    {
        const std::lock_guard lock(m_mutex);
        return int(m_idle);
    }

private:
    // Takes jobs until none comes for idleLimit. A thread decides to end only while it
    // holds the lock with no job queued, so a queued job always finds a thread.
    void serve()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            ++m_idle;
            const bool gotJob = m_jobWaiting.wait_for(lock, idleLimit, [this] { return !m_jobs.empty(); });
            --m_idle;
            if (!gotJob)
                return;
            std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            job();
            job = nullptr;
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_jobWaiting;
    std::deque<std::function<void()>> m_jobs;
    std::size_t m_idle = 0; // threads waiting for a job
};

} // namespace

bool HelperJobs::start(std::function<void()> job)
{
    {
        const std::lock_guard lock(m_mutex);
        ++m_running;
    }
    const bool started = ThreadKeeper::instance().run([this, job = std::move(job)]() mutable {
        job();
        job = nullptr; // what it holds goes before its starter may
        const std::lock_guard lock(m_mutex);
        if (--m_running == 0)
            m_finished.notify_all();
    });
    if (!started) {
        const std::lock_guard lock(m_mutex);
        --m_running;
    }
    return started;
}

int HelperJobs::idleThreads()
{
    return ThreadKeeper::instance().idle();
}

void HelperJobs::waitForAll()
{
    std::unique_lock lock(m_mutex);
    m_finished.wait(lock, [this] { return m_running == 0; });
}

} // namespace qb
