#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <sys/types.h>

namespace qb::test {

// A real child process of the test: the small test_child program (tests/support/
// test_child.cpp) in one of its shapes ("spin", "threads N", "wait"). The constructor
// returns once the child says it has that shape; the destructor kills it (SIGKILL)
// unless it already ended, and reaps it.
class ChildProcess final {
public:
    explicit ChildProcess(const QByteArrayList &arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    pid_t pid() const { return m_pid; }
    // The program's path, symlinks resolved, as /proc/<pid>/exe shows it.
    static QByteArray program();

    // True until the child ends (it is not reaped by asking).
    bool isRunning() const;
    // Waits until the child ends and reaps it: the signal that ended it, 0 when it
    // exited by itself, -1 when it still runs after `timeoutMs`.
    int waitForEnd(int timeoutMs = 5000);

private:
    pid_t m_pid = -1;
    bool m_reaped = false;
    int m_endSignal = 0;
};

} // namespace qb::test
