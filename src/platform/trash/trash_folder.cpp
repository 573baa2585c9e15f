/*
 * Decides which trash a path belongs to, and finds or makes the trash folders of the home
 * directory and of mounted volumes. Questions about a trashed path are answered from its names, by
 * walking up to the nearest trash root and looking at what is left below it. Volume trashes start
 * instead as candidate roots, which are then tested on disk for being a real folder of the
 * effective user.
 */
#include "platform/trash/trash_folder.h"

#include "platform/fs/mount_points.h"
#include "platform/fs/mount_questions.h"
#include "platform/trash/trash_location.h"

#include <QList>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace qb {

namespace {

bool isDigits(const QByteArray &text)
{
    // The empty check matters because all_of accepts an empty range, which would let a bare
    // ".Trash-" pass as a volume trash.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

TrashFolder homeTrashFolderRecord()
{
    const FilePath root = homeTrashFolder();
    return TrashFolder{root, root.parent(), true};
}

// The trash root that `path` lies in or is, with the part of `path` below it.
std::optional<std::pair<FilePath, QList<QByteArray>>> enclosingTrashRoot(const FilePath &path)
{
    const FilePath standardized = path.standardized();
    const FilePath home = homeTrashFolder();
    QList<QByteArray> below;
    // Walks upward, so the innermost trash wins when one lies within another. Names are prepended
    // to stay in top-down order: for /media/usb/.Trash-1000/files/a/b the walk stops at
    // .Trash-1000 with files, a and b below.
    for (FilePath current = standardized;; current = current.parent()) {
        const QByteArray name = current.lastComponentBytes();
        const bool isVolumeTrash = (name.startsWith(".Trash-") && isDigits(name.mid(7)))
            || (isDigits(name) && current.parent().lastComponentBytes() == ".Trash");
        if (current == home || isVolumeTrash)
            return std::make_pair(current, below);
        if (current.isRoot())
            return std::nullopt;
        below.prepend(name);
    }
}

bool isUsableFolder(const FilePath &path, bool mustBeOwn)
{
    struct stat st { };
    // lstat judges a symlink as itself, so a link to a folder fails the folder test.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    return !mustBeOwn || st.st_uid == ::geteuid();
}

bool ensureFolder(const FilePath &path)
{
    // An existing entry of whatever kind gets past this line; the check below then rejects a link,
    // a file or another user's folder.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    return isUsableFolder(path, true);
}

// $topdir/.Trash/$uid when $topdir/.Trash is a real folder with the sticky bit, then
// $topdir/.Trash-$uid.
std::vector<FilePath> volumeTrashRoots(const FilePath &top)
{
    const QByteArray uid = QByteArray::number(::geteuid());
    std::vector<FilePath> roots;
    const FilePath shared = top.child(QByteArrayLiteral(".Trash"));
    struct stat st { };
    if (::lstat(shared.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX))
        roots.push_back(shared.child(uid));
    roots.push_back(top.child(".Trash-" + uid));
    return roots;
}

} // namespace

TrashPlace trashPlaceOf(const FilePath &path)
{
    const auto root = enclosingTrashRoot(path);
    if (!root)
        return TrashPlace::outside;
    const QList<QByteArray> &below = root->second;
    // The size test comes first because first() needs a non-empty list, and the list is empty when
    // the path is the trash root itself.
    if (below.size() <= 1 || below.first() != "files")
        return TrashPlace::machinery;
    return below.size() == 2 ? TrashPlace::item : TrashPlace::insideItem;
}

std::optional<TrashFolder> trashFolderOfItem(const FilePath &trashedPath)
{
    const auto root = enclosingTrashRoot(trashedPath);
    if (!root || root->second.size() != 2 || root->second.first() != "files")
        return std::nullopt;
    if (root->first == homeTrashFolder())
        return homeTrashFolderRecord();
    const FilePath &trash = root->first;
    // /mnt/a/.Trash-1000 lies one level below its top folder, /mnt/a/.Trash/1000 two.
    const FilePath top = trash.lastComponentBytes().startsWith(".Trash-") ? trash.parent() : trash.parent().parent();
    return TrashFolder{trash, top, false};
}

std::optional<TrashFolder> homeTrash()
{
    if (!ensureHomeTrash())
        return std::nullopt;
    return homeTrashFolderRecord();
}

std::optional<TrashFolder> volumeTrash(const FilePath &topDirectory, bool create)
{
    const FilePath top = topDirectory.standardized();
    for (const FilePath &root : volumeTrashRoots(top)) {
        const TrashFolder folder{root, top, false};
        if (create) {
            // The root comes first because mkdir makes a single level. A failure at any of the
            // three moves on to the next candidate and leaves in place what was already made.
            if (ensureFolder(root) && ensureFolder(folder.files()) && ensureFolder(folder.info()))
                return folder;
        } else if (isUsableFolder(root, true)) {
            return folder;
        }
    }
    return std::nullopt;
}

std::vector<TrashFolder> existingTrashFolders()
{
    std::vector<TrashFolder> folders;
    const TrashFolder home = homeTrashFolderRecord();
    if (isUsableFolder(home.root, false))
        folders.push_back(home);
    std::vector<FilePath> tops;
    for (const MountPoint &mount : mountPoints()) {
        if (!isVirtualFileSystem(mount.type))
            tops.push_back(mount.path);
    }
    // Every mount is asked at once, so that hung ones cost the listing one wait in all.
    const std::vector<std::optional<std::vector<FilePath>>> answers =
        askMounts<std::vector<FilePath>>(QByteArrayLiteral("trash"), tops, mountAnswerLimit, [](const FilePath &top) {
            // Both layouts may hold items at once (made by different programs).
            std::vector<FilePath> roots = volumeTrashRoots(top);
            // Filtering here keeps these lstat calls within the question put to the mount, where a
            // hung one is waited for only up to the limit.
            std::erase_if(roots, [](const FilePath &root) { return !isUsableFolder(root, true); });
            return std::optional(roots);
        });
    for (std::size_t index = 0; index < tops.size(); ++index) {
        // Answers are matched to tops by index; a mount without an answer adds nothing.
        for (const FilePath &root : answers[index].value_or(std::vector<FilePath>{})) {
            const TrashFolder folder{root, tops[index], false};
            if (std::find(folders.begin(), folders.end(), folder) == folders.end())
                folders.push_back(folder);
        }
    }
    return folders;
}

} // namespace qb
