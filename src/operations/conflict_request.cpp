/*
 * Builds the text of the name-conflict dialog from the clashing names and the folder's display
 * name.
 */
#include "operations/conflict_request.h"

#include "platform/texts/texts.h"

#include <QLocale>

namespace qb {

QString ConflictRequest::message() const
{
    constexpr qsizetype shown = 5;
    QStringList lines;
    // Seven names give five lines and "… e mais 2".
    for (qsizetype i = 0; i < names.size() && i < shown; ++i)
        lines << QStringLiteral("• ") + names[i];
    QString more;
    if (names.size() > shown)
        more = QLatin1Char('\n') + Quillbrook::tr("… e mais %1").arg(QLocale().toString(names.size() - shown));
    // The two-argument arg() fills both places at once, so a "%2" inside the folder's name stays
    // as it is.
    const QString header = names.size() == 1 ? Quillbrook::tr("O destino “%1” já tem um item chamado:").arg(folderName)
                                             : Quillbrook::tr("O destino “%1” já tem %2 itens com estes nomes:")
                                                   .arg(folderName, QLocale().toString(names.size()));
    return header + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n')) + more;
}

} // namespace qb
