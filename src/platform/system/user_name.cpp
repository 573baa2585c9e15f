/*
 * Looks a uid up in the user database with getpwuid_r and hands out copies of its names, so no
 * result points into the lookup's temporary buffer.
 */
#include "platform/system/user_name.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace qb {

std::optional<UserNames> userNamesForUid(quint32 uid)
{
    // sysconf may return -1 for no fixed limit; the lookup then starts with 1024 bytes.
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size_t(suggested > 0 ? suggested : 1024));
    passwd entry{};
    passwd *found = nullptr;
    for (;;) {
        const int error = ::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found);
        // ERANGE means the entry did not fit, so the buffer doubles and the lookup runs again,
        // until it has reached 1 MiB.
        if (error != ERANGE || buffer.size() >= (1u << 20))
            break;
        buffer.resize(buffer.size() * 2);
    }
    if (!found || !found->pw_name || !*found->pw_name)
        return std::nullopt;
    return UserNames{QString::fromUtf8(found->pw_name), fullNameOfComment(QByteArray(found->pw_gecos))};
}

QString fullNameOfComment(const QByteArray &comment)
{
    const qsizetype comma = comment.indexOf(',');
    return QString::fromUtf8(comma < 0 ? comment : comment.left(comma));
}

std::optional<QString> userNameForUid(quint32 uid)
{
    const std::optional<UserNames> names = userNamesForUid(uid);
    return names ? std::optional<QString>(names->login) : std::nullopt;
}

} // namespace qb
