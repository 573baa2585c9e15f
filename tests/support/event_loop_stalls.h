#pragma once

// The longest time this thread's event loop went without turning while the object
// lives: a precise timer ticks every few milliseconds, and the longest gap between
// two ticks, less the tick itself, is kept. A call that blocks the thread (the test's
// own included) shows as a stall as long as the call.
//
// Time the thread spent ready to run but waiting for a processor (the kernel's
// run-queue wait, /proc/thread-self/schedstat) is taken off each gap: on a machine
// busy with other work the thread can wait its turn for longer than a stall's limit,
// and that is the machine's doing, not the program's. A thread asleep in a call that
// hangs is not on the run queue, so such a call still counts whole.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace qb::test {

class EventLoopStalls final {
public:
    static constexpr int tickMs = 5;

    EventLoopStalls() : m_schedStat(::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC))
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(tickMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            const qint64 waited = runQueueWaitMs();
            m_longest = std::max(m_longest, now - m_lastTick - tickMs - (waited - m_waitedAtLastTick));
            m_lastTick = now;
            m_waitedAtLastTick = waited;
        });
        m_clock.start();
        m_waitedAtLastTick = runQueueWaitMs();
        m_timer.start();
    }
    ~EventLoopStalls()
    {
        if (m_schedStat >= 0)
            ::close(m_schedStat);
    }
    EventLoopStalls(const EventLoopStalls &) = delete;
    EventLoopStalls &operator=(const EventLoopStalls &) = delete;

    // Milliseconds; a gap that has not ended yet counts too.
    qint64 longestMs() const
    {
        return std::max(m_longest, m_clock.elapsed() - m_lastTick - tickMs - (runQueueWaitMs() - m_waitedAtLastTick));
    }

private:
    // "<on a processor> <waiting for one> <turns>", nanoseconds; 0 where the kernel
    // keeps no such count, which leaves the gaps whole.
    qint64 runQueueWaitMs() const
    {
        char text[96];
        const ssize_t count = m_schedStat >= 0 ? ::pread(m_schedStat, text, sizeof text - 1, 0) : -1;
        if (count <= 0)
            return 0;
        text[count] = '\0';
        char *end = nullptr;
        std::strtoull(text, &end, 10);
        return qint64(std::strtoull(end, nullptr, 10) / 1'000'000);
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_schedStat = -1;
    qint64 m_lastTick = 0;
    qint64 m_waitedAtLastTick = 0;
    qint64 m_longest = 0;
};

} // namespace qb::test
