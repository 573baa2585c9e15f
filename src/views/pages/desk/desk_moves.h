#pragma once

#include "desk/desk_payload.h"
#include "platform/fs/file_path.h"

#include <QList>
#include <QString>

#include <optional>

// Where what is dropped on the desk goes: files to the store by their kind or into a
// section of the user's, dragged sections and entries to their new place. No widget
// here: the page's drop targets hand over what they took.
namespace qb {

class QuickAccessStore;

// Files dropped on the page outside every section: each filed by its kind.
void dropOnPage(QuickAccessStore &store, const QList<FilePath> &files);
// Files dropped on a section or its tab: appended to a section of the user's (once),
// filed by kind on any built-in one, "Discos" and "Recentes" included.
void dropFiles(QuickAccessStore &store, const QList<FilePath> &files, const QString &key);
// A dragged section takes the place of `target`; a dragged entry moves into `target`
// (before `before` when it landed on an entry of that section).
void dropDeskPayload(
    QuickAccessStore &store, const DeskPayload &payload, const QString &target, const std::optional<FilePath> &before);
// Moves `item` of section `source` into section `target`. Within one list it takes the
// place of `before`, or goes to the end. Into another section it is added there (into
// a section of the user's before `before`; into a built-in one filed by its kind), and
// it leaves a section of the user's or the favourites only once the target holds it,
// so a favourite that the target files among the favourites again stays where it was.
// Pinned folders and applications stay pinned when copied elsewhere.
void moveDeskItem(QuickAccessStore &store, const QString &source, const QString &target, const FilePath &item,
    const std::optional<FilePath> &before);

} // namespace qb
