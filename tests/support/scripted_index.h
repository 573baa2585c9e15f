#pragma once

#include "platform/index/metadata_index.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace qb::test {

// A stand-in for the desktop's metadata index, whose contents a test cannot choose on
// a real machine: every run answers with the bursts it was given, in order, or
// refuses. A run can be held at its start until the test lets it go. (A real Tracker
// index is exercised in tests/search/tracker_index_test.cpp.)
class ScriptedIndex final : public MetadataIndex {
public:
    IndexOutcome run(const IndexRequest &request, const CancelCheck &cancelled, const BurstHandler &burst) override;

    // What the next runs answer. Set before a search starts.
    void setBursts(std::vector<std::vector<FilePath>> bursts);
    void setRefuses(bool refuses);

    // Holds every run at its start until release().
    void hold();
    void release();

    std::vector<IndexRequest> requests() const;

    std::atomic<int> runsEnded{0};
    std::atomic<int> burstsTaken{0};
    std::atomic<bool> toldToStop{false};

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_held = false;
    bool m_refuses = false;
    std::vector<std::vector<FilePath>> m_bursts;
    std::vector<IndexRequest> m_requests;
};

} // namespace qb::test
