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

} // namespace qb
