#pragma once

#include "support/wait.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace qb::test {

// The thread pool every search runs its sources on: the application's child named
// "search", made at the first search of the process (null before).
inline QThreadPool *searchWorkers()
{
    return QCoreApplication::instance()->findChild<QThreadPool *>(QStringLiteral("search"), Qt::FindDirectChildrenOnly);
}

// Waits until every source of every search has returned and what they queued was
// delivered: after it nothing more of any search arrives. True at once when no search
// ran in this process.
inline bool waitForSearchWorkers(int timeoutMs = 10000)
{
    if (QThreadPool *pool = searchWorkers())
        return waitUntilIdle(*pool, timeoutMs);
    processReadyEvents();
    return true;
}

} // namespace qb::test
