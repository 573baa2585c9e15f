#include "operations/progress_estimate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qb {

namespace {

// Steps to see before the measured costs replace the bytes alone: a few reports, so
// that one slow open at the start does not set the weight of every file.
constexpr int stepsBeforeFit = 5;

struct Costs {
    double perByte = 0;
    double perFile = 0;
};

} // namespace

ProgressEstimate::ProgressEstimate(qint64 totalBytes, qint64 totalFiles)
    : m_totalBytes(std::max<qint64>(totalBytes, 0)), m_totalFiles(std::max<qint64>(totalFiles, 0))
{
}

void ProgressEstimate::addSample(double seconds, qint64 bytes, qint64 files)
{
    if (m_lastSeconds) {
        const double dt = seconds - *m_lastSeconds;
        const double db = double(bytes - m_lastBytes);
        const double df = double(files - m_lastFiles);
        // Counts step back when an item ends short of its measured size: such a
        // step says nothing about what the work costs.
        if (dt > 0 && db >= 0 && df >= 0 && (db > 0 || df > 0)) {
            m_bb += db * db;
            m_bf += db * df;
            m_ff += df * df;
            m_bt += db * dt;
            m_ft += df * dt;
            m_tt += dt * dt;
            ++m_steps;
            refit();
        }
    }
    m_lastSeconds = seconds;
    m_lastBytes = bytes;
    m_lastFiles = files;
}

void ProgressEstimate::refit()
{
    if (m_steps < stepsBeforeFit || m_ff <= 0 || m_totalFiles == 0)
        return;
    // The costs, neither below zero, that explain the steps' times best. When every
    // step brought about the same mix of bytes and files (a run of small files), the
    // steps cannot tell the two costs apart: the time is put on the files, so that a
    // large file later in the job does not count as if its bytes were that slow.
    const double correlation = m_bf * m_bf / (m_bb * m_ff);
    std::optional<Costs> best;
    if (m_bb <= 0 || correlation > 0.98) {
        best = Costs{0, m_ft / m_ff};
    } else {
        const double det = m_bb * m_ff - m_bf * m_bf;
        const Costs both{(m_bt * m_ff - m_ft * m_bf) / det, (m_ft * m_bb - m_bt * m_bf) / det};
        if (both.perByte >= 0 && both.perFile >= 0) {
            best = both;
        } else {
            // One cost came out below zero: the better of either alone.
            const Costs bytes{m_bt / m_bb, 0};
            const Costs files{0, m_ft / m_ff};
            const auto residual = [&](const Costs &c) {
                return m_tt - 2 * c.perByte * m_bt - 2 * c.perFile * m_ft + c.perByte * c.perByte * m_bb
                    + 2 * c.perByte * c.perFile * m_bf + c.perFile * c.perFile * m_ff;
            };
            best = residual(bytes) < residual(files) ? bytes : files;
        }
    }
    m_filesOnly = best->perByte <= 0 && best->perFile > 0;
    m_bytesPerFile = 0;
    if (best->perByte > 0 && best->perFile > 0) {
        // The work measure must stay within 64 bits for the whole job.
        const double limit = double(std::numeric_limits<qint64>::max() - m_totalBytes) / double(m_totalFiles) / 2;
        m_bytesPerFile = qint64(std::llround(std::min(best->perFile / best->perByte, limit)));
    }
}

ProgressEstimate::Work ProgressEstimate::work(qint64 bytes, qint64 files) const
{
    if (m_totalFiles > 0 && (m_totalBytes == 0 || m_filesOnly))
        return {files, m_totalFiles};
    if (m_bytesPerFile > 0)
        return {bytes + files * m_bytesPerFile, m_totalBytes + m_totalFiles * m_bytesPerFile};
    return {bytes, m_totalBytes};
}

std::optional<double> ProgressEstimate::remainingSeconds(double elapsed, qint64 bytes, qint64 files) const
{
    const Work now = work(bytes, files);
    if (now.done <= 0 || elapsed <= 0)
        return std::nullopt;
    return std::max(0.0, elapsed * double(now.total - now.done) / double(now.done));
}

} // namespace qb
