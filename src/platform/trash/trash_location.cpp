#include "platform/trash/trash_location.h"

#include "platform/desktop/user_folders.h"

#include <sys/stat.h>

#include <cerrno>

namespace qb {

FilePath homeTrashFolder()
{
    return dataHomeFolder().child(QByteArrayLiteral("Trash"));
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

// Makes `folder` and every missing folder above it, the bytes of each name kept.
static bool makeFolderPath(const FilePath &folder)
{
    const QByteArray &bytes = folder.bytes();
    for (qsizetype slash = bytes.indexOf('/', 1); slash > 0; slash = bytes.indexOf('/', slash + 1)) {
        if (!makeFolder(FilePath(bytes.left(slash))))
            return false;
    }
    return makeFolder(folder);
}

bool ensureHomeTrash()
{
    // The data folder itself may be missing on a fresh account.
    return makeFolderPath(homeTrashFolder()) && makeFolder(homeTrashFilesFolder()) && makeFolder(homeTrashInfoFolder());
}

} // namespace qb
