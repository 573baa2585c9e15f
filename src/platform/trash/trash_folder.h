#pragma once

#include "platform/fs/file_path.h"

#include <optional>
#include <vector>

namespace qb {

// One trash of the freedesktop.org trash layout: the home trash
// ($XDG_DATA_HOME/Trash) or a volume's own ($topdir/.Trash/$uid or $topdir/.Trash-$uid).
struct TrashFolder {
    FilePath root;
    // What relative original paths are read against: the volume's top folder, or
    // $XDG_DATA_HOME for the home trash (whose paths are written absolute).
    FilePath topDirectory;
    bool isHome = false;

    FilePath files() const { return root.child(QByteArrayLiteral("files")); }
    FilePath info() const { return root.child(QByteArrayLiteral("info")); }
    FilePath directorySizes() const { return root.child(QByteArrayLiteral("directorysizes")); }
    FilePath infoFile(const QByteArray &trashedName) const { return info().child(trashedName + ".trashinfo"); }

    friend bool operator==(const TrashFolder &, const TrashFolder &) = default;
};

// Where an address stands among the trashes. Recognised from the address alone: the
// home trash, and any folder laid out as a volume trash (".Trash-<uid>", or
// ".Trash/<uid>") whatever the user.
enum class TrashPlace {
    outside, // not in any trash
    machinery, // a trash folder itself, its files/ or info/ folder, or its bookkeeping
    item, // a trashed item: an entry of a trash's files/ folder
    insideItem, // something inside a trashed folder
};
TrashPlace trashPlaceOf(const FilePath &path);

// The trash whose files/ folder holds `trashedPath` directly.
std::optional<TrashFolder> trashFolderOfItem(const FilePath &trashedPath);

// The home trash, made when missing; none when it cannot be made.
std::optional<TrashFolder> homeTrash();

// The trash of the volume whose top folder is `topDirectory`: $topdir/.Trash/$uid when
// $topdir/.Trash is a real folder with the sticky bit (made by the administrator),
// otherwise $topdir/.Trash-$uid. With `create`, the user's folder and its files/ and
// info/ folders are made when missing. A candidate that is a symlink, not a folder or
// not the user's own is never used.
std::optional<TrashFolder> volumeTrash(const FilePath &topDirectory, bool create);

// Every trash that exists now: the home trash, then the trashes of the mounted file
// systems, each once. A mount that does not answer within mountAnswerLimit (a hung
// share or FUSE folder, whatever its type) is left out and asked again the next time:
// the scan never waits longer than that for the mounts, however many hang.
std::vector<TrashFolder> existingTrashFolders();

} // namespace qb
