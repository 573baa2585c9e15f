/*
 * Keeps what is shown of one running job: its title, totals, progress, status text and whether it
 * is visible yet. A job starts either with known totals or through preparing(), which needs a
 * later setMeasured() to leave the "Calculando…" state. Progress then comes in through
 * setProgress, which feeds the time estimate and signals the change. Cancelling only sets the
 * job's flag, which the work has to look at.
 */
#include "operations/file_job.h"

#include "platform/fs/cancel_flag.h"
#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"

#include <QLocale>
#include <QTimer>

#include <cmath>

namespace qb {

FileJob::FileJob(
    const QString &title, qint64 totalBytes, QObject *parent, const QDateTime &startDate, qint64 totalFiles)
    : QObject(parent), m_id(QUuid::createUuid()), m_title(title), m_totalBytes(totalBytes), m_totalFiles(totalFiles),
      m_startDate(startDate), m_cancelFlag(std::make_shared<CancelFlag>()), m_estimate(totalBytes, totalFiles)
{
    // The timer belongs to the job: a job deleted before it fires never shows.
    QTimer::singleShot(visibilityDelay, this, [this] { setVisible(true); });
}

FileJob *FileJob::preparing(const QString &title, QObject *parent)
{
    auto *job = new FileJob(title, 0, parent);
    job->m_isPreparing = true;
    return job;
}

FileJob::~FileJob() = default;

void FileJob::cancel()
{
    m_cancelFlag->cancel();
}

bool FileJob::isCancelled() const
{
    return m_cancelFlag->isCancelled();
}

QString FileJob::statusText() const
{
    return statusText(QDateTime::currentDateTimeUtc());
}

QString FileJob::statusText(const QDateTime &now) const
{
    if (m_isPreparing)
        return Quillbrook::tr("Calculando…");
    // Times are taken in milliseconds and used in seconds, counted from m_startDate as the samples
    // in setProgress are.
    const double elapsed = double(m_startDate.msecsTo(now)) / 1000.0;
    const qint64 done = m_completedBytes;
    const QLocale locale;
    // A job of items without bytes (the trash, an undo) counts its items.
    QStringList parts{m_totalBytes == 0 && m_totalFiles > 0
            ? Quillbrook::tr("%1 de %2 itens").arg(locale.toString(m_completedFiles), locale.toString(m_totalFiles))
            : Quillbrook::tr("%1 de %2").arg(formatFileSize(done), formatFileSize(m_totalBytes))};
    // In the first second the quotient would jump about, so neither speed nor remaining time is
    // shown.
    if (elapsed > 1.0) {
        // The speed is the average since the start: 30 MB after 10 seconds shows 3 MB/s, whatever
        // the last second did.
        if (done > 0)
            parts << Quillbrook::tr("%1/s").arg(formatFileSize(qint64(double(done) / elapsed)));
        // Empty files cost time too: a job of them has a remaining time but no speed.
        const std::optional<double> remaining = m_estimate.remainingSeconds(elapsed, done, m_completedFiles);
        if (remaining && *remaining > 1.0 && std::isfinite(*remaining))
            parts << Quillbrook::tr("restam %1").arg(formatDuration(*remaining));
    }
    return parts.join(QStringLiteral(" — "));
}

QString FileJob::formatDuration(double seconds)
{
    // Rounding comes before the choice of unit, so 59.6 seconds gives "1 min 0 s" and never "60
    // s". 3725 seconds gives "1 h 2 min"; the odd seconds are dropped.
    const qint64 s = qint64(std::round(seconds));
    const QLocale locale;
    if (s <= 59)
        return Quillbrook::tr("%1 s").arg(locale.toString(s));
    if (s <= 3599)
        return Quillbrook::tr("%1 min %2 s").arg(locale.toString(s / 60), locale.toString(s % 60));
    return Quillbrook::tr("%1 h %2 min").arg(locale.toString(s / 3600), locale.toString((s % 3600) / 60));
}

ProgressEstimate::Work FileJob::work() const
{
    return m_estimate.work(m_completedBytes, m_completedFiles);
}

void FileJob::setProgress(qint64 completedBytes, qint64 completedFiles, const QString &currentName, const QDateTime &at)
{
    m_estimate.addSample(double(m_startDate.msecsTo(at)) / 1000.0, completedBytes, completedFiles);
    // The file count has no signal of its own here, so it is set before setCompletedBytes emits; a
    // listener that reads statusText() then finds both numbers up to date.
    m_completedFiles = completedFiles;
    setCompletedBytes(completedBytes);
    setCurrentName(currentName);
}

void FileJob::setCompletedBytes(qint64 bytes)
{
    m_completedBytes = bytes;
    Q_EMIT completedBytesChanged();
}

void FileJob::setCurrentName(const QString &name)
{
    m_currentName = name;
    Q_EMIT currentNameChanged();
}

void FileJob::setVisible(bool visible)
{
    m_isVisible = visible;
    Q_EMIT isVisibleChanged();
}

void FileJob::setTitle(const QString &title)
{
    m_title = title;
    Q_EMIT titleChanged();
}

void FileJob::setMeasured(qint64 totalBytes, qint64 totalFiles, const QDateTime &startDate)
{
    m_totalBytes = totalBytes;
    m_totalFiles = totalFiles;
    // The clock starts again here, so the time spent measuring does not lower the speed. The new
    // estimate drops any earlier samples, which were counted from the old start.
    m_startDate = startDate;
    m_estimate = ProgressEstimate(totalBytes, totalFiles);
    m_isPreparing = false;
    // Emitted last, when the totals, the start and the estimate agree and the job no longer counts
    // as preparing.
    Q_EMIT measuredChanged();
}

} // namespace qb
