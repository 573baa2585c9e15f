/*
 * Replays prepared bursts to a search and records its requests. The test's thread sets the script
 * and holds or releases runs under one mutex, while each run copies the script under that mutex
 * and then reports without it; the public counters are atomic so that they can be read meanwhile.
 */
#include "support/scripted_index.h"

namespace qb::test {

IndexOutcome ScriptedIndex::run(const IndexRequest &request, const CancelCheck &cancelled, const BurstHandler &burst)
{
    std::vector<std::vector<FilePath>> bursts;
    bool refuses = false;
    {
        std::unique_lock lock(m_mutex);
        // Recorded before the wait, so a test can see that a held run has arrived. The wait does
        // not look at `cancelled`: only release() ends it.
        m_requests.push_back(request);
        m_released.wait(lock, [&] { return !m_held; });
        bursts = m_bursts;
        refuses = m_refuses;
    }
    IndexOutcome outcome = IndexOutcome::finished;
    if (refuses) {
        outcome = IndexOutcome::refused;
    } else {
        for (std::vector<FilePath> &paths : bursts) {
            if (cancelled())
                break;
            // Counted before the handler answers, so the burst at which it says stop is included.
            ++burstsTaken;
            if (!burst(std::move(paths))) {
                toldToStop = true;
                break;
            }
        }
    }
    ++runsEnded;
    return outcome;
}

void ScriptedIndex::setBursts(std::vector<std::vector<FilePath>> bursts)
{
    std::lock_guard lock(m_mutex);
    m_bursts = std::move(bursts);
}

void ScriptedIndex::setRefuses(bool refuses)
{
    std::lock_guard lock(m_mutex);
    m_refuses = refuses;
}

void ScriptedIndex::hold()
{
    std::lock_guard lock(m_mutex);
    m_held = true;
}

void ScriptedIndex::release()
{
    {
        std::lock_guard lock(m_mutex);
        m_held = false;
    }
    m_released.notify_all();
}

std::vector<IndexRequest> ScriptedIndex::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

} // namespace qb::test
