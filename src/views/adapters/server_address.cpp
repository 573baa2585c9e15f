#include "views/adapters/server_address.h"

#include <algorithm>

namespace qb {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// C0 controls, DEL and the C1 controls: none has a place in an address, and a line
// feed in particular is the separator of the stored list.
bool holdsControlCharacter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t code = c.unicode();
        return code < 0x20 || (code >= 0x7f && code <= 0x9f);
    });
}

// Where the parts of "scheme://[user[:password]@]host[:port][/path]" lie in a typed
// address. A password is typed as it is, so it may hold any character, "/", "?", "#"
// and "@" among them: a user part with a password therefore ends at the address's last
// "@", and only the user name (up to the first ":") is read left to right. A user part
// without a password ends at the last "@" before the path, since user names such as
// "ana@example.com" hold one. Either way an "@" of a path or query that follows a
// password or a port has to be written "%40".
struct AddressParts {
    qsizetype authorityBegin = 0; // after "://"
    qsizetype userEnd = 0; // authorityBegin when there is no user name
    std::optional<qsizetype> passwordBegin; // after the user name's ":"
    qsizetype hostBegin = 0; // after the user part's "@", or authorityBegin
};

std::optional<AddressParts> splitAddress(const QString &text)
{
    const qsizetype schemeEnd = text.indexOf(QStringLiteral("://"));
    if (schemeEnd <= 0)
        return std::nullopt;
    AddressParts parts;
    parts.authorityBegin = schemeEnd + 3;
    parts.userEnd = parts.hostBegin = parts.authorityBegin;
    // A bracketed IPv6 host starts the authority when there is no user part; its colons
    // are not a password's.
    if (parts.authorityBegin < text.size() && text.at(parts.authorityBegin) == u'[')
        return parts;

    const auto isPathStart = [](QChar c) { return c == u'/' || c == u'?' || c == u'#'; };
    qsizetype stop = parts.authorityBegin;
    while (stop < text.size() && text.at(stop) != u':' && !isPathStart(text.at(stop)))
        ++stop;
    if (stop < text.size() && text.at(stop) == u':') {
        const qsizetype lastAt = text.lastIndexOf(u'@');
        if (lastAt > stop) {
            parts.userEnd = stop;
            parts.passwordBegin = stop + 1;
            parts.hostBegin = lastAt + 1;
            return parts;
        }
        // No "@" after the colon: it is the port's.
        while (stop < text.size() && !isPathStart(text.at(stop)))
            ++stop;
    }
    const qsizetype at = text.lastIndexOf(u'@', stop - 1);
    if (at >= parts.authorityBegin) {
        parts.userEnd = at;
        parts.hostBegin = at + 1;
    }
    return parts;
}

} // namespace

const QStringList &acceptedServerSchemes()
{
    static const QStringList schemes{QStringLiteral("smb"), QStringLiteral("afp"), QStringLiteral("nfs"),
        QStringLiteral("ftp"), QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("cifs"),
        QStringLiteral("vnc")};
    return schemes;
}

QString trimmedServerAddress(const QString &typed)
{
    qsizetype begin = 0;
    qsizetype end = typed.size();
    while (begin < end && isBlank(typed.at(begin)))
        ++begin;
    while (end > begin && isBlank(typed.at(end - 1)))
        --end;
    return typed.mid(begin, end - begin);
}

std::optional<QUrl> parseServerAddress(const QString &typed)
{
    const QString text = trimmedServerAddress(typed);
    if (text.isEmpty() || holdsControlCharacter(text))
        return std::nullopt;
    const std::optional<AddressParts> parts = splitAddress(text);
    if (!parts)
        return std::nullopt;
    // The user part is set apart, so that what a password holds never reads as the
    // host, port or path.
    QUrl url(text.left(parts->authorityBegin) + text.mid(parts->hostBegin));
    if (parts->userEnd > parts->authorityBegin)
        url.setUserName(text.mid(parts->authorityBegin, parts->userEnd - parts->authorityBegin));
    if (parts->passwordBegin)
        url.setPassword(text.mid(*parts->passwordBegin, parts->hostBegin - 1 - *parts->passwordBegin));
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return std::nullopt;
    if (!acceptedServerSchemes().contains(url.scheme().toLower()))
        return std::nullopt;
    return url;
}

QString addressWithoutPassword(const QString &text)
{
    const std::optional<AddressParts> parts = splitAddress(text);
    if (!parts || !parts->passwordBegin)
        return text;
    if (parts->userEnd == parts->authorityBegin)
        return text.left(parts->authorityBegin) + text.mid(parts->hostBegin);
    return text.left(parts->userEnd) + text.mid(parts->hostBegin - 1);
}

} // namespace qb
