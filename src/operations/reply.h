#pragma once

#include <QObject>
#include <QPointer>

#include <utility>

namespace qb {

// The callback of one request to FileOperations, called only while the receiver given
// with the request still exists (a tab closed meanwhile is not called back). A request
// made without a receiver is always answered.
template <typename Function> class Reply {
public:
    Reply(QObject *receiver, Function done)
        : m_receiver(receiver), m_hadReceiver(receiver != nullptr), m_done(std::move(done))
    {
    }

    template <typename... Args> void operator()(Args &&...args) const
    {
        if (!m_done || (m_hadReceiver && !m_receiver))
            return;
        m_done(std::forward<Args>(args)...);
    }

private:
    QPointer<QObject> m_receiver;
    bool m_hadReceiver;
    Function m_done;
};

// Calls `reply` with `result` from `context`'s event loop, never inside the caller's own
// call: a request is always answered after the call that made it has returned.
template <typename Function, typename Result>
void answerLater(QObject *context, const Reply<Function> &reply, Result result)
{
    QMetaObject::invokeMethod(
        context, [reply, result = std::move(result)] { reply(result); }, Qt::QueuedConnection);
}

} // namespace qb
