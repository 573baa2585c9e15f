#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/file_status.h"
#include "platform/fs/fs_error.h"
#include "platform/trash/trash_folder.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// The trash of the freedesktop.org trash layout, shared with every other
// desktop program: an item goes to the home trash when it lies on the home trash's
// file system, otherwise to its volume's own trash. Each trashed item is an entry of
// the trash's files/ folder with an info/<name>.trashinfo beside it; every operation
// here keeps the two (and the directorysizes cache) in step.
namespace qb {

struct TrashedItem {
    FilePath path; // the entry in files/
    FileStatus status; // symlinks followed, as a folder listing has it
    std::optional<FilePath> originalPath; // where it came from, when its info file says
    std::optional<QDateTime> deletionDate;

    // The name it had before it was trashed (the name in the trash may carry a number).
    QByteArray originalName() const;
};

struct TrashFailure {
    enum class Reason {
        system, // see `error`
        alreadyInTrash, // the item is itself an entry of a trash
        trashMachinery, // the item is a trash, or one of its own folders
        noTrash, // its volume has no trash the user may use
    };
    Reason reason = Reason::system;
    FsError error;

    // The message for the user, naming the item.
    QString text(const FilePath &item) const;
};

// Moves `path` to the trash (the symlink itself, never its target). The info file is
// created first, with O_EXCL, under a name that is free in both files/ and info/; the
// item then takes that name with a rename that never replaces. On success the item's
// new address is stored in `trashedPath`. Nothing is ever copied: an item that cannot
// be renamed into a trash of its own file system fails with NoTrash. An item that
// holds a mount point (mountPointWithinError) is refused with that error.
[[nodiscard]] std::optional<TrashFailure> moveToTrash(const FilePath &path, FilePath *trashedPath = nullptr);

// The items of one trash, in the order the folder lists them; an entry of files/
// without an info file is listed without an original path. When files/ cannot be read
// whole, what was read, and the reason in `error` when one is given.
std::vector<TrashedItem> trashedItems(const TrashFolder &folder, std::optional<FsError> *error = nullptr);
// The items of every trash that exists now. `error`, when given, tells why the home
// trash could not be read; a volume's trash that cannot be read is left out, so that
// it never hides what the other trashes hold.
std::vector<TrashedItem> allTrashedItems(std::optional<FsError> *error = nullptr);
// The record of one trashed item; none when `trashedPath` is not an entry of a trash.
std::optional<TrashedItem> trashedItem(const FilePath &trashedPath);

// Moves a trashed item to `target` (never replacing) and drops its info file. EXDEV
// when `target` lies on another file system: the caller copies it there and then
// calls forgetTrashedItem. An item that holds a mount point is refused.
[[nodiscard]] std::optional<FsError> restoreTrashedItem(const FilePath &trashedPath, const FilePath &target);

// Drops the info file and the directorysizes line of an item that has left files/.
void forgetTrashedItem(const FilePath &trashedPath);

// Deletes a trashed item for good (read-only folders in it included), then its info
// file and directorysizes line. EINVAL when `trashedPath` is not an entry of a trash;
// an item that holds a mount point is refused whole (removeTree).
[[nodiscard]] std::optional<FsError> deleteTrashedItem(const FilePath &trashedPath);

// Deletes every item of a trash, the info files left without an item, and the
// directorysizes cache. Goes on past failures; returns the first. An item that holds
// a mount point is kept whole, with its info file.
[[nodiscard]] std::optional<FsError> emptyTrash(const TrashFolder &folder);
// The same for every trash that exists now.
[[nodiscard]] std::optional<FsError> emptyAllTrash();

} // namespace qb
