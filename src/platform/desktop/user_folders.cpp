/*
 * Finds home and data folders from the environment and the user database, and converts between
 * full paths and their tilde form. The environment is read on every call and nothing is cached, so
 * a changed HOME takes effect at once. Both tilde functions build on homeFolder, which falls back
 * to "/" when no source names a folder; they therefore treat a root home specially.
 */
#include "platform/desktop/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace qb {

// getpwnam_r/getpwuid_r with a buffer that grows until the entry fits.
template <typename Lookup> static std::optional<FilePath> homeFromUserDatabase(Lookup lookup)
{
    // sysconf gives only a hint and may return -1, hence the 4096 fallback. The buffer doubles on
    // ERANGE until it reaches 1 MiB; an entry that still does not fit counts as not found.
    long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size_t(hint > 0 ? hint : 4096));
    for (;;) {
        struct passwd entry { };
        struct passwd *found = nullptr;
        const int error = lookup(&entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || !found || !found->pw_dir || !*found->pw_dir)
            return std::nullopt;
        // pw_dir points into the local buffer, so its bytes are copied before that goes away.
        return FilePath(QByteArray(found->pw_dir)).standardized();
    }
}

FilePath homeFolder()
{
    const QByteArray home = qgetenv("HOME");
    if (!home.isEmpty())
        return FilePath(home).standardized();
    const uid_t uid = ::getuid();
    const auto fromDatabase = homeFromUserDatabase([uid](passwd *entry, char *buffer, size_t size, passwd **found) {
        return ::getpwuid_r(uid, entry, buffer, size, found);
    });
    return fromDatabase.value_or(FilePath(QByteArrayLiteral("/")));
}

FilePath dataHomeFolder()
{
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    if (data.startsWith('/'))
        return FilePath(data).standardized();
    return homeFolder().child(QByteArrayLiteral(".local")).child(QByteArrayLiteral("share"));
}

std::optional<FilePath> homeFolderOf(const QByteArray &userName)
{
    // The lookup takes a C string, so a name with a zero byte inside would be cut there and could
    // match another user.
    if (userName.isEmpty() || userName.contains('\0'))
        return std::nullopt;
    return homeFromUserDatabase([&userName](passwd *entry, char *buffer, size_t size, passwd **found) {
        return ::getpwnam_r(userName.constData(), entry, buffer, size, found);
    });
}

QString expandTilde(const QString &text)
{
    if (!text.startsWith(QLatin1Char('~')))
        return text;
    qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0)
        slash = text.size();
    // For "~ana/docs" the slash is at 4 and the name is "ana"; for "~/docs" it is at 1 and the
    // name is empty, meaning the current user.
    const QString userName = text.mid(1, slash - 1);
    const std::optional<FilePath> home =
        userName.isEmpty() ? std::optional<FilePath>(homeFolder()) : homeFolderOf(FilePath::encode(userName));
    if (!home)
        return text;
    QString expanded = home->toString();
    const QString rest = text.mid(slash);
    // With "/" as home, "~/etc" would otherwise become "//etc".
    if (expanded.endsWith(QLatin1Char('/')) && rest.startsWith(QLatin1Char('/')))
        expanded.chop(1);
    return expanded + rest;
}

QString abbreviateHome(const FilePath &path)
{
    const FilePath home = homeFolder();
    // With a root home, cutting one byte from "/etc" would give "~etc", which reads as the home of
    // a user named etc.
    if (home.isRoot() || !path.isSameOrInside(home))
        return path.toString();
    // Both paths are standardized, so the home's length in bytes is exactly the prefix to cut:
    // /home/ana/docs leaves "/docs".
    const QByteArray rest = path.standardized().bytes().mid(home.bytes().size());
    return QStringLiteral("~") + FilePath::displayText(rest);
}

} // namespace qb
