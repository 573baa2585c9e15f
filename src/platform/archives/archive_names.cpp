#include "platform/archives/archive_names.h"

#include <QUtf8StringView>

namespace qb {

ArchiveNameEncoding::Kind ArchiveNameEncoding::of(const QByteArray &name)
{
    return QUtf8StringView(name).isValidUtf8() ? Kind::utf8 : Kind::rawBytes;
}

ArchiveNameEncoding::ArchiveNameEncoding(Kind kind)
{
    // "C" has no multibyte character set: libarchive then takes names as they are.
    m_locale = ::newlocale(LC_CTYPE_MASK, kind == Kind::utf8 ? "C.UTF-8" : "C", nullptr);
    if (m_locale)
        m_previous = ::uselocale(m_locale);
}

ArchiveNameEncoding::~ArchiveNameEncoding()
{
    if (!m_locale)
        return;
    ::uselocale(m_previous);
    ::freelocale(m_locale);
}

} // namespace qb
