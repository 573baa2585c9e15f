#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qb {

// The login name of the user `uid` in the user database (local files, LDAP … as the
// host is set up); none when there is no such user. Safe from any thread.
std::optional<QString> userNameForUid(quint32 uid);

// The entry of `uid` in the user database: its login name and its full name, the part of
// the comment field before its first "," (the rest holds room and telephone numbers).
// None when there is no such user. Safe from any thread.
struct UserNames {
    QString login;
    QString fullName;
};
std::optional<UserNames> userNamesForUid(quint32 uid);
// The full name a comment field holds: its text before the first ",".
QString fullNameOfComment(const QByteArray &comment);

} // namespace qb
