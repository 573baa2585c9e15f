#pragma once

#include "support/private_bus.h"
#include "support/test_dir.h"

#include <QString>

#include <memory>

namespace qb::test {

// UDisks2 as python3-dbusmock plays it, on a private system bus (DBUS_SYSTEM_BUS_ADDRESS
// points at it while the object lives), for tests of disk health: no test machine has a
// drive with SMART data. Three ATA drives, by their device nodes:
//   /dev/sdx  SMART read, failing
//   /dev/sdz  SMART read, healthy
//   /dev/sdw  failing, but its SMART data not read yet (UDisks2 gives no verdict)
// The bus starts the stand-in when it is first called.
class UdisksStandIn final {
public:
    UdisksStandIn();

    // Empty when it can run; otherwise why not.
    QString failure() const;

private:
    TestDir m_dir;
    std::unique_ptr<PrivateBus> m_bus;
    QString m_failure;
};

} // namespace qb::test
