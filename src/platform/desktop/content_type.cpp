// GIO first: its headers must come before Qt's.
#include <gio/gio.h>

#include "platform/desktop/content_type.h"

#include "platform/desktop/glib_owners.h"

namespace qb {

QString contentTypeForName(const QByteArray &name)
{
    const glib::CharPtr type(g_content_type_guess(name.constData(), nullptr, 0, nullptr));
    if (!type)
        return QStringLiteral("application/octet-stream");
    return QString::fromUtf8(type.get());
}

} // namespace qb
