#include "platform/trash/trash.h"

#include "platform/fs/directory_reader.h"
#include "platform/fs/file_contents.h"
#include "platform/fs/file_name.h"
#include "platform/fs/mount_points.h"
#include "platform/fs/rename_no_replace.h"
#include "platform/fs/tree_removal.h"
#include "platform/fs/unique_fd.h"
#include "platform/log/platform_logging.h"
#include "platform/texts/texts.h"
#include "platform/trash/trash_info.h"
#include "platform/trash/trash_location.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace qb {

namespace {

constexpr QByteArrayView infoSuffix(".trashinfo");
constexpr int maxNameAttempts = 10000;

// The name an item takes in the trash on its n-th attempt: its own, then "name (2)"…,
// short enough that its info file name still fits.
QByteArray trashName(const QByteArray &name, int attempt)
{
    const QByteArray suffix = attempt == 1 ? QByteArray() : " (" + QByteArray::number(attempt) + ')';
    return NameParts::of(name).withSuffix(suffix, fileNameMaxBytes - infoSuffix.size());
}

// The whole text of a trash's bookkeeping file. None when it cannot be read or is larger
// than such a file ever grows: a part of it must never pass for the whole, since the
// directorysizes cache is written back from what was read.
std::optional<QByteArray> readSmallFile(const FilePath &path)
{
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd)
        return std::nullopt;
    return readAllFrom(fd.get(), 16 * 1024 * 1024);
}

// What the info file records: the full path in the home trash, the path below the
// top folder in a volume trash (read on any machine the volume is plugged into).
QByteArray recordedPath(const TrashFolder &folder, const FilePath &item)
{
    if (folder.isHome)
        return item.bytes();
    FilePath full = item;
    if (char *real = ::realpath(item.parent().c_str(), nullptr)) {
        full = FilePath(QByteArray(real)).child(item.lastComponentBytes());
        ::free(real);
    }
    const QByteArray top = folder.topDirectory.bytes();
    if (top == "/")
        return full.bytes().mid(1);
    if (full.bytes().startsWith(QByteArray(top + '/')))
        return full.bytes().mid(top.size() + 1);
    return full.bytes();
}

FilePath originalPathFrom(const TrashFolder &folder, const QByteArray &recorded)
{
    if (recorded.startsWith('/'))
        return FilePath(recorded).standardized();
    return folder.topDirectory.child(recorded).standardized();
}

