#include "platform/trash/trash_location.h"

#include "platform/desktop/user_folders.h"
#include "platform/fs/new_entries.h"
#include "platform/fs/unique_fd.h"

#include <fcntl.h>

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
    // Opening the folder for reading asks what listing it would; reading its entries
    // and their status could take long in a full trash.
    const UniqueFd folder(::open(homeTrashFilesFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.get() >= 0;
}

} // namespace qb
