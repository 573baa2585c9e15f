#pragma once

#include <QString>

#include <optional>

namespace qb {

// The login name of the user `uid` in the user database (local files, LDAP … as the
// host is set up); none when there is no such user. Safe from any thread.
std::optional<QString> userNameForUid(quint32 uid);

} // namespace qb