// Moves `item` into `folder`. EXDEV means the folder lies on another file system.
std::optional<FsError> trashInto(const TrashFolder &folder, const FilePath &item, FilePath *trashedPath)
{
    const QByteArray name = item.lastComponentBytes();
    const TrashInfo info{recordedPath(folder, item), QDateTime::currentDateTime()};
    const QByteArray text = info.encoded();
    UniqueFd infoFolder(::open(folder.info().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!infoFolder)
        return FsError::fromErrno(errno);

    for (int attempt = 1; attempt <= maxNameAttempts; ++attempt) {
        const QByteArray candidate = trashName(name, attempt);
        const QByteArray infoName = candidate + infoSuffix.toByteArray();
        // The info file claims the name: whoever creates it first owns it.
        UniqueFd infoFd(::openat(
            infoFolder.get(), infoName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!infoFd) {
            if (errno == EEXIST)
                continue;
            return FsError::fromErrno(errno);
        }
        const auto dropInfo = [&] { ::unlinkat(infoFolder.get(), infoName.constData(), 0); };
        if (!writeAll(infoFd.get(), text) || ::close(infoFd.release()) != 0) {
            const int err = errno;
            dropInfo();
            return FsError::fromErrno(err);
        }
        const FilePath target = folder.files().child(candidate);
        if (std::optional<FsError> error = renameNoReplace(item, target)) {
            dropInfo();
            // An entry without an info file (left by another program) holds the name.
            if (error->isAlreadyExists())
                continue;
            return error;
        }
        if (trashedPath)
            *trashedPath = target;
        return std::nullopt;
    }
    return FsError::fromErrno(EEXIST);
}

void dropDirectorySize(const TrashFolder &folder, const QByteArray &trashedName)
{
    const std::optional<QByteArray> text = readSmallFile(folder.directorySizes());
    if (!text)
        return;
    const std::optional<QByteArray> kept = withoutDirectorySize(*text, trashedName);
    if (!kept)
        return;
    // Replaced whole, so that a reader never sees half a file. A stale line only costs
    // a reader a measurement of its own.
    if (const std::optional<FsError> error = replaceFileContents(folder.directorySizes(), *kept))
        qCWarning(platformLog, "cannot rewrite %s: %s", folder.directorySizes().c_str(), qPrintable(error->message));
}

TrashedItem readItem(const TrashFolder &folder, const FilePath &path, const FileStatus &status)
{
    TrashedItem item{path, status, std::nullopt, std::nullopt};
    if (const std::optional<QByteArray> text = readSmallFile(folder.infoFile(path.lastComponentBytes()))) {
        if (const std::optional<TrashInfo> info = TrashInfo::parse(*text)) {
            item.originalPath = originalPathFrom(folder, info->path);
            item.deletionDate = info->deletionDate;
        }
    }
    return item;
}

} // namespace

QByteArray TrashedItem::originalName() const
{
    if (originalPath && !originalPath->lastComponentBytes().isEmpty())
        return originalPath->lastComponentBytes();
    return path.lastComponentBytes();
}

QString TrashFailure::text(const FilePath &item) const
{
    const QString name = item.lastComponent();
    switch (reason) {
    case Reason::alreadyInTrash:
        return Quillbrook::tr("“%1” já está na Lixeira.").arg(name);
    case Reason::trashMachinery:
        return Quillbrook::tr("“%1” faz parte da Lixeira e não pode ir para ela.").arg(name);
    case Reason::noTrash:
        return Quillbrook::tr("O volume de “%1” não tem uma Lixeira que o Quillbrook possa usar.").arg(name);
    case Reason::system:
        break;
    }
    return Quillbrook::tr("Não foi possível mover “%1” para a Lixeira: %2").arg(name, error.message);
}

std::optional<TrashFailure> moveToTrash(const FilePath &path, FilePath *trashedPath)
{
    const FilePath item = path.standardized();
    switch (trashPlaceOf(item)) {
    case TrashPlace::machinery:
        return TrashFailure{TrashFailure::Reason::trashMachinery, FsError::fromErrno(EINVAL)};
    case TrashPlace::item:
        return TrashFailure{TrashFailure::Reason::alreadyInTrash, FsError::fromErrno(EINVAL)};
    case TrashPlace::outside:
    case TrashPlace::insideItem:
        break;
    }
    // In the trash it would be deleted for good one day, and what is mounted in it with it.
    if (std::optional<FsError> refusal = mountPointWithinError(item))
        return TrashFailure{TrashFailure::Reason::system, *refusal};
    struct stat own {
    }, parent{};
    if (::lstat(item.c_str(), &own) != 0 || ::stat(item.parent().c_str(), &parent) != 0)
        return TrashFailure{TrashFailure::Reason::system, FsError::fromErrno(errno)};

    // The home trash when the item shares its file system; the volume's own trash
    // otherwise, or when a rename there crosses a mount after all (a bind mount).
    if (const std::optional<TrashFolder> home = homeTrash()) {
        struct stat trashStatus { };
        if (::stat(home->files().c_str(), &trashStatus) == 0 && trashStatus.st_dev == parent.st_dev) {
            const std::optional<FsError> error = trashInto(*home, item, trashedPath);
            if (!error)
                return std::nullopt;
            if (!error->isCrossDevice())
                return TrashFailure{TrashFailure::Reason::system, *error};
        }
    }
    const std::optional<MountPoint> mount = mountHolding(item);
    const std::optional<TrashFolder> volume = mount ? volumeTrash(mount->path, true) : std::nullopt;
    if (!volume)
        return TrashFailure{TrashFailure::Reason::noTrash, FsError::fromErrno(EXDEV)};
    const std::optional<FsError> error = trashInto(*volume, item, trashedPath);
    if (!error)
        return std::nullopt;
    if (error->isCrossDevice())
        return TrashFailure{TrashFailure::Reason::noTrash, *error};
    return TrashFailure{TrashFailure::Reason::system, *error};
}

std::vector<TrashedItem> trashedItems(const TrashFolder &folder, std::optional<FsError> *error)
{
    std::vector<TrashedItem> items;
    UniqueFd files(::open(folder.files().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!files) {
        if (error)
            *error = FsError::fromErrno(errno);
        return items;
    }
    std::vector<QByteArray> names;
    std::optional<FsError> readError = readDirectoryNames(files.get(), names);
    if (error)
        *error = std::move(readError);
    for (const QByteArray &name : names) {
        if (const std::optional<FileStatus> status = statAt(files.get(), name.constData(), FollowLinks::yes))
            items.push_back(readItem(folder, folder.files().child(name), *status));
    }
    return items;
}

std::vector<TrashedItem> allTrashedItems(std::optional<FsError> *error)
{
    std::vector<TrashedItem> items;
    const std::vector<TrashFolder> folders = existingTrashFolders();
    if (error) {
        error->reset();
        // A home trash in the way of a file cannot be read either (ENOTDIR); one that
        // was never made holds nothing.
        const bool homeListed =
            std::any_of(folders.begin(), folders.end(), [](const TrashFolder &folder) { return folder.isHome; });
        struct stat st { };
        if (!homeListed && ::stat(homeTrashFilesFolder().c_str(), &st) != 0 && errno != ENOENT)
            *error = FsError::fromErrno(errno);
    }
    for (const TrashFolder &folder : folders) {
        std::vector<TrashedItem> some = trashedItems(folder, folder.isHome ? error : nullptr);
        items.insert(items.end(), std::make_move_iterator(some.begin()), std::make_move_iterator(some.end()));
    }
    return items;
}

std::optional<TrashedItem> trashedItem(const FilePath &trashedPath)
{
    const FilePath path = trashedPath.standardized();
    const std::optional<TrashFolder> folder = trashFolderOfItem(path);
    if (!folder)
        return std::nullopt;
    const std::optional<FileStatus> status = statPath(path, FollowLinks::yes);
    if (!status)
        return std::nullopt;
    return readItem(*folder, path, *status);
}

std::optional<FsError> restoreTrashedItem(const FilePath &trashedPath, const FilePath &target)
{
    const FilePath path = trashedPath.standardized();
    if (!trashFolderOfItem(path))
        return FsError::fromErrno(EINVAL);
    if (std::optional<FsError> refusal = mountPointWithinError(path))
        return refusal;
    if (std::optional<FsError> error = renameNoReplace(path, target.standardized()))
        return error;
    forgetTrashedItem(path);
    return std::nullopt;
}

void forgetTrashedItem(const FilePath &trashedPath)
{
    const FilePath path = trashedPath.standardized();
    const std::optional<TrashFolder> folder = trashFolderOfItem(path);
    if (!folder || pathExists(path))
        return;
    ::unlink(folder->infoFile(path.lastComponentBytes()).c_str());
    dropDirectorySize(*folder, path.lastComponentBytes());
}

std::optional<FsError> deleteTrashedItem(const FilePath &trashedPath)
{
    const FilePath path = trashedPath.standardized();
    if (!trashFolderOfItem(path))
        return FsError::fromErrno(EINVAL);
    if (std::optional<FsError> error = removeTree(path, RemoveOptions{.makeWritable = true}))
        return error;
    forgetTrashedItem(path);
    return std::nullopt;
}

std::optional<FsError> emptyTrash(const TrashFolder &folder)
{
    std::optional<FsError> firstError;
    const auto note = [&](std::optional<FsError> error) {
        if (error && !firstError)
            firstError = error;
    };
    UniqueFd files(::open(folder.files().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    UniqueFd info(::open(folder.info().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!files || !info)
        return FsError::fromErrno(errno);

    std::vector<QByteArray> names;
    note(readDirectoryNames(files.get(), names));
    // The mount table is read once for all the items, not once for each.
    const std::vector<FilePath> mountsWithin = mountPointsWithin(folder.files());
    for (const QByteArray &name : names) {
        // An item that holds a mount point stays whole, the mount with it.
        const FilePath item = folder.files().child(name);
        const auto held = std::find_if(mountsWithin.begin(), mountsWithin.end(),
            [&](const FilePath &mountPoint) { return mountPoint.isSameOrInside(item); });
        if (held != mountsWithin.end()) {
            note(mountPointInsideError(*held));
            continue;
        }
        // The item first, its info file after: an interrupted emptying leaves at worst
        // an info file without an item, which the next emptying removes.
        const std::optional<FsError> error = removeTreeAt(files.get(), name, RemoveOptions{.makeWritable = true});
        note(error);
        if (!error)
            ::unlinkat(info.get(), QByteArray(name + infoSuffix.toByteArray()).constData(), 0);
    }

    std::vector<QByteArray> infoNames;
    note(readDirectoryNames(info.get(), infoNames));
    for (const QByteArray &infoName : infoNames) {
        if (!infoName.endsWith(infoSuffix.toByteArray()))
            continue;
        const QByteArray itemName = infoName.chopped(infoSuffix.size());
        struct stat st { };
        if (::fstatat(files.get(), itemName.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT)
            ::unlinkat(info.get(), infoName.constData(), 0);
    }
    if (::unlink(folder.directorySizes().c_str()) != 0 && errno != ENOENT)
        note(FsError::fromErrno(errno));
    return firstError;
}

std::optional<FsError> emptyAllTrash()
{
    std::optional<FsError> firstError;
    for (const TrashFolder &folder : existingTrashFolders()) {
        std::optional<FsError> error = emptyTrash(folder);
        if (error && !firstError)
            firstError = error;
    }
    return firstError;
}

} // namespace qb
