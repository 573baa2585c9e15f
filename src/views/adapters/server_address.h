#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace qb {

// The kinds of server the connect-to-server sheet accepts, in the order it names them;
// an address's scheme is compared in lower case.
const QStringList &acceptedServerSchemes();

// `typed` without the spaces and tabs at either end: the text that is checked, mounted
// and remembered.
QString trimmedServerAddress(const QString &typed);

// The address the user typed, read as a server address: trimmed, then parsed as a URL.
// None when it holds a control character (a line break pasted into the field would
// otherwise reach the mount and the stored list), does not parse, has no scheme or one
// outside acceptedServerSchemes(), or names no host. The result keeps any user name and
// password the address carries.
//
// A password is typed as it is and may hold any character: the user part of
// "scheme://user:password@host" ends at the address's last "@", whatever the password
// holds ("/", "?", "#", "@", ":", brackets, spaces). An "@" in the path or query of an
// address with a password or a port is therefore written "%40". As in any URL, "%"
// followed by two hexadecimal digits stands for that byte.
std::optional<QUrl> parseServerAddress(const QString &typed);

// `text` (an address as typed, already trimmed) without the password of its user
// part, read as parseServerAddress() reads it: "smb://ana:secret@nas/share" becomes
// "smb://ana@nas/share", and an address with a password but no user name loses the
// whole user part. Everything else stays exactly as written, letter case included. A
// password must never reach the list of recent servers nor be shown in it.
QString addressWithoutPassword(const QString &text);

} // namespace qb
