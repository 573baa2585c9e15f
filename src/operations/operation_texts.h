#pragma once

#include "platform/fs/file_path.h"

#include <QString>

// The messages the copy and move engine reports, one per failed item.
namespace qb {

struct CopyFailure;
struct FsError;

QString cancelledText();
// Why the copy of `source` failed; names the entry inside a folder where it stopped.
QString copyFailureText(const FilePath &source, const CopyFailure &failure, bool move);
QString moveFailureText(const FilePath &source, const FsError &error);
// A move across file systems whose copy arrived whole but whose original stayed.
QString sourceNotRemovedText(const FilePath &source, const FsError &error);
QString intoItselfText(const FilePath &source, bool move);
QString replaceWithItselfText(const FilePath &destination);
QString replaceContainerText(const FilePath &destination);
// An item replaced by a copy that then failed, which could not come back from the trash.
QString replacedLeftInTrashText(const FilePath &destination, const FsError &error);
// Taking an item out of the trash failed.
QString restoreFailureText(const FilePath &trashedItem, const FsError &error);
// A move back during an undo found its old address taken.
QString addressTakenText(const FilePath &address);

// "Copiando “a.txt” para Documentos", "Movendo 3 itens para Documentos".
QString transferTitle(const FilePath &firstSource, qsizetype count, const FilePath &folder, bool move);
QString transferTitle(const FilePath &firstSource, qsizetype count, const QString &folderName, bool move);

} // namespace qb
