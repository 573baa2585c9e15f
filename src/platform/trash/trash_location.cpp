#include "platform/trash/trash_location.h"

#include "platform/desktop/user_folders.h"
#include "platform/fs/directory_listing.h"
#include "platform/fs/new_entries.h"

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

bool ensureHomeTrash()
{
    // The data folder itself may be missing on a fresh account.
    return makeFolderPath(homeTrashFilesFolder()) && makeFolderPath(homeTrashInfoFolder());
}

bool canListHomeTrash()
{
    ensureHomeTrash();
    return !listDirectory(homeTrashFilesFolder()).error;
}

} // namespace qb
