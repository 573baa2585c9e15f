/*
 * Move-only owner of a POSIX descriptor: moving from it or calling release() leaves -1 behind, so
 * the destructor's reset() then closes nothing.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace qb {

// Owns one file descriptor and closes it exactly once.
class UniqueFd final {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : m_fd(fd) { }
    ~UniqueFd() { reset(); }

    UniqueFd(const UniqueFd &) = delete;
    UniqueFd &operator=(const UniqueFd &) = delete;
    UniqueFd(UniqueFd &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) { }
    UniqueFd &operator=(UniqueFd &&other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.m_fd, -1));
        return *this;
    }

    int get() const { return m_fd; }
    bool isValid() const { return m_fd >= 0; }
    explicit operator bool() const { return isValid(); }

    // The caller must close the returned descriptor; this object no longer will.
    int release() { return std::exchange(m_fd, -1); }
    void reset(int fd = -1)
    {
        // Descriptor 0 is valid and gets closed too; `fd` must not be the one already held.
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd = -1;
};

} // namespace qb
