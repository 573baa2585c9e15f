#pragma once

// The longest time this thread's event loop went without turning while the object
// lives: a precise timer ticks every few milliseconds, and the longest gap between
// two ticks, less the tick itself, is kept. A call that blocks the thread (the test's
// own included) shows as a stall as long as the call.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

namespace qb::test {

class EventLoopStalls final {
public:
    static constexpr int tickMs = 5;

    EventLoopStalls()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(tickMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            m_longest = std::max(m_longest, now - m_lastTick - tickMs);
            m_lastTick = now;
        });
        m_clock.start();
        m_timer.start();
    }

    // Milliseconds; a gap that has not ended yet counts too.
    qint64 longestMs() const { return std::max(m_longest, m_clock.elapsed() - m_lastTick - tickMs); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastTick = 0;
    qint64 m_longest = 0;
};

} // namespace qb::test
