/*
 * Holds a click back in a single-shot timer whose timeout is clicked(); doubleClick() and cancel()
 * stop it before it fires.
 */
#include "views/widgets/delayed_click.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>

#include <utility>

namespace qb {

DelayedClick::DelayedClick(QObject *parent) : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    connect(m_timer, &QTimer::timeout, this, &DelayedClick::clicked);
}

int DelayedClick::delay() const
{
    return m_timer->interval();
}

void DelayedClick::setDelay(int milliseconds)
{
    m_timer->setInterval(milliseconds);
}

bool DelayedClick::release(bool mayBeClick)
{
    // The exchange comes first so that any release clears the mark, even one that cannot be a
    // click; otherwise the next real click would be swallowed.
    if (std::exchange(m_endsDoubleClick, false) || !mayBeClick)
        return false;
    m_timer->start();
    return true;
}

void DelayedClick::doubleClick()
{
    m_timer->stop();
    m_endsDoubleClick = true;
}

void DelayedClick::cancel()
{
    m_timer->stop();
}

bool DelayedClick::isWaiting() const
{
    return m_timer->isActive();
}

} // namespace qb
