#pragma once

// Waiting in tests. A test waits for the signal or the state it expects, with a
// deadline, and fails when it never comes; it never sleeps and assumes that something
// happened meanwhile. To show that something did NOT happen, it first makes sure that
// whatever could make it happen has run (its workers ended, its queued calls were
// delivered), then checks.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <functional>

namespace qb::test {

// Runs the event loop until `done` holds or `timeoutMs` passes; returns whether it held.
// `done` is asked at most every `pollMs` (for a question that is dear to ask); the event
// loop runs in between.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = 5000, int pollMs = 0)
{
    const QDeadlineTimer deadline(timeoutMs);
    QDeadlineTimer nextCheck(0);
    while (true) {
        if (nextCheck.hasExpired()) {
            if (done())
                return true;
            nextCheck.setRemainingTime(pollMs);
        }
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

// Delivers, without waiting, what is ready for this thread now: queued calls and posted
// events (and what they post in turn, a few rounds deep), readable descriptors (an
// inotify event the kernel already queued) and timers already due; and deletes the
// objects whose deletion was deferred, as the application's event loop would. What
// was done or queued before the call has been delivered when it returns.
inline void processReadyEvents()
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Outside a running event loop Qt keeps these for the loop to come.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Posts a call to this thread's event queue and runs the event loop until it is
// delivered; false if it is not within `timeoutMs`. Everything posted before it (queued
// signals and calls, zero-time timers) has been delivered by then, so a check that
// follows sees what did not happen, not what had not happened yet.
inline bool waitForPostedCall(int timeoutMs = 5000)
{
    bool delivered = false;
    QObject receiver;
    QMetaObject::invokeMethod(
        &receiver, [&delivered] { delivered = true; }, Qt::QueuedConnection);
    return waitUntil([&delivered] { return delivered; }, timeoutMs);
}

// Lets `ms` milliseconds pass on purpose with the event loop running: only for a span a
// test means to outlast (a quiet time, a debounce, a delay that must not have ended
// yet), never to wait for something to happen. Returns when a precise timer started now
// fires, with room for coarse timers, which may fire up to 5% late: every timer of this
// interval or less that was started before has fired by then, however late the test
// process was scheduled.
inline void letTimePass(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms + ms / 20 + 1, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits until `pool` runs no task, then delivers what its tasks queued for this thread:
// after it nothing more can come from them. False if they still run after `timeoutMs`.
inline bool waitUntilIdle(const QThreadPool &pool, int timeoutMs = 10000)
{
    if (!waitUntil([&] { return pool.activeThreadCount() == 0; }, timeoutMs))
        return false;
    processReadyEvents();
    return true;
}

} // namespace qb::test
