#pragma once

#include "platform/fs/file_path.h"

#include <QList>
#include <QString>

namespace qb {

// One change an undo entry takes back.
struct UndoStep {
    enum class Kind {
        moved, // an item went from `from` to `to` (a move, a rename, a move to the trash)
        created, // an item was made at `to` (a copy, a new item, an archive, an extracted folder)
    };

    Kind kind = Kind::created;
    FilePath from; // empty for Created
    FilePath to;

    static UndoStep moved(FilePath from, FilePath to) { return {Kind::moved, std::move(from), std::move(to)}; }
    static UndoStep created(FilePath at) { return {Kind::created, {}, std::move(at)}; }

    friend bool operator==(const UndoStep &, const UndoStep &) = default;
};

// One entry of the undo stack: the localized verb the menu shows ("Mover", "Copiar",
// "Novo", "Renomear", "Excluir", "Compactar", "Extrair") and the steps in the order
// they were performed.
struct UndoAction {
    QString title;
    QList<UndoStep> steps;
};

// What an undo did, for the alert the caller shows.
struct UndoOutcome {
    bool nothingToUndo = false; // the stack was empty: the caller beeps
    QString title; // the entry's title
    QStringList errors; // one text per step that could not be taken back

    // "Não foi possível desfazer mover completamente." when there are errors.
    QString message() const;
};

} // namespace qb
