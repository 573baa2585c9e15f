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
    const QUrl url(text);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return std::nullopt;
    if (!acceptedServerSchemes().contains(url.scheme().toLower()))
        return std::nullopt;
    return url;
}

QString addressWithoutPassword(const QString &text)
{
    const qsizetype schemeEnd = text.indexOf(QStringLiteral("://"));
    if (schemeEnd < 0)
        return text;
    const qsizetype authorityBegin = schemeEnd + 3;
    qsizetype authorityEnd = text.size();
    for (QChar stop : {u'/', u'?', u'#'}) {
        const qsizetype at = text.indexOf(stop, authorityBegin);
        if (at >= 0)
            authorityEnd = std::min(authorityEnd, at);
    }
    // The user part ends at the authority's last "@": a password may hold an "@" of its own.
    const qsizetype userEnd = text.lastIndexOf(u'@', authorityEnd - 1);
    if (userEnd < authorityBegin)
        return text;
    const qsizetype passwordBegin = text.indexOf(u':', authorityBegin);
    if (passwordBegin < 0 || passwordBegin > userEnd)
        return text;
    if (passwordBegin == authorityBegin)
        return text.left(authorityBegin) + text.mid(userEnd + 1);
    return text.left(passwordBegin) + text.mid(userEnd);
}

} // namespace qb
