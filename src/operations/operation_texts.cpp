/*
 * Turns failures and transfers into the translated Portuguese sentences a user reads. Each message
 * function takes paths, usually with an error, and returns a finished text; nothing here keeps
 * state or touches a file. Items are named by their last path component, except that a failure
 * deep in a copied folder is named by its path from that folder down. The path form of
 * transferTitle only resolves the folder's name and hands over to the form that takes a name.
 */
#include "operations/operation_texts.h"

#include "operations/file_names.h"
#include "platform/desktop/folder_names.h"
#include "platform/fs/fs_error.h"
#include "platform/fs/tree_copier.h"
#include "platform/texts/texts.h"

#include <QLocale>

namespace qb {

QString cancelledText()
{
    return Quillbrook::tr("Operação cancelada.");
}

// The entry's path below the copied item's folder, so that "Documentos/notas/x" shows
// where inside "Documentos" the copy stopped.
static QString entryBelow(const FilePath &source, const FilePath &entry)
{
    const QByteArray base = source.parent().bytes();
    const QByteArray full = entry.bytes();
    // The cut removes the parent and its slash. For source "/home/ana/Documentos" the parent is 9
    // bytes, so 10 are skipped and "/home/ana/Documentos/notas/x" leaves "Documentos/notas/x". The
    // root already ends in its slash, so there only 1 byte goes. Counting is done in bytes, before
    // the conversion to display text.
    const qsizetype skip = base == "/" ? 1 : base.size() + 1;
    return FilePath::displayText(full.mid(skip));
}

QString copyFailureText(const FilePath &source, const CopyFailure &failure, bool move)
{
    const QString name = source.lastComponent();
    QString reason;
    // Two reasons return a whole sentence of their own. The others only fill in a clause, which
    // the last line sets after the item's name, so a new reason must do one or the other.
    switch (failure.reason) {
    case CopyFailure::Reason::cancelled:
        return cancelledText();
    case CopyFailure::Reason::intoItself:
        return intoItselfText(source, move);
    case CopyFailure::Reason::specialFile:
        reason = Quillbrook::tr("“%1” é um socket ou um dispositivo, que não pode ser copiado")
                     .arg(entryBelow(source, failure.path));
        break;
    case CopyFailure::Reason::loop:
        reason = Quillbrook::tr("a pasta “%1” aparece dentro de si mesma").arg(entryBelow(source, failure.path));
        break;
    case CopyFailure::Reason::system:
        reason = failure.error.message;
        // When the item itself failed, its name already opens the sentence, so the path is added
        // only for an entry further down.
        if (failure.path != source)
            reason += QStringLiteral(" (") + entryBelow(source, failure.path) + QLatin1Char(')');
        break;
    }
    // Both values go into one arg() call: with chained calls, a file name containing "%2" would be
    // taken for a place marker.
    return Quillbrook::tr("Não foi possível copiar “%1”: %2").arg(name, reason);
}

QString moveFailureText(const FilePath &source, const FsError &error)
{
    return Quillbrook::tr("Não foi possível mover “%1”: %2").arg(source.lastComponent(), error.message);
}

QString sourceNotRemovedText(const FilePath &source, const FsError &error)
{
    return Quillbrook::tr("“%1” foi copiado, mas o original não pôde ser apagado: %2")
        .arg(source.lastComponent(), error.message);
}

QString intoItselfText(const FilePath &source, bool move)
{
    return move ? Quillbrook::tr("Não é possível mover “%1” para dentro de si mesmo.").arg(source.lastComponent())
                : Quillbrook::tr("Não é possível copiar “%1” para dentro de si mesmo.").arg(source.lastComponent());
}

QString replaceWithItselfText(const FilePath &destination)
{
    return Quillbrook::tr("Não é possível substituir “%1” por ele mesmo.").arg(destination.lastComponent());
}

QString replaceContainerText(const FilePath &destination)
{
    return Quillbrook::tr("Não é possível substituir “%1”, porque ele contém o item que o substituiria.")
        .arg(destination.lastComponent());
}

QString replacedLeftInTrashText(const FilePath &destination, const FsError &error)
{
    return Quillbrook::tr("O item substituído “%1” ficou na Lixeira: %2")
        .arg(destination.lastComponent(), error.message);
}

QString restoreFailureText(const FilePath &trashedItem, const FsError &error)
{
    return Quillbrook::tr("Não foi possível tirar “%1” da Lixeira: %2").arg(trashedItem.lastComponent(), error.message);
}

QString addressTakenText(const FilePath &address)
{
    return Quillbrook::tr("Não foi possível pôr “%1” de volta: já existe um item com esse nome em “%2”.")
        .arg(address.lastComponent(), folderDisplayName(address.parent()));
}

QString transferTitle(const FilePath &firstSource, qsizetype count, const FilePath &folder, bool move)
{
    return transferTitle(firstSource, count, folderDisplayName(folder), move);
}

QString transferTitle(const FilePath &firstSource, qsizetype count, const QString &folderName, bool move)
{
    // Only a single item is named. Other counts, 0 included, use the plural form, which ignores
    // firstSource.
    if (count == 1) {
        return move ? Quillbrook::tr("Movendo “%1” para %2").arg(firstSource.lastComponent(), folderName)
                    : Quillbrook::tr("Copiando “%1” para %2").arg(firstSource.lastComponent(), folderName);
    }
    // Formatted by the default locale, so that large counts get its digit grouping.
    const QString number = QLocale().toString(count);
    return move ? Quillbrook::tr("Movendo %1 itens para %2").arg(number, folderName)
                : Quillbrook::tr("Copiando %1 itens para %2").arg(number, folderName);
}

} // namespace qb
