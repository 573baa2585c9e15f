#pragma once

#include "support/private_bus.h"

#include <QString>

#include <memory>

namespace qb::test {

// GVfs, the desktop's mounter of servers, on a session bus of the test's own: its
// daemon starts when GIO first asks for it, and shows each mounted server as a local
// folder under $XDG_RUNTIME_DIR/gvfs (FUSE), as on a desktop. Other tests run without
// that folder (GVFS_DISABLE_FUSE, see test_environment.cpp). When the object goes, the
// bus goes, GVfs with it, and the folder is taken down before the test's folders are
// removed.
class GvfsSession final {
public:
    GvfsSession();
    ~GvfsSession();
    GvfsSession(const GvfsSession &) = delete;
    GvfsSession &operator=(const GvfsSession &) = delete;

    // Empty when GVfs serves FTP here with local folders; otherwise why it cannot.
    const QString &failure() const { return m_failure; }

private:
    std::unique_ptr<PrivateBus> m_bus;
    QString m_failure;
};

} // namespace qb::test
