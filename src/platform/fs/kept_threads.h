#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

namespace qb {

// Jobs run side by side on threads kept between uses. A search or a large listing
// needs several helper threads for a fraction of a second, again and again; starting
// each anew (its stack, its heap arena, the kernel's task, the address-space changes
// every other thread pays for) costs about as much as walking a thousand entries. A
// kept thread waits a few seconds for its next job, then ends.
//
// The destructor waits until every job started through this object has returned, so
// jobs may use the starter's locals. One starting thread per object.
class HelperJobs final {
public:
    HelperJobs() = default;
    HelperJobs(const HelperJobs &) = delete;
    HelperJobs &operator=(const HelperJobs &) = delete;
    ~HelperJobs() { waitForAll(); }

    // Runs `job` on an idle kept thread, or on a new one; false when no thread can be
    // had (a process at its limit), the job then not run.
    bool start(std::function<void()> job);
    // Returns once every job started so far has returned.
    void waitForAll();

    // Kept threads of the process waiting for a job now.
    static int idleThreads();

private:
    std::mutex m_mutex;
    std::condition_variable m_finished;
    int m_running = 0;
};

} // namespace qb
