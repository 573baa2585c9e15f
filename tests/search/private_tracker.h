#pragma once

#include "platform/fs/file_path.h"
#include "support/private_bus.h"

#include <QString>

#include <memory>

class QProcess;

namespace qb::test {

// A session bus of the test's own and the Tracker file miner on it, indexing one
// folder, with the miner's settings, database and caches inside the test's private
// HOME and XDG folders. The test process's DBUS_SESSION_BUS_ADDRESS points at the
// bus while the object lives. Everything it started is stopped when it goes.
class PrivateTracker final {
public:
    explicit PrivateTracker(const FilePath &indexedFolder);
    ~PrivateTracker();
    PrivateTracker(const PrivateTracker &) = delete;
    PrivateTracker &operator=(const PrivateTracker &) = delete;

    // Empty when the bus and the miner run; otherwise why they could not be started.
    const QString &failure() const { return m_failure; }

private:
    bool startBus();
    bool startMiner(const FilePath &indexedFolder);

    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<QProcess> m_miner;
    QString m_failure;
};

} // namespace qb::test
