#pragma once

#include "operations/progress_estimate.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUuid>

#include <memory>

namespace qb {

class CancelFlag;

// One running copy or move, as the overlay of running jobs shows it: a card with the
// title, the status line, a bar and a percent from `work`, and a cancel button. Made by
// FileOperations when a transfer begins and deleted when its worker has returned.
//
// A job may begin by preparing (its items are looked at and measured, which a hung
// mount can make last): it then has no totals yet, and its card says so and can
// already cancel it. setMeasured() gives it the totals and starts its clock.
//
// A job starts invisible and becomes visible `visibilityDelay` after it started, so
// that a job that ends sooner never shows a card. The published fields change on the
// main thread only; every assignment notifies, also of an unchanged value.
class FileJob final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUuid id READ id CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(qint64 totalBytes READ totalBytes NOTIFY measuredChanged)
    Q_PROPERTY(qint64 totalFiles READ totalFiles NOTIFY measuredChanged)
    Q_PROPERTY(QDateTime startDate READ startDate NOTIFY measuredChanged)
    Q_PROPERTY(bool isPreparing READ isPreparing NOTIFY measuredChanged)
    Q_PROPERTY(qint64 completedBytes READ completedBytes NOTIFY completedBytesChanged)
    Q_PROPERTY(qint64 completedFiles READ completedFiles NOTIFY completedBytesChanged)
    Q_PROPERTY(QString currentName READ currentName NOTIFY currentNameChanged)
    Q_PROPERTY(bool isVisible READ isVisible NOTIFY isVisibleChanged)

public:
    static constexpr int visibilityDelay = 500; // milliseconds

    // `startDate` is now unless given (tests give one to read the status line at a
    // known moment). `totalFiles`: the regular files the job copies.
    FileJob(const QString &title, qint64 totalBytes, QObject *parent = nullptr,
        const QDateTime &startDate = QDateTime::currentDateTimeUtc(), qint64 totalFiles = 0);
    // A job that prepares first, without totals until setMeasured().
    static FileJob *preparing(const QString &title, QObject *parent);
    ~FileJob() override;

    QUuid id() const { return m_id; }
    QString title() const { return m_title; }
    qint64 totalBytes() const { return m_totalBytes; }
    qint64 totalFiles() const { return m_totalFiles; }
    QDateTime startDate() const { return m_startDate; }
    qint64 completedBytes() const { return m_completedBytes; }
    qint64 completedFiles() const { return m_completedFiles; }
    // How far the job has come, in the one measure that the bar, the percent and the
    // remaining time all read (bytes, with each file weighed at what it costs).
    ProgressEstimate::Work work() const;
    QString currentName() const { return m_currentName; }
    bool isVisible() const { return m_isVisible; }
    bool isPreparing() const { return m_isPreparing; }

    // Shared with the worker, which polls it between entries and chunks.
    const std::shared_ptr<CancelFlag> &cancelFlag() const { return m_cancelFlag; }
    // The card's cancel button. Cancelling twice changes nothing.
    Q_INVOKABLE void cancel();
    bool isCancelled() const;

    // "Calculando…" while preparing; then "1,2 MB de 5 MB — 600 KB/s — restam 6 s"
    // ("120 de 5.000 itens — restam 6 s" for a job of items without bytes): the sizes
    // alone during the first
    // second or while nothing is copied; then the speed; then, while more than a
    // second is left, the remaining time from `work`. Computed anew on every call.
    QString statusText() const;
    QString statusText(const QDateTime &now) const;

    // A remaining time: "59 s", "1 min 0 s", "2 h 2 min" (rounded to whole seconds,
    // halves away from zero).
    static QString formatDuration(double seconds);

    // A report of the worker: what is done, at `at` (now unless given), which also
    // teaches the job what a byte and a file cost.
    void setProgress(qint64 completedBytes, qint64 completedFiles, const QString &currentName,
        const QDateTime &at = QDateTime::currentDateTimeUtc());
    void setCompletedBytes(qint64 bytes);
    void setCurrentName(const QString &name);
    void setVisible(bool visible);
    void setTitle(const QString &title);
    // The preparation ended with these totals: the speed and the remaining time are
    // reckoned from now on, not from a wait on a slow mount.
    void setMeasured(
        qint64 totalBytes, qint64 totalFiles, const QDateTime &startDate = QDateTime::currentDateTimeUtc());

Q_SIGNALS:
    void titleChanged();
    void measuredChanged();
    void completedBytesChanged();
    void currentNameChanged();
    void isVisibleChanged();

private:
    QUuid m_id;
    QString m_title;
    qint64 m_totalBytes;
    qint64 m_totalFiles;
    QDateTime m_startDate;
    std::shared_ptr<CancelFlag> m_cancelFlag;
    qint64 m_completedBytes = 0;
    qint64 m_completedFiles = 0;
    ProgressEstimate m_estimate;
    QString m_currentName;
    bool m_isVisible = false;
    bool m_isPreparing = false;
};

} // namespace qb
