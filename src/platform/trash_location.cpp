/*
 * Locates the home trash under the generic data folder and creates its folders on request. Each
 * path is worked out anew from the root function, so nothing is cached between calls.
 */
#include "platform/trash_location.h"

#include <QDir>
#include <QStandardPaths>

#include <sys/stat.h>

#include <cerrno>

namespace qb {

FilePath homeTrashFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return FilePath::fromString(data).child(QByteArrayLiteral("Trash")).standardized();
}

FilePath homeTrashFilesFolder()
{
    return homeTrashFolder().child(QByteArrayLiteral("files"));
}

FilePath homeTrashInfoFolder()
{
    return homeTrashFolder().child(QByteArrayLiteral("info"));
}

static bool makeFolder(const FilePath &path)
{
    return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

bool ensureHomeTrash()
{
    // The data folder itself may be missing on a fresh account.
    if (!QDir().mkpath(homeTrashFolder().parent().toString()))
        return false;
    // The trash root must come before its two subfolders, since mkdir does not create missing
    // parents.
    return makeFolder(homeTrashFolder()) && makeFolder(homeTrashFilesFolder()) && makeFolder(homeTrashInfoFolder());
}

} // namespace qb
