#include "platform/fs/kept_threads.h"

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

using qb::HelperJobs;

namespace {

// Runs `count` jobs at once, each on a thread of its own (every job waits until all
// have started), and returns the threads they ran on, once the jobs object is gone.
std::set<std::thread::id> runTogether(int count, std::atomic<int> &finished)
{
    std::mutex lock;
    std::set<std::thread::id> threads;
    std::atomic<int> started = 0;
    {
        HelperJobs jobs;
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(jobs.start([&] {
                {
                    const std::lock_guard guard(lock);
                    threads.insert(std::this_thread::get_id());
                }
                ++started;
                const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                while (started < count && std::chrono::steady_clock::now() < limit)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                std::this_thread::sleep_for(std::chrono::milliseconds(20)); // still running at the owner's end
                ++finished;
            }));
        }
    }
    return threads;
}

} // namespace

TEST(HelperJobs, JobsRunOnThreadsKeptForTheNextJobsAndTheirOwnerWaitsForThemAll)
{
    constexpr int count = 4;
    std::atomic<int> finished = 0;
    const std::set<std::thread::id> first = runTogether(count, finished);
    EXPECT_EQ(finished.load(), count); // the owner's end waited for every job
    EXPECT_EQ(first.size(), size_t(count));
    EXPECT_EQ(first.count(std::this_thread::get_id()), 0u);

    // Once the threads wait again, the next jobs run on them, not on new ones.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (HelperJobs::idleThreads() < count && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_GE(HelperJobs::idleThreads(), count);
    const std::set<std::thread::id> second = runTogether(count, finished);
    EXPECT_EQ(finished.load(), 2 * count);
    EXPECT_EQ(second, first);
}

TEST(HelperJobs, AJobNoThreadCanBeHadForIsRefusedAndNotRun)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root starts threads whatever the limit";
    // A fresh process keeps no thread yet; none may start while the limit is down.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NPROC, &saved), 0);
    const rlimit none{0, saved.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_NPROC, &none), 0);
    bool ran = false;
    bool started = true;
    {
        HelperJobs jobs;
        started = jobs.start([&] { ran = true; });
        jobs.waitForAll(); // nothing to wait for
    }
    ASSERT_EQ(::setrlimit(RLIMIT_NPROC, &saved), 0);
    EXPECT_FALSE(started);
    EXPECT_FALSE(ran);
}
