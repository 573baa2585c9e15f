/*
 * Words the confirmation texts: a set of one path is named by its last component, any other size
 * is given as a number, so an empty set reads as 0 itens.
 */
#include "views/adapters/tab_texts.h"

#include "operations/conflict_request.h"
#include "platform/texts/texts.h"

namespace qb {

QString deletePermanentlyMessage(const QSet<FilePath> &paths)
{
    if (paths.size() == 1)
        return Quillbrook::tr("“%1” será apagado para sempre. Não dá para desfazer.")
            .arg(paths.begin()->lastComponent());
    return Quillbrook::tr("%1 itens serão apagados para sempre. Não dá para desfazer.").arg(paths.size());
}

QString moveToTrashMessage(const QSet<FilePath> &paths)
{
    if (paths.size() == 1)
        return Quillbrook::tr("“%1” vai para a Lixeira.").arg(paths.begin()->lastComponent());
    return Quillbrook::tr("%1 itens vão para a Lixeira.").arg(paths.size());
}

QString conflictMessage(const ConflictRequest &request)
{
    // The message goes in through a single arg call, so a percent marker inside it is not
    // substituted again.
    return Quillbrook::tr("%1\n\nOs arquivos substituídos vão para a Lixeira.").arg(request.message());
}

} // namespace qb
