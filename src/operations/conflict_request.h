#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>

namespace qb {

// The answer to a name conflict, for all the clashing items of one transfer at once.
enum class ConflictChoice {
    replace, // the existing items go to the trash first (undoably), the new ones take their place
    skip, // the clashing items are left out; the others are transferred
    keepBoth, // the clashing items arrive under the first free "name (2).ext", "name (3).ext" …
    cancel, // nothing is transferred and nothing is reported
};

// One question of FileOperations: names a transfer is about to create already exist
// in its destination. Shown only by the tab whose id is `ownerId`.
struct ConflictRequest {
    QUuid id; // identity of the question; a dialog is shown per identity
    QUuid ownerId; // the tab whose paste or drop asks
    QStringList names; // the clashing names, in the order of the transfer's items
    QString folderName; // display name of the destination folder
    // The answer. Only the request published by FileOperations carries a working one;
    // it may be called once (later calls do nothing).
    std::function<void(ConflictChoice)> resolve;

    // The dialog's text: a header, a blank line, up to five "• name" lines and, for
    // more names, a line "… e mais N".
    QString message() const;
};

} // namespace qb
