#pragma once

// The longest time this thread's event loop was held up by a call that waits, while
// the object lives: a precise timer ticks every few milliseconds, and the longest gap
// between two ticks, less the tick itself, is kept. A call that blocks the thread (a
// file system that does not answer, a lock held by a worker, the test's own sleep)
// shows as a stall as long as the call.
//
// What the kernel counts for the thread in each gap (/proc/thread-self/schedstat) is
// taken off it: the time it spent on a processor and the time it waited for one. The
// tests ask whether the thread ever waits for the disk or another thread; how much
// work it does is the benchmarks' concern, and in a sanitized debug build on a machine
// busy with other tests, a first layout alone can take longer than a stall's limit. A
// thread asleep in a call that hangs neither runs nor waits for a processor, so such a
// call still counts whole.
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
            const qint64 waited = scheduledMs();
            m_longest = std::max(m_longest, now - m_lastTick - tickMs - (waited - m_waitedAtLastTick));
            m_lastTick = now;
            m_waitedAtLastTick = waited;
        });
        m_clock.start();
        m_waitedAtLastTick = scheduledMs();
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
        return std::max(m_longest, m_clock.elapsed() - m_lastTick - tickMs - (scheduledMs() - m_waitedAtLastTick));
    }

private:
    // The time on a processor plus the time waiting for one, from "<on a processor>
    // <waiting for one> <turns>" in nanoseconds; 0 where the kernel keeps no such
    // count, which leaves the gaps whole.
    qint64 scheduledMs() const
    {
        char text[96];
        const ssize_t count = m_schedStat >= 0 ? ::pread(m_schedStat, text, sizeof text - 1, 0) : -1;
        if (count <= 0)
            return 0;
        text[count] = '\0';
        char *end = nullptr;
        const unsigned long long running = std::strtoull(text, &end, 10);
        return qint64((running + std::strtoull(end, nullptr, 10)) / 1'000'000);
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_schedStat = -1;
    qint64 m_lastTick = 0;
    qint64 m_waitedAtLastTick = 0;
    qint64 m_longest = 0;
};

} // namespace qb::test
