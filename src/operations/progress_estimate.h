#pragma once

#include <QtGlobal>

#include <optional>

namespace qb {

// How far a copy job has come and how long it still needs, counting files as well as
// bytes. Copying many small files costs far more per byte than one large file: the
// opens, metadata and syncs per file dominate. The cost of a byte and of a file are
// measured as the job runs, from the reports it sends, and the job's progress is
// weighed in one work measure: bytes plus, for every file, the bytes that cost as
// much. Until both costs are known the measure is the bytes alone (the files alone
// for a job of empty files).
//
// Plain arithmetic, no clock of its own: the caller gives the time of each sample.
class ProgressEstimate {
public:
    // Done and total in the one work measure that drives the bar, the percent and the
    // remaining time. `total` is 0 for a job with nothing to do.
    struct Work {
        qint64 done = 0;
        qint64 total = 0;
    };

    ProgressEstimate(qint64 totalBytes, qint64 totalFiles);

    // A report: `seconds` since the job started, bytes and files done so far.
    void addSample(double seconds, qint64 bytes, qint64 files);

    Work work(qint64 bytes, qint64 files) const;
    // Seconds still needed, once anything is done: the time taken so far, scaled by
    // the work left over the work done.
    std::optional<double> remainingSeconds(double elapsed, qint64 bytes, qint64 files) const;

    // The measured cost of one file in bytes' worth, 0 while unknown or nil.
    qint64 bytesPerFile() const { return m_bytesPerFile; }

private:
    void refit();

    qint64 m_totalBytes;
    qint64 m_totalFiles;
    std::optional<double> m_lastSeconds;
    qint64 m_lastBytes = 0;
    qint64 m_lastFiles = 0;
    // Sums over the steps between samples, for a least-squares fit of
    // time = byteCost × bytes + fileCost × files.
    double m_bb = 0, m_bf = 0, m_ff = 0, m_bt = 0, m_ft = 0, m_tt = 0;
    int m_steps = 0;
    // A job whose files alone cost time (its bytes cost nothing measurable).
    bool m_filesOnly = false;
    qint64 m_bytesPerFile = 0;
};

} // namespace qb
