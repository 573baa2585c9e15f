/*
 * Turns the copier's callbacks into running totals for one job and passes them on at a limited
 * rate. Bytes move from the current file to the current item as files finish, and endItem puts the
 * item's measured size in their place.
 */
#include "operations/copy_progress.h"

#include "platform/fs/file_path.h"

#include <QElapsedTimer>

namespace qb {

static qint64 monotonicMilliseconds()
{
    static const QElapsedTimer start = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return start.elapsed();
}

CopyProgress::CopyProgress(Report report, Clock clock)
    : m_report(std::move(report)), m_clock(clock ? std::move(clock) : Clock(monotonicMilliseconds))
{
}

void CopyProgress::beginItem(const QString &name)
{
    m_finishedInItem = 0;
    m_filesInItem = 0;
    m_current = 0;
    m_currentName = name;
}

void CopyProgress::endItem(const TreeMeasure &measured)
{
    // An item measured at 100 bytes that failed after 60 moves the total from 60 to 100, so the
    // job can still reach its full size.
    m_itemBase += measured.bytes;
    m_itemFilesBase += measured.files;
    m_finishedInItem = 0;
    m_filesInItem = 0;
    m_current = 0;
    sendReport(true);
}

void CopyProgress::fileStarted(const QByteArray &name, qint64 size)
{
    m_currentFileSize = size;
    m_current = 0;
    m_currentName = FilePath::displayText(name);
}

void CopyProgress::fileProgress(qint64 copied)
{
    m_current = copied;
    sendReport(false);
}

void CopyProgress::fileFinished()
{
    m_finishedInItem += m_currentFileSize;
    ++m_filesInItem;
    m_currentFileSize = 0;
    m_current = 0;
    sendReport(false);
}

void CopyProgress::sendReport(bool force)
{
    const qint64 now = m_clock();
    // After a report at 0 ms, one at 100 ms is held back and one at 101 ms is sent.
    if (!force && m_lastReport && now - *m_lastReport <= interval)
        return;
    m_lastReport = now;
    if (m_report)
        m_report(total(), files(), m_currentName);
}

} // namespace qb
