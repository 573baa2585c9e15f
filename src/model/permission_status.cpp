/*
 * Maps each status to its translated text for display.
 */
#include "model/permission_status.h"

#include "platform/texts/texts.h"

namespace qb {

QString label(PermissionStatus status)
{
    switch (status) {
    case PermissionStatus::granted:
        return Quillbrook::tr("Permitido");
    case PermissionStatus::denied:
        return Quillbrook::tr("Negado");
    case PermissionStatus::notAsked:
        return Quillbrook::tr("Ainda não pedido");
    case PermissionStatus::unknown:
        return Quillbrook::tr("Verificando…");
    }
    // Reached only by a value outside the enumerators, which gives an empty text.
    return {};
}

} // namespace qb
