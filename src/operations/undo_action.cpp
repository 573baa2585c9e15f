/*
 * Words the alert for an incomplete undo, lowercasing the title to fit mid-sentence.
 */
#include "operations/undo_action.h"

#include "platform/texts/texts.h"

namespace qb {

QString UndoOutcome::message() const
{
    if (errors.isEmpty())
        return {};
    return Quillbrook::tr("Não foi possível desfazer %1 completamente.").arg(title.toLower());
}

} // namespace qb
