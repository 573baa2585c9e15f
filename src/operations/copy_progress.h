#pragma once

#include "platform/fs/tree_copier.h"
#include "platform/fs/tree_size.h"

#include <QString>

#include <functional>

namespace qb {

// Adds up the bytes and files of one job as its worker copies, and reports the total at most
// every `interval` (0.1 s), plus once, forced, at the end of every item. Lives on the
// worker's thread only; `report` must be safe to call from there.
//
// The total reported is the measured sizes of the finished items, plus the files
// finished in the current item, plus the bytes of the file being copied, so that an
// item is counted once however its files went; files are counted the same way.
class CopyProgress final : public CopyObserver {
public:
    using Report = std::function<void(qint64 bytes, qint64 files, const QString &name)>;
    using Clock = std::function<qint64()>; // monotonic milliseconds
    static constexpr qint64 interval = 100;

    explicit CopyProgress(Report report, Clock clock = {});

    // An item of the job begins: its counters start at zero and its name is shown.
    void beginItem(const QString &name);
    // The item ended (copied or not): its measured size and files join the finished
    // totals and a forced report publishes them.
    void endItem(const TreeMeasure &measured);

    void fileStarted(const QByteArray &name, qint64 size) override;
    void fileProgress(qint64 copied) override;
    void fileFinished() override;

    // Sends the current total unless not forced and the last report is at most
    // `interval` old.
    void sendReport(bool force);
    qint64 total() const { return m_itemBase + m_finishedInItem + m_current; }
    qint64 files() const { return m_itemFilesBase + m_filesInItem; }
    QString currentName() const { return m_currentName; }

private:
    Report m_report;
    Clock m_clock;
    qint64 m_itemBase = 0;
    qint64 m_finishedInItem = 0;
    qint64 m_currentFileSize = 0;
    qint64 m_current = 0;
    qint64 m_itemFilesBase = 0;
    qint64 m_filesInItem = 0;
    QString m_currentName;
    std::optional<qint64> m_lastReport; // none: longer ago than any interval
};

} // namespace qb
