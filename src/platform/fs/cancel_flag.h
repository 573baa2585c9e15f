#pragma once

#include <atomic>

namespace qb {

// The cancellation of one job or scan: set once from the main thread (a card's cancel
// button, a closing tab), polled by the worker between units of work. Shared through
// std::shared_ptr so that a worker still running after its owner is gone keeps a valid
// flag. Once set it stays set.
class CancelFlag final {
public:
    void cancel() { m_value.store(true, std::memory_order_relaxed); }
    bool isCancelled() const { return m_value.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> m_value{false};
};

} // namespace qb
